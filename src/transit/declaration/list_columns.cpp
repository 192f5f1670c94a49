#include "transit/declaration/list_columns.h"

#include "framework/context/app.h"
#include "g2b/tables.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

/// "R" (račun) for an invoiced declaration, "P" (potvrda) for one with a receipt.
Value financialMark(const Record& head) {
    const QString initial = head[gdhead.finstatcode].left(1);
    return initial.toLower() == "i" ? "R" : initial.toLower() == "r" ? "P" : initial;
}

} // namespace

std::vector<GridColumn> declarationColumns() {
    std::vector<GridColumn> columns{gdhead.locrefnum,        gdhead.movrefnum,
                                    gdhead.consignor.name,   gdhead.consignee.name,
                                    gdhead.depcustoffrefnum, gdhead.destcustoffrefnum,
                                    gdhead.decldate,         GridColumn::computed("finmark", "R/P", financialMark),
                                    gdhead.idtrmcrossbrd,    gdhead.carrier.name,
                                    gdhead.driver.name,      gdhead.custstatcode,
                                    gdhead.typeofdecl};
    if (app().company.useswfm)
        columns.emplace_back(gdhead.ourrefnum);
    return columns;
}

std::vector<GridColumn> declarationMessageColumns() {
    return {g2bmsg.doctype,    GridColumn(g2bmsg.msgname).wide(30),
            g2bmsg.locrefnum,  g2bmsg.movrefnum,
            g2bmsg.dateofprep, g2bmsg.timeofprep,
            g2bmsg.docuuid,    g2bmsg.corid,
            g2bmsg.rcvtstmp,   g2bmsg.crtstamp,
            g2bmsg.crdevice};
}

} // namespace vestar
