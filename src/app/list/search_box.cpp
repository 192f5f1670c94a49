/*
 * Turns typed text into a search condition for one field and tells its owner when the operator
 * enters, leaves or finishes. It does not search by itself: the owner sets the field, listens to
 * the callbacks and asks search() for the condition. Text that does not fit the field's type gives
 * no condition, which is different from an empty box.
 */
#include "app/list/search_box.h"

#include "framework/look/icons.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

#include <QKeyEvent>

namespace vestar {
namespace {

/// A question or another window that comes up does not take the operator out of the box.
bool isOperatorsMove(const QFocusEvent& event) {
    // Without this test, switching to another window or opening a menu would start a search on
    // half-typed text.
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

} // namespace

SearchBox::SearchBox() {
    setObjectName("ctlviewsearch1");
    // Tab passes the box by; a click or setFocus() reaches it.
    setFocusPolicy(Qt::ClickFocus);
    setMinimumWidth(fontMetrics().averageCharWidth() * 26);
    setMaximumWidth(fontMetrics().averageCharWidth() * 40);
    addAction(icon("search"), LeadingPosition);
}

void SearchBox::setField(const ColumnSpec& field, const QString& caption) {
    m_field = field;
    setPlaceholderText(caption);
    setToolTip(QString("Traži po stupcu \"%1\" ( Ctrl + F )").arg(caption));
}

void SearchBox::showValue(const Value& value) {
    setText(value.isNull() || isEmpty(value) ? QString() : trimmedRight(display(value)));
}

std::optional<SearchParam> SearchBox::search() const {
    const bool isText = m_field.valueType() == Value::Type::Text;
    // Trailing blanks do not count in a text: "Ana  " searches for "Ana", and blanks alone make
    // the box empty. Other types are parsed, which can fail.
    const std::optional<Value> value = isText ? Value(trimmedRight(text())) : readValue(text(), m_field.valueType());
    if (!value)
        return std::nullopt;
    if (isEmpty(*value))
        return SearchParam().named("SRCH");
    if (isText)
        return SearchParam::containing(m_field.name, *value).ignoringCase().named("SRCH");
    return SearchParam::byField(m_field, *value).named("SRCH");
}

bool SearchBox::claimsKey(QKeyCombination key) const {
    return key == QKeyCombination(Qt::Key_Return);
}

void SearchBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!isOperatorsMove(*event))
        return;
    // Leftover text that is no value of the field, for instance after a change of column, is
    // cleared before the rest is selected for overtyping.
    if (!search())
        clear();
    selectAll();
    if (onEntered)
        onEntered();
}

void SearchBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isOperatorsMove(*event) && onLeft)
        onLeft();
}

void SearchBox::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // Without a listener the keys keep their usual meaning in a line edit.
    if (onDone && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down))
        onDone();
    else
        QLineEdit::keyPressEvent(event);
}

} // namespace vestar
