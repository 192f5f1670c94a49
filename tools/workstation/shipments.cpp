/*
 * Stores, changes and deletes shipments made of consignments, each given a charge. The
 * consignments and charges are edited on their own cursors of one model, and a single save writes
 * them together.
 */
#include "workstation/shipments.h"

#include "shipments/shipment/kinds.h"
#include "shipments/shipment/sources.h"
#include "shipments/shipment/tables.h"

namespace vestar {

ShipmentClerk::ShipmentClerk() : ModelClerk(shipmentSources(), consolidatedReceipt) {}

QString ShipmentClerk::declare(int items) {
    m_model.dataAdd(); // with its first consignment
    Cursor& consignments = m_model.cursor(pojpos_z);
    Cursor& charges = m_model.cursor(pojpos_zobracun);
    for (int made = 0; made < items; ++made) {
        // For 3 items two are added, as the first exists already; for 0 items that first one
        // stays, unfilled.
        if (made > 0)
            m_model.dataAdd(pojpos_z);
        consignments.assign({{pojpos_z.brkoleta, 2_d},
                             {pojpos_z.brutto, 12.5_d},
                             {pojpos_z.sklbrkol, 2_d},
                             {pojpos_z.sklbrutto, 12.5_d}});
        charges.first();
        charges.assign({{pojpos_zobracun.sifra, QString("13")}, {pojpos_zobracun.iznbp, 40_d}});
    }
    save(m_model);
    return m_model.cursor()[zbpos_z.zbirpos_id];
}

void ShipmentClerk::reweigh() {
    // Two fields change per consignment, so raiseMasses(), which takes a single one, does not
    // serve.
    m_model.cursor(pojpos_z).updateAll([](Record& consignment) {
        consignment.set(pojpos_z.brutto, consignment[pojpos_z.brutto] + 1);
        // Copies the mass just raised, so 12.5 becomes 13.5 in both; set before the line above, it
        // would stay one behind.
        consignment.set(pojpos_z.sklbrutto, consignment[pojpos_z.brutto]);
    });
    save(m_model);
}

void ShipmentClerk::remove() {
    removeCurrent(m_model, zbpos_z);
}

} // namespace vestar
