#pragma once

#include "support/screen.h"

#include <deque>
#include <functional>

namespace vestar::driver {

/// Does what a window manager would, which the off-screen platform lacks, and answers modal windows.
class Desktop : public QObject {
public:
    static Desktop& instance();

    /// The shown windows, the front one last. A main window stands for its panels.
    QWidgetList windows() const;
    /// A modal window, else the front window or the panel in front in it. Null when nothing is shown.
    QWidget* front() const;
    /// Activates the widget's window and turns every page frame around it to its page.
    void bringForward(QWidget& widget);

    /// Runs an action and what it posted. Throws what went wrong in a modal window meanwhile.
    void perform(const std::function<void()>& action);

    void expectDialog(std::function<void(Screen)> steps) { m_expected.push_back(std::move(steps)); }
    /// For every modal window that nothing is queued for; an empty function makes those a failure again.
    void answerAll(std::function<void(Screen)> steps) { m_usual = std::move(steps); }
    /// Forgets the steps that no window asked for, and answers how many there were.
    int dropExpectations();

private:
    Desktop();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void answer(QWidget& window, bool blocks);
    void activate(QWidget& window);
    void settle();

    QList<QPointer<QWidget>> m_order;
    std::deque<std::function<void(Screen)>> m_expected;
    std::function<void(Screen)> m_usual;
    std::exception_ptr m_failure;
};

} // namespace vestar::driver
