/*
 * Holds the rules for a fulfilment row: its defaults, its number, its creator and its CC423A
 * message. The three row hooks test the source first and leave rows of other tables untouched.
 */
#include "import/fulfilment/model.h"

#include "data/database/counters.h"
#include "framework/context/app.h"
#include "import/fulfilment/tables.h"
#include "import/messages/import_messages.h"
#include "master/office/document_defaults.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"

namespace vestar {

Sources fulfilmentSources() {
    return {tableSource(aisgdmrp).orderBy({descending(aisgdmrp.docrefnum)}).keyOnly()};
}

Record FulfilmentModel::getData(const DataRequest& request) {
    if (request.format != "G2B")
        return Model::getData(request);
    const Record document = cursor(aisgdmrp).row();
    return {{"data", importEnvelope(request.options, [&](XmlWriter& xml) { genCc423a(xml, document); })}};
}

void FulfilmentModel::addDataPrepare(DataSource& source, Record& row) {
    if (!source.is(aisgdmrp))
        return;
    // These are starting values only; a hand-over from a declaration later overwrites the
    // principal's columns.
    row.merge(firmAsTrader(aisgdmrp.principal))
        .merge({{aisgdmrp.representativename, app().user.fullName()},
                {aisgdmrp.docdate, today()},
                {aisgdmrp.docplace, placeOfOffice()}});
}

void FulfilmentModel::numberRow(DataSource& source, Record& row) {
    // A row that already has a number keeps it, so saving again draws nothing from the counter.
    if (!source.is(aisgdmrp) || !isEmpty(row[aisgdmrp.docrefnum]))
        return;
    const QString number = dbDocRefNumGetNextValue("GDAISMRP");
    // Throwing here leaves docrefnum empty, so the next attempt to save asks the counter again.
    if (number.isEmpty())
        throw Error("Dokument nije snimljen: oznaka dokumenta nije dodijeljena jer brojač nije dostupan.");
    row.set(aisgdmrp.docrefnum, number);
}

bool FulfilmentModel::beforeSave(DataSource& source) {
    if (source.is(aisgdmrp))
        stampCreator(source.cursor());
    return true;
}

} // namespace vestar
