#include "shipments/shipment/editor.h"

#include "data/texts/party_text.h"
#include "shipments/shipment/editor_view.h"
#include "shipments/shipment/kinds.h"
#include "shipments/shipment/model.h"

namespace vestar {
namespace {

/// The whole register row of a partner, or nothing for a field that was emptied.
QString partyText(const Record& partner) {
    return partner.isEmpty() ? QString() : objectToNad(partner);
}

} // namespace

ShipmentView& ShipmentEditor::form() const {
    return viewAs<ShipmentView>();
}

Cursor& ShipmentEditor::head() const {
    return cursor(zbpos_z);
}

Cursor& ShipmentEditor::consignment() const {
    return cursor(pojpos_z);
}

void ShipmentEditor::itemsChanged(const SourceRef& items) {
    if (!items.is(pojpos_z))
        return;
    // What the operator sees, deleted consignments left out; the model stores the same sums with every save.
    const quint64 before = head().revision();
    head().assign(consignmentTotals(model().dataSource(pojpos_z).rowsThatCount()));
    if (head().revision() != before)
        setUpdatedStatus(true, this);
}

void ShipmentEditor::processNote(Note& note) {
    if (note.kind != Note::UpdateRuledObjects)
        return;
    ShipmentView& view = form();
    ConsignmentForm& items = view.consignment;
    const Record& row = note.data;
    // The partners whose row is only written down as a party text.
    const std::tuple<const Node*, Cursor*, const Memo*> parties[] = {
        {&view.borderForwarder, &head(), &zbpos_z.grsped_tx},
        {&view.carrier, &head(), &zbpos_z.prev_tx},
        {&items.user, &consignment(), &pojpos_z.tx_koris},
        {&items.forwarder, &consignment(), &pojpos_z.tx_otpr},
        {&items.sender, &consignment(), &pojpos_z.tx_posilj}};
    for (const auto& [field, target, text] : parties) {
        if (note.sender == field) {
            target->set(text->name, partyText(row));
            return;
        }
    }
    if (note.sender == &view.partner)
        takePartner(row);
    else if (note.sender == &items.importer)
        takeImporter(row);
    else if (note.sender == &items.mass)
        copyArrived(items.mass, items.massToUnload);
    else if (note.sender == &items.packages)
        copyArrived(items.packages, items.packagesToUnload);
}

void ShipmentEditor::takePartner(const Record& partner) {
    // The partner's position starts with the partner's code; what follows it is the operator's.
    const QString code = head()[zbpos_z.inosped_id].left(4).leftJustified(4, u' ');
    const QString position = head()[zbpos_z.inosped_pozicija];
    if (position.left(4).leftJustified(4, u' ') != code)
        form().partnerPosition.setValue(code + position.mid(4));
    head().set(zbpos_z.inosped_tx.name, partyText(partner));
}

void ShipmentEditor::takeImporter(const Record& importer) {
    ConsignmentForm& items = form().consignment;
    const Value id = consignment().value(pojpos_z.id_uvoz.name);
    if (items.user.value() != id)
        items.user.setValue(id);
    // An importer that was emptied names no forwarder, and leaves the one typed.
    if (importer.has(pojpos_z.id_otpr.name))
        items.forwarder.setValue(importer.at(pojpos_z.id_otpr.name));
    consignment().set(pojpos_z.tx_uvoz.name, partyText(importer));
}

void ShipmentEditor::copyArrived(const Field& arrived, Field& toUnload) {
    const Value value = arrived.value();
    if (toUnload.value() != value)
        toUnload.setValue(value);
}

void ShipmentEditor::afterSave(const SourceRef& source, bool succeeded) {
    DocumentController::afterSave(source, succeeded);
    const ShipmentKind* kind = shipmentKindOf(head().row());
    if (!succeeded || !source.is(zbpos_z) || !kind || !kind->isSingle() || !consignment().hasRow())
        return;
    // The save gave the consignment its header's number in the database alone.
    Record stored = consignment().row();
    stored.set(pojpos_z.id_pojpos, head()[zbpos_z.zbirpos_id]);
    consignment().accept(consignment().recno(), stored);
}

bool ShipmentEditor::keyPress(QKeyCombination key) {
    // In a consignment's values or charges, Esc drops what was typed into the cell, and never leaves the shipment.
    const DataSource* active = model().findDataSource(activeAlias());
    if (key == QKeyCombination(Qt::Key_Escape) && active && active->embedded())
        return true;
    return DocumentController::keyPress(key);
}

bool ShipmentEditor::beforeSave(const SourceRef& source) {
    // A single shipment's consignment is saved with its header, whose figures are its own.
    const ShipmentKind* kind = shipmentKindOf(head().row());
    if (source.is(zbpos_z) && kind && kind->isSingle())
        head().assign(consignmentTotals(model().dataSource(pojpos_z).rowsThatCount()));
    return DocumentController::beforeSave(source);
}

} // namespace vestar
