#pragma once

#include "data/database/db.h"
#include "platform/cursor/cursor_xml.h"
#include "shipments/shipment/model.h"
#include "shipments/shipment/sources.h"
#include "shipments/shipment/tables.h"
#include "support/office.h"

namespace vestar {

/// A work area with a shipment model of a consolidated receipt.
struct Shipments : testing::Test {
    Office office;
    DataSession session;
    ShipmentModel model{session, shipmentSources(), consolidatedReceipt};
    Cursor& head = model.cursor(zbpos_z);
    Cursor& consignments = model.cursor(pojpos_z);

    static Record stored(const Record& key) {
        return select(zbpos_z).where(equals(zbpos_z.cguid, key[zbpos_z.cguid])).first(db()).value();
    }
    static QList<Record> consignmentsOf(const Record& header) {
        return select(pojpos_z)
            .where(equals(pojpos_z.pcguid, header[zbpos_z.cguid]))
            .orderBy(pojpos_z.uq_id)
            .rows(db());
    }
    /// The consignment being entered gets these arrived figures, copied to those to unload as its editor does.
    void arrived(int packages, const Decimal& mass) {
        consignments.set(pojpos_z.brkoleta, Decimal(packages));
        consignments.set(pojpos_z.brutto, mass);
        consignments.set(pojpos_z.sklbrkol, Decimal(packages));
        consignments.set(pojpos_z.sklbrutto, mass);
    }
};

} // namespace vestar
