/*
 * Picks the invoices of a period that have a security code but no JIR, sends them one after
 * another as late deliveries, and then asks the database how many still lack a JIR.
 */
#include "invoicing/invoices/late_delivery.h"

#include "data/database/db.h"
#include "invoicing/invoices/fiscalisation.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/issue_period.h"
#include "platform/environment/prompts.h"
#include "platform/sql/select.h"

namespace vestar {

using namespace std::chrono_literals;

int deliverLateInvoices(const Record& parameters) {
    Sql condition = between(invhead.docdate, parameters.value("startdate"), parameters.value("enddate")) &&
                    !isBlank(invhead.fisseccode) && isBlank(invhead.fisjir);
    if (const QString unit = parameters.value("ouaccntcode").text().trimmed(); !unit.isEmpty())
        condition = condition && equals(invhead.ouaccntcode, unit);
    // The list is complete before the first send, because a stored JIR takes its invoice out of
    // the condition.
    QList<Record> invoices;
    for (const Record& head : select(invhead)
                                  .columns({invhead.uq_id, invhead.docdate, invhead.doctime})
                                  .where(condition)
                                  .orderBy(invhead.docrefnum)
                                  .orderBy(invhead.uq_id)
                                  .rows(db())) {
        // The query compares dates alone; with a start time of 08:00, an invoice of 07:30 on the
        // first day is dropped here.
        if (inIssuePeriod(head[invhead.docdate], head[invhead.doctime], parameters))
            invoices << head;
    }
    for (qsizetype position = 0; position < invoices.size(); ++position) {
        notify(QString("Račun %1/%2").arg(position + 1).arg(invoices.size()));
        fiscaliseStoredInvoice({{invhead.uq_id.name, invoices[position][invhead.uq_id]}}, true);
    }
    notify("Naknada dodjela JIR-ova završena", 1s);
    QList<Value> keys;
    for (const Record& head : invoices)
        keys << head[invhead.uq_id];
    // Counts among this run's invoices only: of 5 sent, 3 now with a JIR, the answer is 2.
    return keys.isEmpty()
               ? 0
               : int(select(invhead).where(isIn(invhead.uq_id, keys) && isBlank(invhead.fisjir)).count(db()));
}

} // namespace vestar
