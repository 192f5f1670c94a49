/*
 * Turns a failed batch step into words and sorts the failures for the closing report.
 * failureOfBatchStep() gives the text and whether the outcome is known; Unstored files the step
 * under one of two lists accordingly, and toldUnder() joins those that are not empty.
 */
#include "platform/sql/batch.h"

#include "platform/diagnostics/error_log.h"
#include "platform/values/format.h"

namespace vestar {

std::optional<StepFailure> failureOfBatchStep(Database& database, const std::function<void()>& step) {
    // The step runs once here, without a retry, and its exception reaches the owner of the open
    // transaction.
    if (database.transactionDepth() > 0) {
        step();
        return std::nullopt;
    }
    bool outcomeUnknown = false;
    const QString failure = failureOf([&] {
        try {
            repeatedWhereEnded(database, step);
        } catch (const std::exception& error) {
            // Read while the exception is still at hand, since failureOf() hands back only text.
            outcomeUnknown = leavesOutcomeUnknown(error);
            throw;
        }
    });
    if (failure.isEmpty())
        return std::nullopt;
    return StepFailure{failure, outcomeUnknown};
}

bool Unstored::took(const QString& name, const QString& why, bool outcomeUnknown) {
    if (why.isEmpty())
        return true;
    if (outcomeUnknown)
        m_mayStand << name;
    else
        m_lines << name + ": " + why.split('\n', Qt::SkipEmptyParts).join(' ');
    return false;
}

QString Unstored::toldUnder(const QString& heading) const {
    QStringList parts;
    if (!m_lines.isEmpty())
        parts << listedUnder(heading, m_lines);
    if (!m_mayStand.isEmpty())
        parts << listedUnder("Veza s bazom podataka prekinuta je upravo pri snimanju ovih, pa provjerite jesu li ipak "
                             "snimljeni prije nego što ih ponovite:",
                             m_mayStand);
    return parts.join("\n\n");
}

} // namespace vestar
