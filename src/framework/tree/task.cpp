#include "framework/tree/task.h"

#include "platform/diagnostics/error_log.h"
#include "platform/diagnostics/shown_error.h"
#include "platform/environment/prompts.h"
#include "platform/sql/database.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>

#include <optional>

namespace vestar {
namespace {

/// Counts what the operator presses, keys and mouse buttons: a window that blocks inside a press takes presses of its
/// own, each of which is told what it meets.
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

int pressDepth = 0;
/// The operator's press in which the server's absence was last told.
std::optional<quint64> absenceToldAt;

} // namespace

Press::Press() {
    if (pressDepth++ == 0)
        absenceToldAt.reset();
}

Press::~Press() {
    --pressDepth;
}

bool toldAlready(const std::exception& failure) {
    const auto* refused = dynamic_cast<const DatabaseError*>(&failure);
    if (!refused || refused->kind() != DatabaseError::Kind::Unreachable)
        return false;
    // Outside a press each failure is an action of its own.
    if (pressDepth == 0)
        return false;
    return std::exchange(absenceToldAt, Presses::count()) == Presses::count();
}

bool runGuarded(const std::function<void()>& step) {
    QString message;
    try {
        step();
        return true;
    } catch (const ShownError& error) {
        logError(error);
        return false;
    } catch (const Error& error) {
        logError(error);
        if (toldAlready(error))
            return false;
        message = error.message();
    } catch (const std::exception& error) {
        logError(error);
        message = "Radnja nije uspjela. Pojedinosti su u zapisniku grešaka.";
    }
    tell(message, Question::Icon::Stop, "Greška");
    return false;
}

} // namespace vestar
