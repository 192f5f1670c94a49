#include "platform/sql/batch.h"

#include "platform/diagnostics/error_log.h"

namespace vestar {

std::optional<QString> failureOfBatchStep(Database& database, const std::function<void()>& step) {
    if (database.transactionDepth() > 0) {
        step();
        return std::nullopt;
    }
    try {
        repeatedWhereEnded(database, step);
        return std::nullopt;
    } catch (const Error& error) {
        logError(error);
        return error.message();
    } catch (const std::exception& error) {
        logError(error);
        return QString("Radnja nije uspjela. Pojedinosti su u zapisniku grešaka.");
    }
}

} // namespace vestar
