/*
 * Builds the column sets of two grids: the import declarations and the messages beneath them. The
 * declaration columns are fields of `aisgdhead`, some with a shorter title or a set width, and one
 * mark computed from the row. The message columns are taken ready-made from
 * documentMessageColumns().
 */
#include "import/list_columns.h"

#include "framework/context/app.h"
#include "g2b/lists/message_columns.h"
#include "g2b/lists/status_style.h"
#include "import/declaration/tables.h"

namespace vestar {

std::vector<GridColumn> importDeclarationColumns() {
    const auto& h = aisgdhead;
    std::vector<GridColumn> columns;
    if (app().testMode)
        columns.emplace_back(h.ourrefnum);
    // Appended after `columns`, which may already hold the test-mode column, so the order here is
    // the order in the grid, at most shifted by one.
    const std::vector<GridColumn> always{
        h.locrefnum,
        GridColumn(h.comrefnum).titled("Kom. broj").wide(12),
        h.movrefnum,
        GridColumn(h.exporter.name).titled("Pošiljatelj").wide(16),
        GridColumn(h.consignee.name).titled("Primatelj").wide(16),
        h.impcustoffrefnum,
        h.entcustoffrefnum,
        h.decldate,
        GridColumn(h.reqproc).titled("Post."),
        GridColumn(h.prevproc).titled("Preth."),
        GridColumn(h.comnatproc).titled("Dod."),
        GridColumn::computed("finmark", "R/P",
                             [](const Record& head) { return financialStatusMark(head[aisgdhead.finstatcode]); }),
        GridColumn(h.idtrmdest).titled("Vozilo").wide(12),
        h.custstatcode,
        h.totalgrossmass,
        GridColumn(h.totalgoodsvalue).titled("Vrijednost"),
        h.totalnumitems,
        h.totalnumpackages,
    };
    columns.insert(columns.end(), always.begin(), always.end());
    return columns;
}

std::vector<GridColumn> importMessageColumns() {
    return documentMessageColumns(false);
}

} // namespace vestar
