#include "transit/non_arrival/samples.h"

#include "master/office/document_defaults.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "transit/non_arrival/model.h"
#include "transit/non_arrival/tables.h"

namespace vestar {

void addSampleNonArrivalInformation() {
    const QString office = "HR070173";
    const Trader& consignee = gdmrp.actconsignee;

    DataSession session;
    NonArrivalModel model(session, nonArrivalSources());
    model.dataAdd();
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
    if (!model.dataSave())
        throw Error(model.lastError());
}

} // namespace vestar
