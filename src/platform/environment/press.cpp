#include "platform/environment/press.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

namespace vestar {
namespace {

/// Counts what the operator presses, keys and mouse buttons, also in a window that blocks inside a press.
class Presses : public QObject {
public:
    static quint64 count() {
        // Gone with the application that it watches.
        static QPointer<Presses> presses;
        if (QCoreApplication* application = QCoreApplication::instance(); !presses && application) {
            presses = new Presses(application);
            application->installEventFilter(presses);
        }
        return presses ? presses->m_count : 0;
    }

private:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            ++m_count;
        return QObject::eventFilter(watched, event);
    }

    quint64 m_count = 0;
};

int depth = 0;
/// Each outermost press is another, also where no key came between two of them, as with a timer's.
quint64 outermostBegun = 0;

} // namespace

Press::Press() {
    if (depth++ == 0)
        ++outermostBegun;
}

Press::~Press() {
    --depth;
}

std::optional<quint64> currentPress() {
    if (depth == 0)
        return std::nullopt;
    // Of the two counts, one a press: a key inside a press begins another.
    return (outermostBegun << 32) + Presses::count();
}

} // namespace vestar
