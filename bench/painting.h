#pragma once

#include <QApplication>
#include <QDeadlineTimer>

#include <functional>
#include <stdexcept>

namespace vestar {

/// Counts the application's paint events while it lives.
class PaintCounter : QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    int count() const { return m_count; }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        m_count += event->type() == QEvent::Paint;
        return false;
    }

    int m_count = 0;
};

/// Runs the action, and then the event loop until something was painted and nothing more is waiting to be.
inline void untilPainted(const std::function<void()>& action) {
    const PaintCounter paints;
    action();
    const QDeadlineTimer deadline(10'000);
    for (int before = -1; paints.count() == 0 || paints.count() != before;) {
        if (deadline.hasExpired())
            throw std::runtime_error("the painting never came to an end");
        before = paints.count();
        // The first pass may only lay the widgets out, and ask for the painting.
        QApplication::processEvents();
        QApplication::processEvents();
    }
}

} // namespace vestar
