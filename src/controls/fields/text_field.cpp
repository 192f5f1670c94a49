/*
 * Edits one line of text whose form is set by the column's entry format. What is typed passes
 * through the validator, which admits, completes or refuses it, and textEdited then reports it
 * through edited(). display() writes a value as text and enteredValue() reads it back, both by the
 * same format. The focus handlers decide between selecting the whole text and keeping the caret,
 * and the key handler prepares numbers for typing.
 */
#include "controls/fields/text_field.h"

#include "controls/metrics.h"

#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QValidator>

namespace vestar {
namespace {

constexpr int widestField = 42;
constexpr int widestRigidField = 22;
constexpr int shrunkField = 14;

} // namespace

/// Keeps out what the mask does not allow, and puts in what it supplies.
class TextField::Admission : public QValidator {
public:
    explicit Admission(TextField& field) : QValidator(&field), m_field(field) {}

    State validate(QString& text, int& caret) const override {
        const auto admitted = m_field.entryFormat().admit(text);
        if (admitted && !m_field.m_displaying) {
            // The caret moves by as much as the text grew: if 3 characters are admitted as 4, a
            // caret at 3 goes to 4 and stays behind what was typed.
            caret += int(admitted->size() - text.size());
            text = *admitted;
        }
        // A paste that does not fit is refused whole; a key past the end of the column says that the field is full.
        const int limit = m_field.entryFormat().maxLength();
        if (!admitted && !m_field.m_displaying && !m_field.m_keyTyped)
            m_field.admitsInsertion(text.size());
        else if (!admitted && !m_field.m_displaying && limit > 0 && text.size() > limit)
            m_field.refuseKeyWhenFull();
        return admitted ? Acceptable : Invalid;
    }

private:
    TextField& m_field;
};

TextField::TextField(FieldSource source, FieldOptions options)
    : FieldWidget(std::move(source), std::move(options), {.sendsCallbackNote = true}) {
    setValidator(new Admission(*this));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (this->options().password)
        setEchoMode(Password);
    TextField::formatChanged();
    // setText() does not emit textEdited, so a value that display() writes does not count as
    // typing.
    connect(this, &QLineEdit::textEdited, this, [this] { edited(); });
}

void TextField::formatChanged() {
    setAlignment(Qt::AlignVCenter | (entryFormat().isNumeric() ? Qt::AlignRight : Qt::AlignLeft));
    updateGeometry();
}

void TextField::display(const Value& value) {
    const EntryFormat format = entryFormat();
    const QString shown = format.show(value);
    // While this is up, the validator neither rewrites the shown text nor reports a refusal. It
    // falls back on each way out.
    const QScopedValueRollback displaying(m_displaying, true);
    // Setting the same text again would still move the caret and drop the selection.
    if (shown == text())
        return;
    setText(shown);
    if (hasFocus())
        selectAll();
    else
        setCursorPosition(0);
}

std::optional<Value> TextField::enteredValue() const {
    return entryFormat().read(text());
}

void TextField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const auto reason = event->reason();
    // A notice or a question that closes gives the field back as it was left, so that the next key types on.
    if (std::exchange(m_away, false) && isTemporary(reason))
        return;
    // From another window the caret stays only if something is being typed; after a popup it stays
    // in any case. Otherwise the whole text is selected, so that the next key replaces it.
    if (reason == Qt::ActiveWindowFocusReason ? isTyping() : reason == Qt::PopupFocusReason)
        return;
    // A click would undo the selection at once.
    if (reason == Qt::MouseFocusReason)
        QMetaObject::invokeMethod(this, &QLineEdit::selectAll, Qt::QueuedConnection);
    else
        selectAll();
}

void TextField::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    m_away = isTemporary(event->reason());
    // A text wider than the field shows its beginning again once the operator has left it.
    if (!m_away && !isTyping() && !hasSelectedText())
        setCursorPosition(0);
}

void TextField::keyPressEvent(QKeyEvent* event) {
    // The validator runs inside this handler and reads the flag there. A paste from the context
    // menu comes with the flag down and so is treated as a paste too.
    const QScopedValueRollback typed(m_keyTyped, !event->matches(QKeySequence::Paste));
    if (!entryFormat().isNumeric() || isReadOnly())
        return QLineEdit::keyPressEvent(event);

    if (!isTyping() && (!event->text().isEmpty() || event->key() == Qt::Key_Delete))
        ungroupDigits();
    if (event->key() == Qt::Key_Period && event->modifiers() == Qt::KeypadModifier)
        insert(",");
    else
        QLineEdit::keyPressEvent(event);
}

// Once digits are added or removed, a point between thousands could pass for a decimal sign.
void TextField::ungroupDigits() {
    // In "1.234.567" a caret at 5, behind the 4, has one point before it and goes to 4 in
    // "1234567". A fully selected number stays as it is, since the key replaces it.
    const QString grouped = text();
    if (!grouped.contains('.') || selectedText() == grouped)
        return;
    const auto ungrouped = [&](int place) { return place - int(grouped.left(place).count('.')); };
    const int start = ungrouped(hasSelectedText() ? selectionStart() : cursorPosition());
    const int end = hasSelectedText() ? ungrouped(selectionEnd()) : start;
    setText(QString(grouped).remove('.'));
    setSelection(start, end - start);
}

int TextField::characters() const {
    if (options().width > 0)
        return options().width;
    const int needed = entryFormat().characters();
    // A format that needs 60 characters gets 42, and so does one that states no length.
    return needed > 0 ? std::min(needed, widestField) : widestField;
}

QSize TextField::sizeHint() const {
    const bool letters = shape().valueType() == Value::Type::Text;
    const int width = letters ? textWidth(*this, characters()) : digitsWidth(*this, characters());
    return {width + fieldPadding, lineHeight(*this)};
}

QSize TextField::minimumSizeHint() const {
    // Up to 22 characters the field keeps its full width; one of 30 may be squeezed to 14.
    if (characters() <= widestRigidField)
        return sizeHint();
    return {textWidth(*this, shrunkField) + fieldPadding, lineHeight(*this)};
}

} // namespace vestar
