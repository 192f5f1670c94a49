/*
 * Creates a matching pair for trying out the list of CC582 requests: a declaration row in
 * `aesgdhead` and a received message about it.
 */
#include "g2b/notices/samples.h"

#include "data/database/db.h"
#include "g2b/viewer/samples.h"
#include "outside/customs/tables.h"
#include "platform/environment/clock.h"
#include "platform/values/format.h"

namespace vestar {

void addSampleExitEnquiry() {
    // The row and the message must carry the same MRN, as the list joins them by it; otherwise the
    // request would show no declaration.
    const QString mrn = "26HR07017320002718";
    insertRow(db(), aesgdhead,
              {{aesgdhead.locrefnum, "4718205936326ZG0000874"},
               {aesgdhead.movrefnum, mrn},
               {aesgdhead.custstatcode, "529"},
               {aesgdhead.decldate, today().addDays(-92)},
               {aesgdhead.exportername, "Drvoplast Lipik d.o.o."},
               {aesgdhead.consigneename, "Moravka promet d.o.o."},
               {aesgdhead.expcustoffrefnum, "HR070173"},
               {aesgdhead.extcustoffrefnum, "HR040037"}});
    // Dates count from today(), so whenever the sample is made the declaration is 92 days old and
    // the answer is due in 28 days.
    receiveSampleMessage("CC582A", {{"DocUuid", "9e07b3d2-64ac-4f15-8c79-b2d05a41e6f8"},
                                    {"DocumentReferenceNumber", mrn},
                                    {"DateOfPreparation", toNeutral(today())},
                                    {"DateOfRequestOnNonExitedExport", toNeutral(today())},
                                    {"DateLimitForResponse", toNeutral(today().addDays(28))}});
}

} // namespace vestar
