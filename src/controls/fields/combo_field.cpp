#include "controls/fields/combo_field.h"

#include "controls/metrics.h"
#include "platform/values/text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace vestar {
namespace {

constexpr int arrowWidth = 24;
constexpr int widestList = 42;
constexpr int shrunkList = 14;

bool isSameCode(const Value& code, const Value& stored) {
    return code.isText() && stored.isText() ? trimmedRight(code.text()) == stored.text() : code == stored;
}

FieldOptions checkedOnLeaving(FieldOptions options) {
    options.checksOnPick = false;
    return options;
}

} // namespace

ComboField::ComboField(FieldSource source, QList<Choice> choices, FieldOptions options)
    : FieldWidget(std::move(source), checkedOnLeaving(std::move(options)),
                  {.sendsRuledNote = false, .settlesWhenValid = true}) {
    setMaxVisibleItems(10);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setItems(std::move(choices));
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (m_browsing)
            browsed();
        else if (isTyping() || !isSameCode(m_choices[index].code, value()))
            chosen();
    });
}

void ComboField::setItems(QList<Choice> choices) {
    m_choices = std::move(choices);
    m_widestChoice.reset();
    clear();
    for (const Choice& choice : std::as_const(m_choices))
        addItem(choice.text);
    setCurrentIndex(-1);
    updateGeometry();
    refreshNode();
}

void ComboField::allowTyping() {
    QComboBox::setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { edited(); });
    refreshNode();
}

void ComboField::display(const Value& value) {
    const auto choice = std::ranges::find_if(m_choices, [&](const Choice& c) { return isSameCode(c.code, value); });
    const bool listed = choice != m_choices.end();
    const QString unlisted = listed ? QString() : entryFormat().show(value, {});
    setCurrentIndex(listed ? int(choice - m_choices.begin()) : -1);
    if (lineEdit())
        setEditText(listed ? choice->text : unlisted);
    m_unlisted = unlisted;
    update();
}

QString ComboField::displayedText() const {
    return currentIndex() < 0 && !lineEdit() ? m_unlisted : currentText();
}

std::optional<Value> ComboField::enteredValue() const {
    const bool fromList = currentIndex() >= 0 && itemText(currentIndex()) == currentText();
    const int index = fromList ? currentIndex() : findText(currentText());
    if (index >= 0)
        return m_choices[index].code;
    const auto admitted = entryFormat().admit(currentText());
    return admitted ? entryFormat().read(*admitted) : std::nullopt;
}

void ComboField::initStyleOption(QStyleOptionComboBox* option) const {
    QComboBox::initStyleOption(option);
    option->currentText = displayedText();
}

void ComboField::lock(bool locked) {
    m_locked = locked;
    if (lineEdit())
        lineEdit()->setReadOnly(locked);
}

bool ComboField::openOwnList() {
    if (isEditable() && count() > 0)
        showPopup();
    return true;
}

void ComboField::showPopup() {
    if (m_locked)
        return;
    m_noChoiceShown = currentIndex() < 0;
    // The list's popup is made when it is first opened: most lists of a form never are.
    view()->installEventFilter(this);
    QComboBox::showPopup();
}

// A list opened with no choice yet stands on its first entry when it takes the focus, so that the first Down would
// pass over that entry unseen. Down takes the first entry instead.
bool ComboField::eventFilter(QObject* watched, QEvent* event) {
    if (m_noChoiceShown && watched == view() &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseMove) &&
        std::exchange(m_noChoiceShown, false) && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        const QModelIndex first = view()->model()->index(0, modelColumn(), view()->rootIndex());
        view()->setCurrentIndex(first);
        return true;
    }
    return FieldWidget::eventFilter(watched, event);
}

void ComboField::keyPressEvent(QKeyEvent* event) {
    // Qt would take Ctrl+Tab, which turns the page, for a letter to search for.
    if (m_locked || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        event->ignore();
    else {
        m_browsing = true;
        if (!searchTyped(*event))
            QComboBox::keyPressEvent(event);
        m_browsing = false;
    }
}

// Qt would open the list on a space within the typing, and the rest of it would go into the list, the Tab too.
bool ComboField::searchTyped(const QKeyEvent& key) {
    const QString text = key.text();
    if (lineEdit() || text.isEmpty() || !text.at(0).isPrint() ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const bool goesOn = m_lastTyped.isValid() && m_lastTyped.elapsed() <= QApplication::keyboardInputInterval();
    if (key.key() == Qt::Key_Space && !goesOn)
        return false;
    m_lastTyped.start();
    m_typed = goesOn ? m_typed + text : text;
    // The first entry that begins with `sought`, going round the list from `from`.
    const auto beginning = [this](const QString& sought, qsizetype from) {
        const qsizetype entries = m_choices.size();
        for (qsizetype step = 0; step < entries; ++step) {
            if (m_choices[(from + step) % entries].text.startsWith(sought, Qt::CaseInsensitive))
                return (from + step) % entries;
        }
        return qsizetype(-1);
    };
    // The first entry of the list that begins with what was typed, whichever is shown, so that "00" finds the code 00.
    // Only where none does, the same letter again goes on from the entry shown to the next that begins with it.
    qsizetype found = beginning(m_typed, 0);
    if (found < 0 && m_typed.size() > 1 && m_typed.count(m_typed.back()) == m_typed.size())
        found = beginning(QString(m_typed.back()), currentIndex() + 1);
    if (found >= 0 && found != currentIndex()) {
        setCurrentIndex(int(found));
        browsed();
    }
    return true;
}

// Scrolling a page must not change the lists that pass under the pointer.
void ComboField::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

QSize ComboField::sizeHint() const {
    int width = textWidth(*this, options().width > 0 ? options().width : m_choices.isEmpty() ? shrunkList : 2);
    if (options().width == 0)
        width = std::min(std::max(width, widestChoice()), textWidth(*this, widestList));
    return {width + fieldPadding + arrowWidth, lineHeight(*this)};
}

// A layout asks for the sizes several times, and a list of countries is long.
int ComboField::widestChoice() const {
    if (!m_widestChoice) {
        const QFontMetrics metrics = fontMetrics();
        int widest = 0;
        for (const Choice& choice : m_choices)
            widest = std::max(widest, metrics.horizontalAdvance(choice.text));
        m_widestChoice = widest;
    }
    return *m_widestChoice;
}

void ComboField::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        m_widestChoice.reset();
    FieldWidget::changeEvent(event);
}

QSize ComboField::minimumSizeHint() const {
    return sizeHint().boundedTo({textWidth(*this, shrunkList) + fieldPadding + arrowWidth, lineHeight(*this)});
}

} // namespace vestar
