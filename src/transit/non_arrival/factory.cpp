/*
 * Registers what the office needs to answer enquiries about non-arrived movements: the table, the
 * factory of the answers, the list of received requests and two sample makers. The request list
 * leads to the answer through its button, and the editor named here then takes over the values of
 * the request.
 */
#include "transit/non_arrival/factory.h"

#include "framework/component/registry.h"
#include "g2b/lists/status_style.h"
#include "g2b/notices/request_factory.h"
#include "g2b/writing/envelope.h"
#include "transit/declaration/tables.h"
#include "transit/follow_up/factory.h"
#include "transit/non_arrival/editor.h"
#include "transit/non_arrival/model.h"
#include "transit/non_arrival/samples.h"

namespace vestar {
namespace {

struct NonArrivalFactory : FollowUpFactory {
    NonArrivalFactory() : FollowUpFactory(gdmrp) {
        setDocument<NonArrivalModel>(nonArrivalSources());
        // Descending order comes before the limit, so the list keeps the 500 highest numbers and
        // drops the oldest ones.
        listing(tableSource(gdmrp).orderBy({descending(gdmrp.docrefnum)}).limit(500))
            .columns(
                {gdmrp.docrefnum, gdmrp.docdate, gdmrp.movrefnum, gdmrp.actconsignee.name, gdmrp.prescustoffrefnum});
        editor().controlledBy<NonArrivalEditor>().shownIn<NonArrivalView>();
    }
};

// Describes the list of enquiries to the general RequestFactory. The party columns come from
// `gdhead`, which is why that table is in the join beside `gdmrp`.
RequestKind nonArrivalRequests() {
    return {
        .enquiry = nonArrivalEnquiry,
        .caption = "Zahtjevi za informacijama o nepristiglim pošiljkama",
        .appId = transitApplication.appId,
        .sentKinds = {"CC015", "CC013", "CC014", "CC141", "CC007", "CC044"},
        .answerButton =
            Command::pictured("cmdnew141", "new", "Pruži informacije o nepristigloj pošiljci (IE141)").titled("IE141"),
        .join = {gdhead, gdmrp},
        .parties = {GridColumn(gdhead.consignor.name).titled("Pošiljatelj"),
                    GridColumn(gdhead.consignee.name).titled("Primatelj"),
                    GridColumn(gdhead.depcustoffrefnum).titled("Otpremna CI"),
                    GridColumn(gdhead.destcustoffrefnum).titled("Odredišna CI")},
        .statusStyle = transitStatusStyle};
}

} // namespace

void installNonArrivalInformation(Registry& registry) {
    registry.addTables({&gdmrp});
    registry.addFactory<NonArrivalFactory>("ncts.gdmrpfactory");
    // The description is built inside the lambda, thus when a factory is asked for and not during
    // installation.
    registry.addFactory("g2bmsg.factorycc140", [] { return std::make_unique<RequestFactory>(nonArrivalRequests()); });
    registry.addSampleMaker(addSampleNonArrivalInformation);
    registry.addSampleMaker(addSampleEnquiry);
}

} // namespace vestar
