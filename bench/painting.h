#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMainWindow>

#include <functional>
#include <stdexcept>

namespace vestar {

/// Counts the application's paint events while it lives.
class PaintCounter : QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    int count() const { return m_count; }
    bool paintedMainWindow() const { return m_paintedMainWindow; }

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++m_count;
            m_paintedMainWindow = m_paintedMainWindow || qobject_cast<QMainWindow*>(receiver);
        }
        return false;
    }

    int m_count = 0;
    bool m_paintedMainWindow = false;
};

/// Runs the action, and then the event loop until something was painted and nothing more is waiting to be. Gives
/// the milliseconds from the end of the pass of the loop that first painted a main window to the end: what the loop
/// did once that window stood painted, such as work left until then.
inline double untilPainted(const std::function<void()>& action) {
    const PaintCounter paints;
    QElapsedTimer sincePainted;
    const auto pass = [&] {
        QApplication::processEvents();
        if (!sincePainted.isValid() && paints.paintedMainWindow())
            sincePainted.start();
    };
    action();
    const QDeadlineTimer deadline(10'000);
    for (int before = -1; paints.count() == 0 || paints.count() != before;) {
        if (deadline.hasExpired())
            throw std::runtime_error("the painting never came to an end");
        before = paints.count();
        // The first pass may only lay the widgets out, and ask for the painting.
        pass();
        pass();
    }
    return sincePainted.isValid() ? sincePainted.nsecsElapsed() / 1e6 : 0;
}

} // namespace vestar
