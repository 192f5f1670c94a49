#include "shipments/shipment/model.h"

#include "data/database/counters.h"
#include "data/database/db.h"
#include "framework/procedures/data_access.h"
#include "master/office/document_defaults.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/sql/conditions.h"
#include "platform/sql/select.h"
#include "shipments/shipment/tables.h"

namespace vestar {

ShipmentModel::ShipmentModel(DataSession& session, const Sources& sources, const ShipmentKind& kind)
    : Model(session, sources), m_kind(kind) {}

const ShipmentKind* shipmentKindOf(const Record& head) {
    for (const ShipmentKind* kind : shipmentKinds) {
        if (head[zbpos_z.item_id] == kind->itemId && head[zbpos_z.oper_id] == kind->operId)
            return kind;
    }
    return nullptr;
}

Record consignmentTotals(const QList<Record>& consignments) {
    Decimal packages, mass, storedPackages, storedMass;
    for (const Record& consignment : consignments) {
        packages += consignment[pojpos_z.brkoleta];
        mass += consignment[pojpos_z.brutto];
        storedPackages += consignment[pojpos_z.sklbrkol];
        storedMass += consignment[pojpos_z.sklbrutto];
    }
    return {{zbpos_z.pristiglo_posiljki, Decimal(consignments.size())},
            {zbpos_z.pristiglo_koleta, packages},
            {zbpos_z.pristiglo_brutto, mass},
            {zbpos_z.sklbrkol, storedPackages},
            {zbpos_z.sklbrutto, storedMass}};
}

void ShipmentModel::addDataPrepare(DataSource& source, Record& row) {
    if (!source.is(zbpos_z))
        return;
    row.set(zbpos_z.item_id, m_kind.itemId)
        .set(zbpos_z.oper_id, m_kind.operId)
        .set(zbpos_z.oper_sign, Decimal(m_kind.operSign))
        .set(zbpos_z.datum_izrade, today())
        .set(zbpos_z.docplace, placeOfOffice());
}

void ShipmentModel::numberRow(DataSource& source, Record& row) {
    const Record& head = source.is(zbpos_z) ? row : cursor(zbpos_z).row();
    const ShipmentKind* kind = shipmentKindOf(head);
    if (source.is(zbpos_z)) {
        m_takenNumber.clear();
        // Without the kind's counter the number stays empty, to be taken by a later save.
        if (isEmpty(row[zbpos_z.zbirpos_id]) && kind) {
            m_takenNumber = dbDocRefNumGetNextValue(kind->counter);
            row.set(zbpos_z.zbirpos_id, m_takenNumber);
        }
    } else if (source.is(pojpos_z) && kind && kind->isSingle()) {
        row.set(pojpos_z.id_pojpos, head[zbpos_z.zbirpos_id]);
    }
}

void ShipmentModel::writeAlong(DataSource& source) {
    const std::optional<Sql> held = holdStoredHeader(source, zbpos_z, pojpos_z);
    if (!held)
        return;
    const Sql& stored = *held;
    const Cursor& head = cursor(zbpos_z);
    const QList<Record> consignments =
        select(pojpos_z)
            .columns({pojpos_z.brkoleta, pojpos_z.brutto, pojpos_z.sklbrkol, pojpos_z.sklbrutto})
            .where(equals(pojpos_z.pcguid, head[zbpos_z.cguid]))
            .rows(db());
    // Totals that follow from the consignments are no operator's change to the header and leave its version alone.
    m_writtenAlong = consignmentTotals(consignments);
    updateRows(db(), zbpos_z, m_writtenAlong, stored);
    // A header's save writes its consignments without numbering them, so a single shipment's takes the header's
    // number here: the one just taken, or the one that the operator typed.
    if (!source.is(zbpos_z))
        return;
    const ShipmentKind* kind = shipmentKindOf(head.row());
    const QString number = m_takenNumber.isEmpty() ? head[zbpos_z.zbirpos_id] : m_takenNumber;
    if (!number.isEmpty() && kind && kind->isSingle())
        updateRows(db(), pojpos_z, {{pojpos_z.id_pojpos, number}}, equals(pojpos_z.pcguid, head[zbpos_z.cguid]));
    m_takenNumber.clear();
}

void ShipmentModel::afterSave(DataSource&, bool succeeded) {
    const Record along = std::exchange(m_writtenAlong, {});
    // The figures that a consignment's save stored are no unsaved change of the shipment on the screen.
    if (succeeded)
        acceptWrittenAlong(zbpos_z, along);
}

bool ShipmentModel::storeStatus(const Record& parameter) {
    const StatusParam status = StatusParam::fromRecord(parameter);
    if (status.key.isEmpty() || !status.value || !dataRead(zbpos_z, status.key) || !cursor(zbpos_z).hasRow())
        return false;
    if (zbpos_z.statusColumn(status.name) != &zbpos_z.logstatcode)
        return true;
    return writeStatusOfRows(*this, status, zbpos_z.logstatcode, pojpos_z.logstatcode);
}

} // namespace vestar
