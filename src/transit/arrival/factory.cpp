/*
 * Ties the arrival notification's model, list and editor view together in one factory and
 * registers it with the tables and sample data. What is common to such documents comes from
 * FollowUpFactory.
 */
#include "transit/arrival/factory.h"

#include "framework/component/registry.h"
#include "transit/arrival/editor_view.h"
#include "transit/arrival/list.h"
#include "transit/arrival/model.h"
#include "transit/arrival/samples.h"
#include "transit/follow_up/factory.h"

namespace vestar {
namespace {

struct ArrivalFactory : FollowUpFactory {
    ArrivalFactory() : FollowUpFactory(gdarr) {
        setDocument<ArrivalModel>(arrivalSources());
        listing(tableSource(gdarr)
                    .columns({gdarr.movrefnum, gdarr.arrnotdate, gdarr.prescustoffname, gdarr.desttrader.name})
                    .orderBy({descending(gdarr.arrnotdate)}))
            .controlledBy<ArrivalList>()
            .addCommands({"|", Command("cmdnew044").withStatusTip("Napravi bilješku o istovaru (CC044)")});
        editor().shownIn<ArrivalView>();
    }
};

} // namespace

void installArrivalNotifications(Registry& registry) {
    registry.addTables({&gdarr});
    // Registered as a layout, not as a table: the events have no table of their own but are kept
    // inside the arrival's row, in gdarr.are.
    registry.addLayouts({&gdarrare});
    registry.addFactory<ArrivalFactory>("ncts.gdarrfactory");
    registry.addSampleMaker(addSampleArrivals);
}

} // namespace vestar
