#pragma once

#include "controls/fields/text_field.h"

namespace vestar {

/// Takes a new password for a column and never shows the stored one. What is typed reaches the row as it is, trimmed;
/// hashing or sealing it before the save is the model's work.
class PasswordField : public TextField {
public:
    /// What a box means that was typed into and then emptied.
    enum class Emptied { KeepsPassword, RemovesPassword };

    PasswordField(const Text& column, const QString& caption, Emptied emptied);

    void resetStatus() override;
    void setUpdatedStatus(bool updated, Node* sender) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    Cursor* row() const;
    void writePassword();
    void forgetTyped();
    void hintAtStored();

    const Text& m_column;
    Emptied m_emptied;
};

} // namespace vestar
