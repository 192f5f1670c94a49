/*
 * Connects unloading remarks to the application. One factory brings together their model, editor,
 * window, printer and list, and the install function registers it with the tables, layouts and
 * sample maker that go with it.
 */
#include "transit/unloading/factory.h"

#include "framework/component/registry.h"
#include "transit/follow_up/factory.h"
#include "transit/unloading/editor.h"
#include "transit/unloading/editor_view.h"
#include "transit/unloading/model.h"
#include "transit/unloading/printer.h"
#include "transit/unloading/samples.h"

namespace vestar {
namespace {

Source newestRemarks() {
    // The masses, counts and vehicle in the list are those found at unloading, not the declared
    // ones.
    const UnloadedConsignment& found = gdunlhead.found;
    // The limit works on the sorted rows, so the 500 latest unloading dates remain; within one day
    // the higher MRN comes first.
    return tableSource(gdunlhead)
        .columns({gdunlhead.unldate, gdunlhead.movrefnum, found.totalgrossmass, found.totalnumitems,
                  found.totalnumpackages, gdunlhead.desttrader.name, gdunlhead.sealsok, gdunlhead.unlcpl,
                  gdunlhead.conform, found.idtrmdep, found.nattrmdep, gdunlhead.prescustoffrefnum})
        .orderBy({descending(gdunlhead.unldate), descending(gdunlhead.movrefnum)})
        .limit(500);
}

struct UnloadingFactory : FollowUpFactory {
    UnloadingFactory() : FollowUpFactory(gdunlhead) {
        setDocument<UnloadingModel>(unloadingSources());
        listing(newestRemarks());
        editor().controlledBy<UnloadingEditor>().shownIn<UnloadingView>();
        printer().controlledBy<UnloadingPrinter>();
    }
};

} // namespace

void installUnloadingRemarks(Registry& registry) {
    registry.addTables({&gdunlhead, &gdunlitem});
    registry.addLayouts({&gdunlheadresofctl, &gdunlitemresofctl, &gdunlitemproddoccert, &gdunlitemdeclproddoccert,
                         &gdunlitempackages, &gdunlitemdeclpackages});
    registry.addFactory<UnloadingFactory>("ncts.gdunlfactory");
    registry.addSampleMaker(addSampleUnloadingRemarks);
}

} // namespace vestar
