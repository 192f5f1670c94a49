#include "framework/tree/task.h"

#include "platform/diagnostics/error_log.h"
#include "platform/diagnostics/shown_error.h"
#include "platform/environment/prompts.h"
#include "platform/sql/database.h"

namespace vestar {
namespace {

int pressDepth = 0;
bool absenceTold = false;

} // namespace

Press::Press() {
    if (pressDepth++ == 0)
        absenceTold = false;
}

Press::~Press() {
    --pressDepth;
}

bool toldAlready(const std::exception& failure) {
    const auto* refused = dynamic_cast<const DatabaseError*>(&failure);
    if (!refused || refused->kind() != DatabaseError::Kind::Unreachable)
        return false;
    // Outside a press each failure is an action of its own.
    return pressDepth > 0 && std::exchange(absenceTold, true);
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
