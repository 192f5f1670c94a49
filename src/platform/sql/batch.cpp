#include "platform/sql/batch.h"

#include "platform/diagnostics/error_log.h"

namespace vestar {

std::optional<QString> failureOfBatchStep(Database& database, const std::function<void()>& step) {
    if (database.transactionDepth() > 0) {
        step();
        return std::nullopt;
    }
    const QString failure = failureOf([&] { repeatedWhereEnded(database, step); });
    return failure.isEmpty() ? std::nullopt : std::optional(failure);
}

} // namespace vestar
