/*
 * Lists consignments across all kinds of shipment, opens or prints the shipment that a chosen one
 * belongs to, and keeps the header right when one is deleted. The list's keys name consignments
 * while the editor and printer work on headers, so `OverviewModel::headerKey()` translates the key
 * and, through a shared value, narrows the model's consignments to the chosen one. It must
 * therefore run before the header is read. `ConsignmentModel` notes the header before a delete and
 * settles its totals or its removal within the delete.
 */
#include "shipments/shipment/overview.h"

#include "app/factory/component_plan.h"
#include "data/database/db.h"
#include "framework/messages/messages.h"
#include "platform/diagnostics/error.h"
#include "platform/sql/conditions.h"
#include "platform/sql/select.h"
#include "shipments/shipment/kinds.h"
#include "shipments/shipment/list.h"
#include "shipments/shipment/model.h"
#include "shipments/shipment/tables.h"

namespace vestar {

// The left join keeps a consignment whose header is absent; its header columns are then empty. The
// limit applies after the sorting, so the 500 rows are those of the latest shipments.
Sources consignmentOverviewSources() {
    return {
        tableSource(pojpos_z)
            .columns({pojpos_z.id_pojpos, pojpos_z.id_uvoz, pojpos_z.brkoleta, pojpos_z.brutto, pojpos_z.opirobe,
                      pojpos_z.adr, pojpos_z.logstatcode, zbpos_z.datum_izrade, zbpos_z.pozicija, zbpos_z.inosped_id,
                      zbpos_z.ci_pr_kontbr, zbpos_z.ci_pr_datum, zbpos_z.prijavljeno_brutto, zbpos_z.zbirpos_id})
            // By `uq_id` alone, as the consignment names its header.
            .leftJoin(zbpos_z, equals(zbpos_z.uq_id, pojpos_z.puq_id))
            // The shipment entered last first among those of a day, each with its consignments together.
            .orderBy({descending(zbpos_z.datum_izrade), descending(zbpos_z.uq_id), pojpos_z.uq_id})
            .limit(500)
            .readOnly()
            .noLock()};
}

// Values and charges are embedded sources, held in the consignment's own columns `fakvripos` and
// `obracun`, so they travel with its row.
Sources consignmentSources() {
    constexpr int blankRows = 10;
    return {
        tableSource(pojpos_z).keyOnly(),
        embeddedSource(pojpos_zfakvripos, pojpos_z.fakvripos, blankRows, filled(pojpos_zfakvripos.cid_val)),
        embeddedSource(pojpos_zobracun, pojpos_z.obracun, blankRows, filled(pojpos_zobracun.sifra)),
    };
}

// Rows of all kinds are mixed here, so the print forms are fixed; they are the two that
// `shipmentPrintForms()` gives a single receipt.
void planConsignmentOverview(ComponentPlan& list) {
    list.from(consignmentOverviewSources())
        .columns(
            {pojpos_z.id_pojpos, pojpos_z.id_uvoz, pojpos_z.brkoleta, pojpos_z.brutto, pojpos_z.opirobe, pojpos_z.adr})
        .rowStyle([](const Record& consignment) { return logisticStatusStyle(consignment[pojpos_z.logstatcode]); })
        .commands({"cmdnew", "cmdedit", "|", "cmddelete", "|", "cmdfind", "|", "cmdprint", "|", "cmdreload"})
        .prints({{"ZBIROBAVPRIS"}, {"ZBIRPTVDOK"}});
}

namespace {

// Changes its own copy of the sources. The filter captures the shared pointer, not the value, so
// it follows whichever consignment `headerKey()` set last: of a header's three consignments just
// that one is read.
Sources holdingOne(Sources sources, const std::shared_ptr<Value>& consignment) {
    for (Source& source : sources) {
        if (source.layout == &pojpos_z) {
            source.ruleFilter([consignment](const Record& head) {
                return equals(pojpos_z.pcguid, head[zbpos_z.cguid]) && equals(pojpos_z.uq_id, *consignment);
            });
        }
    }
    return sources;
}

} // namespace

// Creates the shared value first, because both the base's filters and `m_consignment` need the
// same one.
OverviewModel::OverviewModel(DataSession& session, const Sources& sources)
    : OverviewModel(session, sources, std::make_shared<Value>()) {}

// The base is initialised before the member, so the filters have taken their copies of the pointer
// by the time it is moved. The kind `singleReceipt` matters only for headers that this model adds;
// a stored one is recognised by its own columns.
OverviewModel::OverviewModel(DataSession& session, const Sources& sources, std::shared_ptr<Value> consignment)
    : ShipmentModel(session, holdingOne(sources, consignment), singleReceipt), m_consignment(std::move(consignment)) {}

// Sets the filter's consignment even when no header is found. A consignment with `uq_id` 57 and
// `puq_id` 12 yields the key 12; an unknown consignment, or one without `puq_id`, yields an empty
// key.
Record OverviewModel::headerKey(const Record& consignmentKey) {
    *m_consignment = consignmentKey.value(pojpos_z.uq_id.name);
    const QList<Record> found =
        select(pojpos_z).columns({pojpos_z.puq_id}).where(equals(pojpos_z.uq_id, *m_consignment)).rows(db());
    if (found.isEmpty() || isEmpty(found.first()[pojpos_z.puq_id]))
        return {};
    return {{zbpos_z.uq_id.name, found.first()[pojpos_z.puq_id]}};
}

bool OverviewEditor::editForm(const SourceRef& source, const Record& key) {
    // An editor with unsaved changes reads nothing and keeps the consignment that it holds.
    if (key.isEmpty() || isUpdated())
        return ShipmentEditor::editForm(source, key);
    // Must stay behind the test above: it moves the filter to another consignment, which would no
    // longer match the one being edited. The cast requires that this editor runs on an
    // `OverviewModel`.
    const Record header = static_cast<OverviewModel&>(model()).headerKey(key);
    if (header.isEmpty()) {
        messageBox2("Pošiljka nema zaglavlje, pa se ne može otvoriti.", mb::stop);
        return false;
    }
    // Read before the caption is set, since the kind comes from the header that the cursor then
    // holds.
    const bool read = ShipmentEditor::editForm(source, header);
    // Titled as the list of its kind titles it, so that its tab is not taken for the overview's.
    if (const ShipmentKind* kind = cursor().hasRow() ? shipmentKindOf(cursor().row()) : nullptr)
        setCaption(kind->caption);
    return read;
}

// Swaps the consignment's key for its header's before the base prepares the print. A job without a
// key passes unchanged, and a key without a header ends the print with an error.
void OverviewPrinter::beforePrint(PrintJob& job) {
    if (!job.objId.isEmpty()) {
        job.objId = static_cast<OverviewModel&>(model()).headerKey(job.objId);
        if (job.objId.isEmpty())
            throw Error("Dokument za ispis nije pronađen.");
    }
    ShipmentPrinter::beforePrint(job);
}

bool ConsignmentModel::beforeDelete(DataSource& source, const Record& key) {
    // Cleared first, so that a header noted for an earlier delete cannot be used for this one.
    m_header = Value();
    if (!source.is(pojpos_z) || !key.has(pojpos_z.uq_id.name))
        return true;
    // Read now because the consignment's row, the only link to its header, is gone when
    // `deleteAlong()` runs. The method never refuses a delete.
    const QList<Record> found = select(pojpos_z)
                                    .columns({pojpos_z.pcguid})
                                    .where(equals(pojpos_z.uq_id, key.at(pojpos_z.uq_id.name)))
                                    .rows(db());
    if (!found.isEmpty())
        m_header = found.first()[pojpos_z.pcguid];
    return true;
}

// In the delete's own transaction, so that a header never keeps the totals of a consignment that is gone.
void ConsignmentModel::deleteAlong(DataSource& source) {
    Model::deleteAlong(source);
    if (!source.is(pojpos_z) || isEmpty(m_header))
        return;
    const Sql header = equals(zbpos_z.cguid, m_header);
    // Locks the header before the consignments are summed, so that simultaneous deletes under one
    // header take turns and the last one stores the right sums. Zero rows means that there is no
    // header to update.
    if (lockRows(db(), zbpos_z, header) == 0)
        return;
    // The deleted consignment is no longer among these. Of three with 10, 15 and 5 packages,
    // deleting the last leaves a count of 2 and 25 packages.
    const QList<Record> consignments =
        select(pojpos_z)
            .columns({pojpos_z.brkoleta, pojpos_z.brutto, pojpos_z.sklbrkol, pojpos_z.sklbrutto})
            .where(equals(pojpos_z.pcguid, m_header))
            .rows(db());
    const QList<Record> heads = select(zbpos_z).columns({zbpos_z.item_id}).where(header).rows(db());
    // A single shipment is its consignment; a consolidated one stays, even empty, for the ones still to come.
    if (consignments.isEmpty() && !heads.isEmpty() && heads.first()[zbpos_z.item_id] == singleItem)
        deleteRows(db(), zbpos_z, header);
    else
        updateRows(db(), zbpos_z, consignmentTotals(consignments), header);
}

// Forgets the header whether or not the delete succeeded.
void ConsignmentModel::afterDelete(DataSource& source, bool succeeded) {
    Model::afterDelete(source, succeeded);
    m_header = Value();
}

} // namespace vestar
