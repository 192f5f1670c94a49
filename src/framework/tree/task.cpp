#include "framework/tree/task.h"

#include "platform/diagnostics/error_log.h"
#include "platform/diagnostics/shown_error.h"
#include "platform/environment/prompts.h"

namespace vestar {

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
        message = error.message();
    } catch (const std::exception& error) {
        logError(error);
        message = "Radnja nije uspjela. Pojedinosti su u zapisniku grešaka.";
    }
    tell(message, Question::Icon::Stop, "Greška");
    return false;
}

} // namespace vestar
