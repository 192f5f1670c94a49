/*
 * Supplies the arrival document's data sources, the first values of a new arrival and its message.
 */
#include "transit/arrival/model.h"

#include "framework/context/app.h"
#include "master/office/document_defaults.h"
#include "platform/environment/clock.h"
#include "transit/arrival/message.h"
#include "transit/arrival/tables.h"

namespace vestar {

Sources arrivalSources() {
    constexpr int blankEvents = 10;
    // The events are embedded in the arrival's are column, so they are loaded and saved with its
    // row.
    return {tableSource(gdarr).orderBy({descending(gdarr.arrnotdate)}).keyOnly(),
            embeddedSource(gdarrare, gdarr.are, blankEvents, filled(gdarrare.arectycode))};
}

void ArrivalModel::addDataPrepare(DataSource& source, Record& row) {
    // The defaults below belong to the arrival; a new event row gets none.
    if (!source.is(gdarr))
        return;
    // Trimmed once here, so that the stored number and the look-up of the name use the same code.
    const QString office = app().ou.declcustoffrefnum.trimmed();
    row.merge(firmAsTrader(gdarr.desttrader))
        .merge({{gdarr.simprocflg, true},
                {gdarr.prescustoffrefnum, office},
                {gdarr.prescustoffname, customsOfficeName(office)},
                {gdarr.arrnotdate, today()},
                {gdarr.arrnotplace, placeOfOffice()}});
}

void ArrivalModel::writeMessage(XmlWriter& xml) const {
    genCc007a(xml, cursor(gdarr).row());
}

} // namespace vestar
