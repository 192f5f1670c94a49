#include "framework/tree/task.h"

#include "platform/diagnostics/error_log.h"
#include "platform/diagnostics/shown_error.h"
#include "platform/environment/prompts.h"
#include "platform/sql/database.h"

namespace vestar {

bool toldAlready(const std::exception& failure) {
    const auto* refused = dynamic_cast<const DatabaseError*>(&failure);
    if (refused && refused->kind() == DatabaseError::Kind::LostUnasked) {
        toldInPress(serverAbsence);
        return false;
    }
    return refused && refused->kind() == DatabaseError::Kind::Unreachable && toldInPress(serverAbsence);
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
