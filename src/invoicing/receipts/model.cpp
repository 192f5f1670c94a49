#include "invoicing/receipts/model.h"

#include "data/database/db.h"
#include "data/numbering/document_numbers.h"
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "invoicing/declaration_mark.h"
#include "invoicing/receipts/lines.h"
#include "invoicing/receipts/tables.h"
#include "master/office/document_defaults.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/sql/select.h"
#include "platform/values/guid.h"

namespace vestar {
namespace {

const NumberingScope groupNumbers{rcphead, "potvrda", rcphead.docrefnum, {&rcphead.fltgroup}, rcphead.docdate};
const NumberingScope groupAndUnitNumbers{
    rcphead, "potvrda", rcphead.docrefnum, {&rcphead.fltgroup, &rcphead.ouaccntcode}, rcphead.docdate};

std::optional<Record> findType(const QString& code) {
    return select(rcptypes).where(equals(rcptypes.sifra, code)).orderBy(rcptypes.uq_id).first(db());
}

/// The module that keeps a declaration of this kind, and the column that finds it by the receipt's numbers.
struct DeclarationKind {
    const char* gdtype;
    const char* module;
};
const DeclarationKind declarationKinds[] = {
    {"AESGD", "aes"}, {"ECSGD", "ecs"}, {"ICSGD", "ics"}, {"AISGD", "ais"}, {"", "ncts"}};

/// The declaration that the receipt charges for, by the kind that it was handed over from.
std::optional<ChargedDeclaration> receiptedDeclaration(const Record& head) {
    const QString kind = head[rcphead.source.gdtype].trimmed();
    const QString lrn = head[rcphead.source.gdlocrefnum].trimmed();
    const QString mrn = head[rcphead.source.gdrefnum].trimmed();
    for (const DeclarationKind& each : declarationKinds) {
        if (kind != each.gdtype)
            continue;
        // A transit declaration is found by its LRN, the others by their MRN, an import declaration that has none
        // yet by its LRN.
        Record found;
        if (kind.isEmpty()) {
            if (!lrn.isEmpty())
                found = dbGetDataByFieldValue(each.module, "locrefnum", lrn);
        } else {
            if (!mrn.isEmpty())
                found = dbGetDataByFieldValue(each.module, "movrefnum", mrn);
            if (!isFound(found) && kind == "AISGD" && !lrn.isEmpty())
                found = dbGetDataByFieldValue(each.module, "locrefnum", lrn);
        }
        if (!isFound(found))
            return std::nullopt;
        return ChargedDeclaration{each.module, {{"uq_id", found.at("uq_id")}}};
    }
    return std::nullopt;
}

} // namespace

Sources receiptSources() {
    return {tableSource(rcphead).orderBy({descending(rcphead.docdate), descending(rcphead.docrefnum)}).keyOnly(),
            itemSource(rcpitem, rcphead).keyOnly().collection("items")};
}

Sources receiptListSources() {
    Source list = tableSource(rcphead).orderBy({descending(rcphead.docdate), descending(rcphead.docrefnum)}).limit(200);
    const QString unit = app().ou.accntcode.trimmed();
    if (!unit.isEmpty())
        list.where(equals(rcphead.ouaccntcode, unit));
    return {list};
}

void ReceiptModel::addDataPrepare(DataSource& source, Record& row) {
    if (!source.is(rcphead))
        return;
    row.merge(issuerDefaults(rcphead.issuer, rcphead.docplace, rcphead.ouaccntcode));
    row.set(rcphead.doctype, "RECEIPT");
    // Without the type the receipt is still made out; its first save then says that it cannot be numbered.
    const Record type = findType(receiptType).value_or(Record{});
    row.merge(Record{{rcphead.rcptype, type.value("sifra").text()},
                     {rcphead.blgcode, type.value("blgsif").text()},
                     {rcphead.sacocode, type.value("sacocode").text()},
                     {rcphead.cid_val, type.value("currcode").text()},
                     {rcphead.kid_val, type.value("currname").text()},
                     {rcphead.fltgroup, type.value("rcpgroup").text()}});
}

bool ReceiptModel::beforeSave(DataSource& source) {
    if (!source.is(rcphead) && !source.is(rcpitem))
        return true;
    Cursor& lines = cursor(rcpitem);
    Cursor& head = cursor(rcphead);
    // A line that the grid appended below the last one belongs to this receipt as much as one added by the model.
    for (int position = 0; position < lines.count(); ++position) {
        const Record& each = lines.at(position);
        if (!isEmpty(each[rcpitem.pcguid]))
            continue;
        lines.assignAt(position, {{rcpitem.cguid, isEmpty(each[rcpitem.cguid]) ? getGuid() : each[rcpitem.cguid]},
                                  {rcpitem.pcguid, head[rcphead.cguid]},
                                  {rcpitem.puq_id, head[rcphead.uq_id]}});
    }
    // The empty lines go before every save, of the receipt or of a line: a line saved into a stored receipt is written
    // at once, so an empty one would stay stored, and a stored one that goes is deleted by the same save. The line
    // being saved stays current by its record number, as the lines above it that go move it up; when it goes itself,
    // the one that took its place is current.
    const int current = lines.recno();
    const int place = lines.position();
    for (int position = lines.count() - 1; position >= 0; --position) {
        if (isBlankLine(lines.at(position))) {
            lines.moveTo(position);
            lines.remove();
        }
    }
    if (current == 0 || !lines.goTo(current))
        lines.moveTo(std::min(place, lines.count() - 1));
    // A refusal that the operator reads in passing: the receipt stays open to be given a line.
    if (lines.isEmpty()) {
        notify("Potvrda mora imati stavku", std::chrono::seconds(5));
        return false;
    }
    head.assign(lineTotals(lines.rows()));
    if (!source.is(rcphead))
        return true;
    if (head[rcphead.docdate].isNull() || head[rcphead.docdate] < QDate(1950, 1, 1))
        head.set(rcphead.docdate, today());
    if (isEmpty(head[rcphead.doctime]))
        head.set(rcphead.doctime, now().time().toString("HH:mm:ss"));
    stampCreator(head);
    return true;
}

void ReceiptModel::numberRow(DataSource& source, Record& row) {
    if (!source.is(rcphead))
        return;
    const QString code = isEmpty(row[rcphead.rcptype]) ? QString(receiptType) : row[rcphead.rcptype];
    const std::optional<Record> type = findType(code);
    if (!type)
        throw Error(QString("Vrsta potvrde \"%1\" ne postoji: potvrda nema broj.").arg(code.trimmed()), Error::refused);
    Record names = numberingContext();
    names.set("loRcpTypeData", *type);
    names.set("tcAlias", "CA__RCPHEAD");
    takeNumber(db(), (*type)[rcptypes.oufilter] ? groupAndUnitNumbers : groupNumbers, row, (*type)[rcptypes.refnumexp],
               names);
}

void ReceiptModel::writeAlong(DataSource& source) {
    const std::optional<Sql> held = holdStoredHeader(source, rcphead, rcpitem);
    if (!held)
        return;
    const Sql& stored = *held;
    const Cursor& head = cursor(rcphead);
    const QList<Record> lines = select(rcpitem)
                                    .columns({rcpitem.amounts.iznbp, rcpitem.amounts.iznpor, rcpitem.amounts.iznos})
                                    .where(equals(rcpitem.pcguid, head[rcphead.cguid]))
                                    .rows(db());
    // Totals that follow from the lines are no operator's change to the header and leave its version alone.
    m_writtenAlong = lineTotals(lines);
    updateRows(db(), rcphead, m_writtenAlong, stored);
}

void ReceiptModel::afterSave(DataSource& source, bool succeeded) {
    const Record along = std::exchange(m_writtenAlong, {});
    if (!succeeded)
        return;
    // Totals that a line's save stored are no unsaved change of the receipt.
    acceptWrittenAlong(rcphead, along);
    if (!source.is(rcphead))
        return;
    const Record head = cursor(rcphead).row();
    // The receipt stands whatever becomes of the declaration's status.
    markDeclaration([&] { return receiptedDeclaration(head); }, "rcp",
                    QString("Potvrda %1 je spremljena").arg(QString(head[rcphead.docrefnum]).trimmed()),
                    "deklaracija nije označena da ima potvrdu", "Potvrda");
}

void ReceiptModel::afterRevert(DataSource& source, bool succeeded) {
    if (succeeded && source.is(rcpitem) && cursor(rcphead).hasRow())
        cursor(rcphead).assign(lineTotals(cursor(rcpitem).rows()));
}

} // namespace vestar
