/*
 * Keeps the box apart from the stored password: it has a column description of its own, and
 * writePassword() carries what is typed into the row. The stored value shows only as a placeholder
 * hint, renewed whenever the row or the box changes here.
 */
#include "master/office/password_field.h"

#include "platform/cursor/cursor.h"

namespace vestar {

// The column is kept by reference and must outlive the field.
PasswordField::PasswordField(const Text& column, const QString& caption, Emptied emptied)
    : TextField(ColumnSpec{column.name, ColumnType::Text, 60}, {.caption = caption, .width = 30, .password = true}),
      m_column(column), m_emptied(emptied) {
    onValueChanged = [this] { writePassword(); };
}

// Null without a cursor or a current row; callers have to test it.
Cursor* PasswordField::row() const {
    Cursor* cursor = findCursor(m_column.layout().cursorAlias());
    return cursor && cursor->hasRow() ? cursor : nullptr;
}

void PasswordField::writePassword() {
    const QString typed = value().text().trimmed();
    if (Cursor* cursor = row())
        cursor->set(m_column,
                    typed.isEmpty() && m_emptied == Emptied::KeepsPassword ? cursor->oldRow()[m_column] : typed);
    hintAtStored();
}

void PasswordField::resetStatus() {
    TextField::resetStatus();
    forgetTyped();
}

void PasswordField::setUpdatedStatus(bool updated, Node* sender) {
    TextField::setUpdatedStatus(updated, sender);
    if (!updated)
        forgetTyped();
}

void PasswordField::showEvent(QShowEvent* event) {
    TextField::showEvent(event);
    hintAtStored();
}

void PasswordField::forgetTyped() {
    assign("");
    hintAtStored();
}

void PasswordField::hintAtStored() {
    const Cursor* cursor = row();
    setPlaceholderText(cursor && !(*cursor)[m_column].isEmpty() ? "spremljena; upišite za promjenu" : "");
}

} // namespace vestar
