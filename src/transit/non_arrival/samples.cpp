/*
 * Makes sample data for both sides of an enquiry: a stored answer and a received request. The
 * answer goes through the real model, and the request through the sample receiver, so both take
 * the path of ordinary documents.
 */
#include "transit/non_arrival/samples.h"

#include "data/database/db.h"
#include "g2b/viewer/samples.h"
#include "master/office/document_defaults.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/values/format.h"
#include "transit/declaration/tables.h"
#include "transit/non_arrival/model.h"
#include "transit/non_arrival/tables.h"

namespace vestar {

void addSampleNonArrivalInformation() {
    const QString office = "HR070173";
    const Trader& consignee = gdmrp.actconsignee;

    DataSession session;
    NonArrivalModel model(session, nonArrivalSources());
    // The new row must exist before the cursor can assign values to it.
    model.dataAdd();
    // Only the listed columns are set, and the rest of the row stays as the model prepared it. The
    // TC11 is dated 40 days back and the document 12, so the confirmation is 28 days older than
    // the answer that cites it.
    model.cursor().assign({{gdmrp.movrefnum, "26HR07017310002290"},
                           {gdmrp.docdate, today().addDays(-12)},
                           {gdmrp.prescustoffrefnum, office},
                           {gdmrp.prescustoffname, customsOfficeName(office)},
                           {gdmrp.cadcustoffrefnum, office},
                           {gdmrp.cadcustoffname, customsOfficeName(office)},
                           {consignee.name, "Moravka promet d.o.o."},
                           {consignee.strandnum, "Bulevar oslobođenja 114"},
                           {consignee.postcode, "21000"},
                           {consignee.city, "Novi Sad"},
                           {consignee.ctycode, "RS"},
                           {consignee.ctyname, "Srbija"},
                           {consignee.type, TraderType::freeEntry},
                           {gdmrp.tc11delivered, true},
                           {gdmrp.tc11deliverdate, today().addDays(-40)},
                           {gdmrp.infotxt, "Ovjereni CMR br. 004817 i potvrda primatelja o preuzimanju robe."}});
    // A failed save throws, so a missing sample does not go unnoticed.
    model.dataSaveOrThrow();
}

void addSampleEnquiry() {
    // The declaration UZ-0 has to be stored before this runs, since its row is needed at once.
    const Record overdue = select(gdhead).where(equals(gdhead.commrefnum, "UZ-0")).first(db()).value();
    // The MRN is taken from the declaration, so that answering this request finds its consignee.
    // The term for the response ends 28 days from today, which keeps the sample open whenever it
    // is made.
    receiveSampleMessage("CC140A", {{"DocUuid", "c41f7a06-52d9-4e83-9b10-7e6a2d58c3f4"},
                                    {"DocumentReferenceNumber", overdue[gdhead.movrefnum]},
                                    {"DateOfPreparation", toNeutral(today())},
                                    {"DateOfRequestOnNonArrivedMovement", toNeutral(today())},
                                    {"DateLimitForResponse", toNeutral(today().addDays(28))}});
}

} // namespace vestar
