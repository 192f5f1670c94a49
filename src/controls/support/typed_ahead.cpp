/*
 * Catches waiting key presses and plays them back later as new events. take() lets the event loop
 * run once with a Catcher on the whole application, which fills the key list. The caller may then
 * strike out answers with takeEnter() or dropAnswers(), and deliverLater() hands the rest to a
 * timer that sends them one by one.
 */
#include "controls/support/typed_ahead.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace vestar {
namespace {

bool isAnswer(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

/// Keeps the keys that reach any control while it is installed, and lets none through.
class Catcher : public QObject {
public:
    explicit Catcher(QList<TypedAhead::Key>& keys) : m_keys(keys) {}

private:
    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto& key = *static_cast<QKeyEvent*>(event);
            m_keys << TypedAhead::Key{key.key(), key.modifiers(), key.text()};
            return true;
        }
        // Releases are not kept, since deliver() makes one for each press.
        case QEvent::KeyRelease: return true;
        // An accepted override makes Qt send the key as an ordinary press, which is caught above.
        case QEvent::ShortcutOverride: event->accept(); return true; // and no shortcut fires either
        default: return false;
        }
    }

    QList<TypedAhead::Key>& m_keys;
};

/// A window that opens has its focus once it is active, which may take a few turns of the event loop.
void deliver(QList<TypedAhead::Key> keys, QPointer<QWidget> window, bool toWindow, int attempt) {
    // The first try comes at the next turn of the loop, and up to 50 more follow 10 ms apart.
    // After about half a second the keys go to the window itself if nothing in it has the focus.
    constexpr int attempts = 50;
    QTimer::singleShot(attempt == 0 ? 0 : 10, qApp, [=] {
        if (toWindow && !window)
            return;
        if (toWindow && !window->focusWidget() && attempt < attempts)
            return deliver(keys, window, toWindow, attempt + 1);
        for (const TypedAhead::Key& typed : keys) {
            // The focus is asked for before each key, because the one before, such as Tab, may
            // have moved it.
            const QPointer<QWidget> target =
                toWindow ? (window->focusWidget() ? window->focusWidget() : window.get()) : QApplication::focusWidget();
            if (!target)
                return;
            QKeyEvent press(QEvent::KeyPress, typed.key, typed.modifiers, typed.text);
            QApplication::sendEvent(target, &press);
            // The press may have destroyed its receiver, which the QPointer shows.
            if (target) {
                QKeyEvent release(QEvent::KeyRelease, typed.key, typed.modifiers, typed.text);
                QApplication::sendEvent(target, &release);
            }
            if (toWindow && !window)
                return;
        }
    });
}

} // namespace

TypedAhead TypedAhead::take() {
    TypedAhead typed;
    Catcher catcher(typed.m_keys);
    qApp->installEventFilter(&catcher);
    QCoreApplication::processEvents();
    // The filter goes before the key list is handed back, and other events have been let through
    // meanwhile.
    qApp->removeEventFilter(&catcher);
    return typed;
}

bool TypedAhead::takeEnter() {
    const auto enter = std::ranges::find_if(
        m_keys, [](const Key& typed) { return typed.key == Qt::Key_Return || typed.key == Qt::Key_Enter; });
    if (enter == m_keys.end())
        return false;
    m_keys.erase(enter);
    return true;
}

void TypedAhead::dropAnswers() {
    m_keys.removeIf([](const Key& typed) { return isAnswer(typed.key); });
}

void TypedAhead::deliverLater(QWidget* window) && {
    if (m_keys.isEmpty())
        return;
    // Whether a window was named is passed separately, because a pointer that became null when the
    // window was destroyed looks like none.
    deliver(std::move(m_keys), window, window != nullptr, 0);
}

} // namespace vestar
