/*
 * Works through one day's declarations in the order of their LRN and has `setG2bStat` renew the
 * status of those that the scope admits. Each one is announced to the operator first. A failure is
 * caught, logged and counted for the caller, and the loop goes on to the next declaration.
 */
#include "transit/guarantee_register/statuses.h"

#include "data/database/db.h"
#include "g2b/processors/processor.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/values/format.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

constexpr char writtenOff[] = "045";

bool isDue(const QString& status, StatusScope scope) {
    // `Blank` admits only an empty status, while `All` admits every status but "045", the empty
    // one included.
    return scope == StatusScope::Blank ? status.isEmpty() : status != writtenOff;
}

} // namespace

int refreshStatuses(QDate day, StatusScope scope) {
    const QList<Record> declarations =
        select(gdhead)
            .columns({gdhead.cguid, gdhead.locrefnum, gdhead.movrefnum, gdhead.custstatcode})
            .where(equals(gdhead.decldate, day))
            .orderBy(gdhead.locrefnum)
            .rows(db());
    int position = 0;
    int failures = 0;
    for (const Record& head : declarations) {
        // Counted before the check, so the counter shows the place among all the day's
        // declarations: the third of 12 reads "3/12" even if the first two were skipped.
        ++position;
        if (!isDue(head[gdhead.custstatcode], scope))
            continue;
        const QString lrn = head[gdhead.locrefnum].trimmed();
        const QString mrn = head[gdhead.movrefnum].trimmed();
        const QString counter = QString("%1/%2").arg(position, 4).arg(declarations.size()).leftJustified(10);
        notify(QString("Dan %1  LRN: %2  MRN: %3  %4").arg(displayDate(day), lrn, mrn, counter));

        // Not as the task SETG2BSTAT, whose failure would stop the run until the operator has read it.
        if (!attempt([&] { setG2bStat(lrn, mrn, head[gdhead.cguid].trimmed()); })) {
            logError(QString("Status nije ažuriran: LRN %1.").arg(lrn));
            ++failures;
        }
    }
    return failures;
}

} // namespace vestar
