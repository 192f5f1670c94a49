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

/// What the steps of a batch did not store, each named with why, to be told after the batch's last step.
class Unstored {
public:
    /// Notes the step under this name where it never stood, or where what it gave, a text, says why it stored
    /// nothing ("" where it stored). Whether it stored.
    bool took(const QString& name, const StepOutcome<QString>& step) {
        return took(name, step.stood ? *step.stood : step.failure);
    }
    /// The same where what the step gives says why in this member of it.
    template <class Result>
    bool took(const QString& name, const StepOutcome<Result>& step, QString Result::*why) {
        return took(name, step.stood ? (*step.stood).*why : step.failure);
    }
    /// Notes that what this names was not stored, and why, unless `why` is "": whether it was stored.
    bool took(const QString& name, const QString& why);

    bool isEmpty() const { return m_lines.isEmpty(); }
    /// "name: why", each why on one line, in the order noted.
    const QStringList& lines() const { return m_lines; }
    /// The heading above the lines, of many only the first ten and how many more.
    QString toldUnder(const QString& heading) const;

private:
    QStringList m_lines;
};

} // namespace vestar
