/*
 * Supplies the rules of a non-arrival answer: which rows are loaded, what a new one starts with,
 * how it is numbered and what message it becomes.
 */
#include "transit/non_arrival/model.h"

#include "data/database/counters.h"
#include "framework/context/app.h"
#include "master/office/document_defaults.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "transit/non_arrival/message.h"
#include "transit/non_arrival/tables.h"

namespace vestar {
namespace {

QString newNumber() {
    const QString number = dbDocRefNumGetNextValue("GDMRP");
    // Throwing here stops the save, so a row is not stored without a number when the counter gives
    // none.
    if (number.isEmpty())
        throw Error("Oznaka dokumenta nije dodijeljena jer brojač nije dostupan.");
    return number;
}

} // namespace

Sources nonArrivalSources() {
    return {tableSource(gdmrp).orderBy({descending(gdmrp.docrefnum)}).keyOnly()};
}

void NonArrivalModel::addDataPrepare(DataSource&, Record& row) {
    row.merge(firmAsTrader(gdmrp.principal))
        .merge({{gdmrp.representativename, app().user.fullName()},
                {gdmrp.infoonpaper, true},
                {gdmrp.docdate, today()},
                {gdmrp.docplace, placeOfOffice()}});
}

void NonArrivalModel::numberRow(DataSource&, Record& row) {
    // A number already present is kept, so saving again neither changes it nor uses up another.
    if (isEmpty(row[gdmrp.docrefnum]))
        row.set(gdmrp.docrefnum, newNumber());
}

void NonArrivalModel::writeMessage(XmlWriter& xml) const {
    // The message is made from the row on which the cursor stands.
    genCc141a(xml, cursor().row());
}

} // namespace vestar
