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
        case QEvent::KeyRelease: return true;
        case QEvent::ShortcutOverride: event->accept(); return true; // and no shortcut fires either
        default: return false;
        }
    }

    QList<TypedAhead::Key>& m_keys;
};

} // namespace

TypedAhead TypedAhead::take() {
    TypedAhead typed;
    Catcher catcher(typed.m_keys);
    qApp->installEventFilter(&catcher);
    QCoreApplication::processEvents();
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

void TypedAhead::deliverLater() && {
    if (m_keys.isEmpty())
        return;
    QTimer::singleShot(0, qApp, [keys = std::move(m_keys)] {
        for (const Key& typed : keys) {
            const QPointer<QWidget> target = QApplication::focusWidget();
            if (!target)
                return;
            QKeyEvent press(QEvent::KeyPress, typed.key, typed.modifiers, typed.text);
            QApplication::sendEvent(target, &press);
            if (target) {
                QKeyEvent release(QEvent::KeyRelease, typed.key, typed.modifiers, typed.text);
                QApplication::sendEvent(target, &release);
            }
        }
    });
}

} // namespace vestar
