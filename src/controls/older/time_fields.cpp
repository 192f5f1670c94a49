/*
 * Two fields for a time of day that differ in where the entry lives. TimeBox keeps it as plain
 * text: display() puts the colon in, enteredValue() reads the text back into four digits, and
 * mayLeave() empties the box when that fails. TimeSpinner keeps it as numbers in m_time, and its
 * line edit is just a picture of them. Keys and arrows end in setSegment(), which changes the
 * chosen number, redraws through highlight() and reports the edit.
 */
#include "controls/older/time_fields.h"

#include "controls/metrics.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"

#include <QRegularExpressionValidator>

namespace vestar {
namespace {

using namespace std::chrono_literals;

struct Segment {
    const char* name;
    int highest;
};

constexpr Segment segments[] = {{"Hours", 23}, {"Minutes", 59}, {"Seconds", 59}};
constexpr int segmentWidth = 3; // two digits and a colon

FieldOptions wideEnoughForTime(FieldOptions options) {
    // Five characters are what "09:30" needs, so a narrower width from the caller is raised.
    options.width = std::max(options.width, 5);
    return options;
}

} // namespace

TimeBox::TimeBox(FieldSource source, FieldOptions options)
    : KeepsFocus(std::move(source), wideEnoughForTime(std::move(options))) {
    setValidator(new QRegularExpressionValidator(QRegularExpression(R"(\d{0,2}:?\d{0,2})"), this));
}

void TimeBox::display(const Value& value) {
    const QString digits = value.text();
    // A value of any other length is shown as it is, since it cannot be split into two pairs.
    setText(digits.size() == 4 ? digits.left(2) + ':' + digits.right(2) : digits);
}

std::optional<Value> TimeBox::enteredValue() const {
    const QString typed = text();
    const bool parted = typed.contains(':');
    // Without a colon the last two characters are the minutes once there are more than two: "930"
    // gives 9 and 30, "1234" gives 12 and 34. Up to two characters are hours alone, and the empty
    // minutes read as 0.
    const qsizetype minuteDigits = typed.size() > 2 ? 2 : 0;
    const QTime time(parted ? typed.section(':', 0, 0).toInt() : typed.chopped(minuteDigits).toInt(),
                     parted ? typed.section(':', 1).toInt() : typed.right(minuteDigits).toInt());
    return time.isValid() ? std::optional<Value>(time.toString("HHmm")) : std::nullopt;
}

bool TimeBox::mayLeave() {
    // A value that the operator has not touched is not judged, so a badly stored one does not hold
    // the focus.
    if (!isTyping() || enteredValue())
        return true;
    setValue("");
    notify("Invalid Time Entered", 2s);
    return false;
}

TimeSpinner::TimeSpinner(FieldSource source, Precision precision, FieldOptions options)
    : KeepsFocus(std::move(source), std::move(options), {.sendsRuledNote = false, .settlesWhenValid = true}),
      m_segmentCount(precision) {
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setContextMenuPolicy(Qt::NoContextMenu);
    // The line edit receives the mouse itself, so its clicks reach eventFilter() by this.
    lineEdit()->installEventFilter(this);
    if (this->source().alias.isEmpty())
        assign(now().toString(precision == Seconds ? "HH:mm:ss" : "HH:mm"));
}

void TimeSpinner::display(const Value& value) {
    // With the colons gone each segment starts at twice its number, so "09:30:15" is read at 0, 2
    // and 4. A segment missing from the value becomes 0.
    const QString digits = value.text().remove(':');
    for (int segment = 0; segment < m_segmentCount; ++segment)
        m_time[segment] = digits.mid(2 * segment, 2).toInt();
    highlight(m_segment);
}

QString TimeSpinner::displayedText() const {
    QStringList parts;
    for (int segment = 0; segment < m_segmentCount; ++segment)
        parts << QString::number(m_time[segment]).rightJustified(2, '0');
    return parts.join(':');
}

std::optional<Value> TimeSpinner::enteredValue() const {
    // Checking the chosen segment is enough for typed entries, because keys and clicks do not move
    // on from one that is too high.
    return isLegal(m_segment) ? std::optional<Value>(displayedText()) : std::nullopt;
}

void TimeSpinner::lock(bool locked) {
    // The spin box hands its own flag on to the line edit, so the next line has to come second.
    // stepEnabled() and keyPressEvent() ask the spin box's flag.
    setReadOnly(locked);
    lineEdit()->setReadOnly(true); // only keyPressEvent() writes into it
}

bool TimeSpinner::isLegal(int segment) const {
    return m_time[segment] <= segments[segment].highest;
}

bool TimeSpinner::mayLeave() {
    return !isTyping() || isLegal(m_segment);
}

void TimeSpinner::highlight(int segment) {
    m_segment = segment;
    // Choosing or redrawing a segment ends a half-typed number, so the next digit starts afresh.
    m_awaitsSecondDigit = false;
    lineEdit()->setText(displayedText());
    if (hasFocus())
        lineEdit()->setSelection(segment * segmentWidth, 2);
}

void TimeSpinner::setSegment(int value) {
    m_time[m_segment] = value;
    highlight(m_segment);
    edited();
}

void TimeSpinner::changeTime(bool decrement) {
    // The value turns within its own segment: 59 minutes go up to 0 and leave the hour alone. One
    // that was typed too high is brought back, 75 going down to 59 and up to 0.
    const int highest = segments[m_segment].highest;
    const int value = m_time[m_segment];
    if (decrement)
        setSegment(value == 0 || value > highest ? highest : value - 1);
    else
        setSegment(value >= highest ? 0 : value + 1);
}

void TimeSpinner::typeDigit(int digit) {
    const bool isFirst = !m_awaitsSecondDigit;
    setSegment(isFirst ? digit : m_time[m_segment] * 10 + digit);
    // This must follow setSegment(), whose highlight() clears the flag. For minutes, 4 then 5
    // gives 04, then 45, and moves on; 7 then 5 gives 75, which is refused and stays chosen, and
    // the next digit replaces it.
    m_awaitsSecondDigit = isFirst;
    if (!isLegal(m_segment)) {
        const Segment& segment = segments[m_segment];
        tell(QString("%1 must be between 0 and %2").arg(segment.name).arg(segment.highest), Question::Icon::Stop,
             "Invalid Time");
    } else if (!isFirst) {
        highlight(std::min(m_segment + 1, m_segmentCount - 1));
    }
}

void TimeSpinner::stepBy(int steps) {
    // Just the sign of the steps counts, and a segment that is too high is left for the keys to
    // correct.
    if (isLegal(m_segment))
        changeTime(steps < 0);
}

QAbstractSpinBox::StepEnabled TimeSpinner::stepEnabled() const {
    return isReadOnly() ? StepEnabled(StepNone) : StepUpEnabled | StepDownEnabled;
}

void TimeSpinner::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        highlight(isLegal(m_segment) ? (m_segment + (key == Qt::Key_Left ? m_segmentCount - 1 : 1)) % m_segmentCount
                                     : m_segment);
    else if (!isReadOnly() && (key == Qt::Key_Up || key == Qt::Key_Down))
        changeTime(key == Qt::Key_Down);
    else if (!isReadOnly() && key >= Qt::Key_0 && key <= Qt::Key_9)
        typeDigit(key - Qt::Key_0);
    else
        event->ignore();
}

void TimeSpinner::focusInEvent(QFocusEvent* event) {
    QAbstractSpinBox::focusInEvent(event);
    // The selection comes after the base class has handled the focus, so that its own choice does
    // not replace the segment's.
    highlight(m_segment);
}

bool TimeSpinner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease)
        return QAbstractSpinBox::eventFilter(watched, event);
    // Each segment takes three characters, so a click at position 4 of "09:30" chooses 4 / 3 = 1,
    // the minutes.
    const int clicked = lineEdit()->cursorPositionAt(static_cast<QMouseEvent*>(event)->pos()) / segmentWidth;
    highlight(isLegal(m_segment) ? std::min(clicked, m_segmentCount - 1) : m_segment);
    return true;
}

QSize TimeSpinner::sizeHint() const {
    constexpr int buttonsWidth = 18;
    return {digitsWidth(*this, m_segmentCount * segmentWidth) + fieldPadding + buttonsWidth, lineHeight(*this)};
}

} // namespace vestar
