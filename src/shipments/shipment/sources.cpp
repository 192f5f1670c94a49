/*
 * Describes which tables a shipment is read from and stored to, once for editing and once for the
 * list. Both start from headers(), so they share one order.
 */
#include "shipments/shipment/sources.h"

#include "platform/sql/conditions.h"
#include "shipments/shipment/kinds.h"
#include "shipments/shipment/tables.h"

namespace vestar {
namespace {

constexpr int blankRows = 10;

// The number settles the order among headers of the same date; across kinds it may repeat.
Source headers() {
    return tableSource(zbpos_z).orderBy({descending(zbpos_z.datum_izrade), descending(zbpos_z.zbirpos_id)});
}

} // namespace

Sources shipmentSources(const ShipmentKind* kind) {
    Source consignments = itemSource(pojpos_z, zbpos_z).orderBy({pojpos_z.uq_id}).keyOnly().collection("Items");
    // A new consolidated shipment comes with its first consignment ready for entry, which counts as arrived only
    // once something is entered in it.
    if (kind && !kind->isSingle())
        consignments.offeredOnAdd();
    return {
        headers().keyOnly(),
        consignments,
        embeddedSource(pojpos_zfakvripos, pojpos_z.fakvripos, blankRows, filled(pojpos_zfakvripos.cid_val)),
        embeddedSource(pojpos_zobracun, pojpos_z.obracun, blankRows, filled(pojpos_zobracun.sifra)),
    };
}

// The order from headers() decides which 500 rows the limit keeps. The kind adds both a column and
// a condition on its two identifying columns, since neither alone tells receipt from dispatch and
// single from consolidated.
Sources shipmentListSources(const ShipmentKind* kind) {
    QList<Term> shown{zbpos_z.zbirpos_id,   zbpos_z.datum_izrade, zbpos_z.pozicija,          zbpos_z.inosped_id,
                      zbpos_z.ci_pr_kontbr, zbpos_z.ci_pr_datum,  zbpos_z.prijavljeno_brutto};
    Source list = headers().limit(500).readOnly().noLock();
    if (kind) {
        shown.append(zbpos_z.logstatcode);
        list.where(equals(zbpos_z.item_id, kind->itemId) && equals(zbpos_z.oper_id, kind->operId));
    }
    return {list.columns(shown)};
}

} // namespace vestar
