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
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        tellFailure(error);
        return false;
    }
}

void tellFailure(const std::exception& failure) {
    logError(failure);
    if (dynamic_cast<const ShownError*>(&failure))
        return;
    QString message = "Radnja nije uspjela. Pojedinosti su u zapisniku grešaka.";
    if (const auto* error = dynamic_cast<const Error*>(&failure)) {
        if (toldAlready(*error))
            return;
        message = error->message();
    }
    tell(message, Question::Icon::Stop, "Greška");
}

} // namespace vestar
