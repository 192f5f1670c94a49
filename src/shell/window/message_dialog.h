#pragma once

#include "platform/environment/prompts.h"

#include <QDialog>

namespace vestar {

/// The window of every question and message. Esc and the close box press "Odustani" or a lone button; any other
/// question has to be answered.
class MessageDialog : public QDialog {
public:
    explicit MessageDialog(const Question& question, QWidget* parent = nullptr);

    /// The index of the button pressed; -1 for none.
    int answer() const { return m_answer; }

private:
    void reject() override;
    QLayout* makeButtons(const Question& question);

    int m_answer = -1;
    int m_escapeButton;
};

} // namespace vestar
