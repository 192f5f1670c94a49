/*
 * Sets services below the header, matrix lines and column definitions below a service, and line
 * definitions below their lines as the one item source not marked withoutAdd.
 */
#include "shipments/contracts/sources.h"

#include "shipments/contracts/tables.h"

namespace vestar {

Sources contractSources() {
    return {tableSource(ugo_zagl).orderBy({ugo_zagl.ozn_ugo}),
            itemSource(ugo_sta, ugo_zagl).orderBy({ugo_sta.uq_id}).keyOnly().withoutAdd(),
            itemSource(ugo_val, ugo_sta).keyOnly().withoutAdd().heldForAllMasterRows(),
            itemSource(ugo_row, ugo_val).keyOnly().heldForAllMasterRows(),
            itemSource(ugo_col, ugo_sta).keyOnly().withoutAdd().heldForAllMasterRows()};
}

} // namespace vestar
