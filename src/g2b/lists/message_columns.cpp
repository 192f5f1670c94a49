/*
 * Builds the column list for a grid of customs messages, in the order in which the columns are to
 * stand.
 */
#include "g2b/lists/message_columns.h"

#include "g2b/tables.h"

namespace vestar {

std::vector<GridColumn> documentMessageColumns(bool withPreparation) {
    std::vector<GridColumn> columns{g2bmsg.doctype, GridColumn(g2bmsg.msgname).pixelsWide(222), g2bmsg.locrefnum,
                                    g2bmsg.movrefnum};
    // Added at this point, the two preparation columns stand between movrefnum and docuuid.
    if (withPreparation)
        columns.insert(columns.end(), {g2bmsg.dateofprep, g2bmsg.timeofprep});
    columns.insert(columns.end(), {GridColumn(g2bmsg.docuuid).wide(12), GridColumn(g2bmsg.corid).wide(12),
                                   g2bmsg.rcvtstmp, g2bmsg.crtstamp, g2bmsg.crdevice});
    return columns;
}

} // namespace vestar
