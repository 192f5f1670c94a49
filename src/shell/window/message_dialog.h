#pragma once

#include "platform/environment/prompts.h"

#include <QDialog>

#include <functional>

class QBoxLayout;

namespace vestar {

/// The window of every question and message. Esc and the close box press "Odustani" or a lone button; any other
/// question has to be answered, but an alert ends with none. The buttons stand in a row below the text, or in a
/// column beside it. A window without buttons that closes by itself is a wait, which any key ends early.
class MessageDialog : public QDialog {
public:
    explicit MessageDialog(const Question& question, QWidget* parent = nullptr);

    /// The index of the button pressed; -1 for none.
    int answer() const { return m_answer; }

    /// What an alert does at every key: the system's bell.
    std::function<void()> bell;

private:
    void reject() override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QBoxLayout* makeButtons(const Question& question);

    int m_answer = -1;
    int m_escapeButton;
    bool m_isWait; ///< without buttons, any key or click ends it
    bool m_isAlert;
};

} // namespace vestar
