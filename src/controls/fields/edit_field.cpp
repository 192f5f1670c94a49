#include "controls/fields/edit_field.h"

#include "controls/metrics.h"

#include <QMimeData>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionFrame>

namespace vestar {
namespace {

constexpr int usualLines = 3;
constexpr int usualCharacters = 36;
constexpr int fewestCharacters = 14;

QString withPlainBreaks(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

/// As stored, where a line break takes two characters.
qsizetype storedLength(const QString& plain) {
    return plain.size() + plain.count('\n');
}

} // namespace

EditField::EditField(FieldSource source, FieldOptions options)
    : FieldWidget(std::move(source), std::move(options), {}) {
    setTabChangesFocus(true);
    document()->setDocumentMargin(2);
    setSizePolicy(this->options().width > 0 ? QSizePolicy::Maximum : QSizePolicy::Expanding,
                  this->options().lines > 0 ? QSizePolicy::Fixed : QSizePolicy::Expanding);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { textEdited(); });
}

void EditField::display(const Value& value) {
    const QString shown = withPlainBreaks(entryFormat().show(value, {}));
    if (shown == toPlainText())
        return;
    const QScopedValueRollback rewriting(m_rewriting, true);
    setPlainText(shown);
}

void EditField::textEdited() {
    if (m_rewriting)
        return;
    const int limit = entryFormat().maxLength();
    const QScopedValueRollback rewriting(m_rewriting, true);
    QTextCursor caret = textCursor();
    const QString text = toPlainText();
    // What was just put in stands before the caret. A line break is stored as two characters.
    auto excess = limit > 0 ? storedLength(text) - limit : 0;
    if (excess > 0)
        refuseKeyWhenFull();
    while (excess > 0 && !caret.atStart()) {
        excess -= text[caret.position() - 1] == '\n' ? 2 : 1;
        caret.deletePreviousChar();
    }
    edited();
}

// Paste, drop and the middle button all come this way; typing is cut in textEdited().
void EditField::insertFromMimeData(const QMimeData* source) {
    const QString inserted = source->hasText() ? withPlainBreaks(source->text()) : QString();
    const qsizetype replaced = storedLength(textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'));
    if (admitsInsertion(storedLength(toPlainText()) - replaced + storedLength(inserted)))
        QPlainTextEdit::insertFromMimeData(source);
}

// The style draws the frame of a box of several lines alike with the focus and without it.
bool EditField::event(QEvent* event) {
    if (event->type() != QEvent::Paint)
        return FieldWidget::event(event);
    QPainter painter(this);
    QStyleOptionFrame frame;
    initStyleOption(&frame);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, &painter, this);
    return true;
}

std::optional<Value> EditField::enteredValue() const {
    const QString text = toPlainText().replace('\n', "\r\n");
    return entryFormat().read(options().format.contains('!') ? text.toUpper() : text);
}

QSize EditField::sizeHint() const {
    const int lines = options().lines > 0 ? options().lines : usualLines;
    return {textWidth(*this, options().width > 0 ? options().width : usualCharacters) + fieldPadding,
            lineHeight(*this) + (lines - 1) * fontMetrics().lineSpacing()};
}

QSize EditField::minimumSizeHint() const {
    return {std::min(sizeHint().width(), textWidth(*this, fewestCharacters)), sizeHint().height()};
}

} // namespace vestar
