#pragma once

#include "data/model/model.h"
#include "shipments/shipment/kinds.h"

namespace vestar {

/// A shipment over shipmentSources(): a new header's kind and defaults, its number from the kind's counter, the
/// header's sums of its stored consignments, and the logistic status.
class ShipmentModel : public Model {
public:
    /// `kind` is that of the headers that this model adds; a stored header keeps its own.
    ShipmentModel(DataSession& session, const Sources& sources, const ShipmentKind& kind);

protected:
    /// "LOGSTAT" with scope Head sets the header and all its stored consignments, with scope Item the one consignment
    /// of `itemKey` among them (writeStatusOfRows()). Any other name or scope writes nothing. False when the key finds
    /// no header; it throws, with why, when the item key names none of its consignments or the write fails.
    bool storeStatus(const Record& parameter) override;
    void addDataPrepare(DataSource& source, Record& row) override;
    /// A header without a number takes the next of its kind's counter; the consignment of a single shipment takes
    /// its header's number.
    void numberRow(DataSource& source, Record& row) override;
    /// Every save of the header or of a consignment makes the stored header's arrived and warehouse figures the
    /// sums of its stored consignments, in the save's transaction.
    void writeAlong(DataSource& source) override;
    /// The figures so stored are no unsaved change of the header on the screen.
    void afterSave(DataSource& source, bool succeeded) override;

private:
    const ShipmentKind& m_kind;
    QString m_takenNumber; ///< by the header in the save under way
    Record m_writtenAlong; ///< what writeAlong() stored in the header
};

/// The model of the components of the module of `shipmentKinds[kind]`.
template <int kind>
class KindModel : public ShipmentModel {
public:
    KindModel(DataSession& session, const Sources& sources) : ShipmentModel(session, sources, *shipmentKinds[kind]) {}
};

/// The kind of a stored header; null for a pair of `item_id` and `oper_id` that no kind has.
const ShipmentKind* shipmentKindOf(const Record& head);

/// `pristiglo_posiljki`, `pristiglo_koleta`, `pristiglo_brutto`, `sklbrkol` and `sklbrutto` of a header with these
/// consignments.
Record consignmentTotals(const QList<Record>& consignments);

} // namespace vestar
