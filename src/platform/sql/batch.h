#pragma once

#include "platform/sql/database.h"

namespace vestar {

/// What one step of a batch came to (stepOfBatch()).
template <class Result>
struct [[nodiscard]] StepOutcome {
    std::optional<Result> stood; ///< what the step gave on the try that stood
    QString failure;             ///< else why it never stood, in words fit to show
};

/// The failure of stepOfBatch(): nothing when the step stood.
std::optional<QString> failureOfBatchStep(Database& database, const std::function<void()>& step);

/// Runs one of a batch of steps that do not depend on one another, such as the documents of an import: `step` opens
/// the outermost transaction and ends it, and is done again where the server ends it (repeatedWhereEnded()). Its
/// failure is its own: once its last try has failed it is logged and given in words, and the batch goes on with the
/// next step. What it gives is kept from the try that stood alone, so that the batch collects each outcome once its
/// step has ended, and tells the whole after the last, when no transaction is open. Inside an open transaction the
/// failure is that transaction's, and throws.
template <class Step>
StepOutcome<std::invoke_result_t<Step&>> stepOfBatch(Database& database, Step&& step) {
    std::optional<std::invoke_result_t<Step&>> given;
    const std::optional<QString> failure = failureOfBatchStep(database, [&] {
        given.reset();
        given.emplace(step());
    });
    if (failure)
        return {std::nullopt, *failure};
    return {std::move(given), {}};
}

} // namespace vestar
