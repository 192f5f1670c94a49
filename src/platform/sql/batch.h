#pragma once

#include "platform/sql/database.h"

namespace vestar {

/// Why a step of a batch never stood, in words fit to show.
struct StepFailure {
    QString why;
    /// It may stand after all (leavesOutcomeUnknown()), as `why` says: the batch names it apart (Unstored).
    bool outcomeUnknown = false;
};

/// What one step of a batch came to (stepOfBatch()).
template <class Result>
struct [[nodiscard]] StepOutcome {
    std::optional<Result> stood; ///< what the step gave on the try that stood
    QString failure;             ///< else why it never stood, in words fit to show
    bool outcomeUnknown = false; ///< it may stand after all, as `failure` says (StepFailure)
};

/// The failure of stepOfBatch(): nothing when the step stood.
std::optional<StepFailure> failureOfBatchStep(Database& database, const std::function<void()>& step);

/// Runs one of a batch of steps that do not depend on one another, such as the documents of an import: `step` opens
/// the outermost transaction and ends it, and is done again where the server ends it (repeatedWhereEnded()). Its
/// failure is its own: once its last try has failed it is logged and given in words, and the batch goes on with the
/// next step. What it gives is kept from the try that stood alone, so that the batch collects each outcome once its
/// step has ended, and tells the whole after the last, when no transaction is open (Unstored). Inside an open
/// transaction the failure is that transaction's, and throws.
template <class Step>
StepOutcome<std::invoke_result_t<Step&>> stepOfBatch(Database& database, Step&& step) {
    std::optional<std::invoke_result_t<Step&>> given;
    const std::optional<StepFailure> failure = failureOfBatchStep(database, [&] {
        given.reset();
        given.emplace(step());
    });
    if (failure)
        return {std::nullopt, failure->why, failure->outcomeUnknown};
    return {std::move(given), {}};
}

/// What the steps of a batch did not store, each named with why, to be told after the batch's last step. A step whose
/// connection went as it committed may stand after all (StepOutcome::outcomeUnknown): it is named apart, under words
/// that say so, for the heading of what was not stored would say of it what nobody knows. The one place where the kind
/// of a step's failure picks its batch's words.
class Unstored {
public:
    /// Notes the step under this name where it never stood, or where what it gave, a text, says why it stored
    /// nothing ("" where it stored). Whether it stored.
    bool took(const QString& name, const StepOutcome<QString>& step) {
        return took(name, step.stood ? *step.stood : step.failure, step.outcomeUnknown);
    }
    /// The same where what the step gives says why in this member of it.
    template <class Result>
    bool took(const QString& name, const StepOutcome<Result>& step, QString Result::*why) {
        return took(name, step.stood ? (*step.stood).*why : step.failure, step.outcomeUnknown);
    }
    /// Notes that what this names was not stored, and why, unless `why` is "": whether it was stored. Where the
    /// outcome is unknown, it is named apart and `why`, which says so, is left out.
    bool took(const QString& name, const QString& why, bool outcomeUnknown = false);

    bool isEmpty() const { return m_lines.isEmpty() && m_mayStand.isEmpty(); }
    /// "name: why", each why on one line, in the order noted.
    const QStringList& lines() const { return m_lines; }
    /// The names of those that may stand after all.
    const QStringList& mayStand() const { return m_mayStand; }
    /// The heading above the lines, and the words of an unknown outcome above the names of those that may stand; of
    /// many only the first ten and how many more.
    QString toldUnder(const QString& heading) const;

private:
    QStringList m_lines;
    QStringList m_mayStand;
};

} // namespace vestar
