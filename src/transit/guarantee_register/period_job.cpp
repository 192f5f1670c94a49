/*
 * Runs a job over the days of a period that the operator enters in a parameter form. The
 * constructor ties the job to its task name; a run checks the two dates, looks up the days that
 * have declarations and calls `doDay` for each in date order. The failures it answers are added
 * up, and the sum decides between a message with a failed task and a brief notice with success.
 */
#include "transit/guarantee_register/period_job.h"

#include "data/database/db.h"
#include "platform/environment/prompts.h"
#include "platform/values/format.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

constexpr std::chrono::seconds briefly{1};

/// Only these are walked, so a mistyped year costs no centuries of empty days.
QList<QDate> daysWithDeclarations(QDate first, QDate last) {
    const Select days = select(gdhead)
                            .columns({gdhead.decldate})
                            .distinct()
                            .where(between(gdhead.decldate, first, last))
                            .orderBy(gdhead.decldate);
    QList<QDate> found;
    for (const Record& row : days.rows(db()))
        found << row[gdhead.decldate];
    return found;
}

} // namespace

PeriodJobController::PeriodJobController(const PeriodJob& job) {
    // The job is captured by value, because the handler runs later, when the constructor's
    // argument may be gone.
    onTask(job.task, [this, job] { return run(job); });
}

bool PeriodJobController::run(const PeriodJob& job) {
    const QDate first = data()[periodParameters.startdate];
    const QDate last = data()[periodParameters.enddate];
    if (first.isNull() || last.isNull()) {
        tell("Upišite početni i završni datum perioda.", Question::Icon::Warning);
        return false;
    }

    notify(job.activity + " u toku. ", briefly);
    int failures = 0;
    for (const QDate day : daysWithDeclarations(first, last)) {
        const QString ofTheDay = job.activity + " za dan " + displayDate(day);
        notify(ofTheDay + " u toku");
        // A day with failures does not end the loop; the later days are still worked.
        failures += job.doDay(day, data());
        notify(ofTheDay + " završeno");
    }

    if (failures > 0) {
        prompts().clearNotice();
        tell(job.failures.arg(failures) + "\nPojedinosti su u dnevniku grešaka.", Question::Icon::Stop);
        return false;
    }
    notify(job.activity + " završeno. ", briefly);
    return true;
}

} // namespace vestar
