/*
 * Keeps the last reported position of each document in `wfmpos` and hands back the number of its
 * row. The task handler passes its parameter to `keepPosition`, which updates the document's row
 * or inserts one, and the result goes into `wfmid` as text.
 */
#include "outside/work_flow/client.h"

#include "data/database/db.h"
#include "data/texts/ini_text.h"
#include "framework/component/factory.h"
#include "framework/component/registry.h"
#include "platform/values/guid.h"

namespace vestar {

const WfmPos wfmpos;

namespace {

qint64 keepPosition(const Record& position, bool testMode) {
    const QString document = position.at("corID").text();
    Record row{{wfmpos.corid, document}, {wfmpos.testmode, testMode}, {wfmpos.posdata, objToIni(position)}};

    // Ordering by `uq_id` makes repeated reports settle on the same row, the oldest, should a
    // document have several.
    const auto earlier = select(wfmpos).where(equals(wfmpos.corid, document)).orderBy(wfmpos.uq_id).first(db());
    // Only a new row gets a `cguid`; an update leaves the existing one as it is.
    if (!earlier)
        return insertRow(db(), wfmpos, row.set(wfmpos.cguid, getGuid()));
    updateRows(db(), wfmpos, row, equals(wfmpos.uq_id, (*earlier)[wfmpos.uq_id]));
    return (*earlier)[wfmpos.uq_id];
}

struct Client : Controller {
    Client() {
        onTask("SETPOSDATA", [this](const Task& task) {
            setProperty("wfmid", QString::number(keepPosition(task.parameter, property("testmode").logical())));
        });
    }
};

struct ClientFactory : Factory {
    ClientFactory() { addComponent("data").controlledBy<Client>(); }
};

} // namespace

void installWorkFlowClient(Registry& registry) {
    registry.addTables({&wfmpos});
    registry.addFactory<ClientFactory>("WFMclient_Zuv.client_Zuv");
}

} // namespace vestar
