#include "transit/non_arrival/factory.h"

#include "framework/component/registry.h"
#include "transit/follow_up/factory.h"
#include "transit/non_arrival/editor.h"
#include "transit/non_arrival/model.h"
#include "transit/non_arrival/samples.h"

namespace vestar {
namespace {

struct NonArrivalFactory : FollowUpFactory {
    NonArrivalFactory() : FollowUpFactory(gdmrp) {
        setDocument<NonArrivalModel>(nonArrivalSources());
        listing(tableSource(gdmrp).orderBy({descending(gdmrp.docrefnum)}).limit(500))
            .columns(
                {gdmrp.docrefnum, gdmrp.docdate, gdmrp.movrefnum, gdmrp.actconsignee.name, gdmrp.prescustoffrefnum});
        editor().controlledBy<NonArrivalEditor>().shownIn<NonArrivalView>();
    }
};

} // namespace

void installNonArrivalInformation(Registry& registry) {
    registry.addTables({&gdmrp});
    registry.addFactory<NonArrivalFactory>("ncts.gdmrpfactory");
    registry.addSampleMaker(addSampleNonArrivalInformation);
}

} // namespace vestar
