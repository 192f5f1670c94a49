#include "platform/sql/batch.h"

#include "platform/diagnostics/error_log.h"
#include "platform/values/format.h"

namespace vestar {

std::optional<QString> failureOfBatchStep(Database& database, const std::function<void()>& step) {
    if (database.transactionDepth() > 0) {
        step();
        return std::nullopt;
    }
    const QString failure = failureOf([&] { repeatedWhereEnded(database, step); });
    return failure.isEmpty() ? std::nullopt : std::optional(failure);
}

bool Unstored::took(const QString& name, const QString& why) {
    if (why.isEmpty())
        return true;
    m_lines << name + ": " + why.split('\n', Qt::SkipEmptyParts).join(' ');
    return false;
}

QString Unstored::toldUnder(const QString& heading) const {
    return listedUnder(heading, m_lines);
}

} // namespace vestar
