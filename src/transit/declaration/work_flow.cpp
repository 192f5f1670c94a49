/*
 * Describes a declaration to an outside work-flow service and brings back the number of its
 * position there. positionOf() only builds a record from the header and item it is given;
 * reportPosition() passes such a record to an installed client component and turns a missing
 * client, a refused task or a missing number into an Error.
 */
#include "transit/declaration/work_flow.h"

#include "framework/controller/controller.h"
#include "platform/diagnostics/error.h"
#include "transit/declaration/tables.h"

namespace vestar {

Record positionOf(const Record& head, const Record& currentItem) {
    // The goods name comes from the one item passed in, while the mass is the header's total. The
    // deadline is the day after the declaration date: 5 May gives 6 May.
    return {{"lrn", head[gdhead.locrefnum]},
            {"wfmId", head[gdhead.ourrefnum].trimmed()},
            {"wqUserId", head[gdhead.crusr]},
            {"procType", head[gdhead.typeofdecl]},
            {"mrn", head[gdhead.movrefnum]},
            {"mrnDate", head[gdhead.decldate]},
            {"status", head[gdhead.custstatcode].toInt()},
            {"driver", head[gdhead.driver.id]},
            {"regNum", head[gdhead.idtrmcrossbrd]},
            {"partnerFromId", head[gdhead.consignor.id]},
            {"partnerToId", head[gdhead.consignee.id]},
            {"invoiceNum", ""},
            {"netValue", "0.00"},
            {"bruttoValue", head[gdhead.totalgrossmass].toString(3)},
            {"goodsName", currentItem[gditem.goodsdesc]},
            {"customsDest", head[gdhead.destcustoffrefnum]},
            {"deadline", head[gdhead.decldate].addDays(1)},
            {"corID", head[gdhead.cguid]}};
}

QString reportPosition(const Record& position) {
    const ComponentRef recipe{"WFMclient_Zuv", "data", "client_Zuv"};
    if (!recipe.isInstalled())
        throw Error("Klijent sustava radnih tokova nije instaliran.");

    const Component client = recipe.create();
    client->setProperty("testmode", true);
    const bool taken = client->execTask("SETPOSDATA", position);
    // The number is a property of the client, to be read after the task. A task that succeeds but
    // leaves it empty still counts as a failure below.
    const QString number = client->property("wfmid").text();
    if (!taken || number.isEmpty())
        throw Error("Sustav radnih tokova nije vratio broj pozicije.");
    return number;
}

} // namespace vestar
