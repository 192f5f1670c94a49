#pragma once

#include "platform/environment/prompts.h"

#include <QDialog>

class QBoxLayout;

namespace vestar {

/// The window of every question and message. Esc and the close box press "Odustani" or a lone button; any other
/// question has to be answered. The buttons stand in a row below the text, or in a column beside it. A window without
/// buttons that closes by itself is a wait, which any key ends early.
class MessageDialog : public QDialog {
public:
    explicit MessageDialog(const Question& question, QWidget* parent = nullptr);

    /// The index of the button pressed; -1 for none.
    int answer() const { return m_answer; }

private:
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QBoxLayout* makeButtons(const Question& question);

    int m_answer = -1;
    int m_escapeButton;
    bool m_isWait; ///< without buttons, any key or click ends it
};

} // namespace vestar
