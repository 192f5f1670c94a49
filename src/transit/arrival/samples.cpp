/*
 * Stores two sample arrivals through the real model, so that they are built and saved as ordinary
 * documents are. One is plain; the other fills in the incident, seals and transhipment.
 */
#include "transit/arrival/samples.h"

#include "platform/diagnostics/error.h"
#include "transit/arrival/model.h"
#include "transit/arrival/tables.h"

namespace vestar {
namespace {

void store(const Record& values, const QList<Record>& events = {}) {
    // Declared before the model that uses it, and so destroyed after it.
    DataSession session;
    ArrivalModel model(session, arrivalSources());
    // The new row must exist before values are assigned. These then go on top of its defaults,
    // which is why the first sample has to switch simprocflg off and the second need not mention
    // it.
    model.dataAdd();
    model.cursor().assign(values);
    for (const Record& event : events)
        model.cursor(gdarrare).append(event);
    model.dataSaveOrThrow();
}

} // namespace

void addSampleArrivals() {
    // It has no events, so its message ends after the office of presentation.
    store({{gdarr.movrefnum, "26RS02109110008412"},
           {gdarr.arrnotdate, QDate(2026, 2, 27)},
           {gdarr.simprocflg, false},
           {gdarr.arragrloccode, "ZG-TERMINAL-2"},
           {gdarr.arragrlocgoods, "Robni terminal Žitnjak, rampa 4"}});

    // Customs answered this one with the sample permission to unload and the release of its goods.
    const QDate onTheWay{2026, 3, 8};
    // The single event at the end is essential: without it writeEnRouteEvent() would leave out the
    // incident, seals and transhipment. Both endorsements are dated 8 March, the day before the
    // arrival.
    store({{gdarr.movrefnum, "26BA01010110003776"},
           {gdarr.arrnotdate, QDate(2026, 3, 9)},
           {gdarr.arrauthlocgoodscode, "HR-ACE-0417-01"},
           {gdarr.incflg, true},
           {gdarr.incinfo, "Kvar vučnog vozila na autocesti A3. Roba je pretovarena pod carinskim nadzorom."},
           {gdarr.incendordate, onTheWay},
           {gdarr.incendorplace, "Slavonski Brod"},
           {gdarr.incendorctycode, "HR"},
           {gdarr.incendorauth, "Carinski ured Slavonski Brod"},
           {gdarr.sealsnum, 2},
           {gdarr.sealsid, "HR0048211;HR0048212"},
           {gdarr.trshidtrmnew, "SB482KL/SB119MN"},
           {gdarr.trshnattrmnew, "HR"},
           {gdarr.trshendordate, onTheWay},
           {gdarr.trshendorplace, "Slavonski Brod"},
           {gdarr.trshendorctycode, "HR"},
           {gdarr.trshendorauth, "Carinski ured Slavonski Brod"}},
          {{{gdarrare.arectycode, "HR"}, {gdarrare.areplace, "Odmorište Marsonija, A3"}}});
}

} // namespace vestar
