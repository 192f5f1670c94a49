/*
 * Supplies the columns for the two grids of the declaration list, the declarations and the
 * messages under them. Each call builds the columns anew, so the company setting read on the way
 * counts as it is at that moment.
 */
#include "transit/declaration/list_columns.h"

#include "framework/context/app.h"
#include "g2b/lists/message_columns.h"
#include "g2b/lists/status_style.h"
#include "transit/declaration/tables.h"

namespace vestar {
namespace {

// The mark is no column of the table: the grid calls this with a row and gets the mark worked out
// from its financial status code.
Value financialMark(const Record& head) {
    return financialStatusMark(head[gdhead.finstatcode]);
}

} // namespace

std::vector<GridColumn> declarationColumns() {
    std::vector<GridColumn> columns{gdhead.locrefnum,
                                    gdhead.movrefnum,
                                    GridColumn(gdhead.consignor.name).wide(14),
                                    GridColumn(gdhead.consignee.name).wide(14),
                                    GridColumn(gdhead.depcustoffrefnum).titled("Otpr. CI"),
                                    GridColumn(gdhead.destcustoffrefnum).titled("Odr. CI"),
                                    gdhead.decldate,
                                    GridColumn::computed("finmark", "R/P", financialMark),
                                    gdhead.idtrmcrossbrd,
                                    GridColumn(gdhead.carrier.name).wide(11),
                                    GridColumn(gdhead.driver.name).wide(10),
                                    gdhead.custstatcode,
                                    gdhead.typeofdecl};
    // The model fills this column with the number that the work flow answers, so it is shown only
    // to companies that use the work flow.
    if (app().company.useswfm)
        columns.emplace_back(gdhead.ourrefnum);
    return columns;
}

std::vector<GridColumn> declarationMessageColumns() {
    return documentMessageColumns(true);
}

} // namespace vestar
