#include "invoicing/invoices/editor.h"

#include "data/database/db.h"
#include "framework/lookup/lookup_cache.h"
#include "invoicing/invoices/editor_view.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/print_forms.h"
#include "invoicing/service_lines.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

const QStringList partyColumns{"name", "strandnum", "postcode", "city", "ctycode", "ctyname", "type", "tin", "id"};

/// The party `to` of the invoice from the party `from` of a declaration.
Record party(const Record& declaration, const QString& from, const QString& to) {
    Record copied;
    for (const QString& column : partyColumns) {
        if (declaration.has(from + column))
            copied.set(to + column, declaration.at(from + column));
    }
    return copied;
}

QString firstGoodsDescription(const Record& declaration) {
    const QList<Record> items = declaration.value("Items").records();
    return items.isEmpty() ? QString() : items.first().value("goodsdesc").text();
}

Record fromTransitDeclaration(const Record& declaration, const Record& head) {
    Record filled;
    for (const QString& name : declaration.names()) {
        if (name.startsWith("driver", Qt::CaseInsensitive) && head.has(name))
            filled.set(name, declaration.at(name));
    }
    if (const auto country = dbGetLookupRec("DRZAVE_ID", "isoa2", declaration.value("driverctycode")))
        filled.set(invhead.driver.ctyname, country->value("naziv").text());
    filled.merge(party(declaration, "carrier", "customer"))
        .merge(party(declaration, "consignor", "consignor"))
        .merge(party(declaration, "consignee", "consignee"));
    return filled.merge({{invhead.customertaxnum, declaration.value("carriertin").text()},
                         {invhead.source.gdlocrefnum, declaration.value("locrefnum").text()},
                         {invhead.source.gdrefnum, declaration.value("movrefnum").text()},
                         {invhead.source.gddate, declaration.value("decldate").date()},
                         {invhead.source.idtrmcrossbrd, declaration.value("idtrmcrossbrd").text()},
                         {invhead.source.totalgrossmass, declaration.value("totalgrossmass").number()},
                         {invhead.totalnumpackages, declaration.value("totalnumpackages").number()},
                         {invhead.source.totalgoodsvalue, declaration.value("totalgoodsvalue").number()},
                         {invhead.goodsdesc, firstGoodsDescription(declaration)},
                         {invhead.fispaycode, QString("G")}});
}

Record fromImportDeclaration(const Record& declaration) {
    return party(declaration, "consignee", "customer")
        .merge(party(declaration, "exporter", "consignor"))
        .merge(party(declaration, "consignee", "consignee"))
        .merge({{invhead.source.gdtype, QString("AISGD")},
                {invhead.customertaxnum, declaration.value("consigneetin").text()},
                {invhead.source.gdlocrefnum, declaration.value("locrefnum").text()},
                {invhead.source.gdrefnum, declaration.value("movrefnum").text()},
                {invhead.source.gddate, declaration.value("decldate").date()},
                {invhead.goodsdesc, firstGoodsDescription(declaration)}});
}

} // namespace

InvoiceView& InvoiceEditor::form() const {
    return viewAs<InvoiceView>();
}

Cursor& InvoiceEditor::head() const {
    return cursor(invhead);
}

Cursor& InvoiceEditor::lines() const {
    return cursor(invitem);
}

bool InvoiceEditor::importForm(const SourceRef&, const Record& handOver) {
    const QString type = handOver.value("type").text();
    const Record declaration = handOver.value("data").record();
    if (!head().hasRow() || head().state() != RowState::New)
        return true;
    if (type == "GD")
        head().assign(fromTransitDeclaration(declaration, head().row()));
    else if (type == "AISGD")
        head().assign(fromImportDeclaration(declaration));
    else
        return true;
    setUpdatedStatus(true, this);
    return refreshForm();
}

void InvoiceEditor::processNote(Note& note) {
    InvoiceView& view = form();
    InvoiceLineForm& line = view.line;
    if (note.kind == Note::UpdateRuledObjects && note.sender == &line.sifra) {
        Record filled = fromService(invitem.amounts, lines().row(), note.data);
        if (note.data.has(usluge.por_tar))
            filled.set(invitem.por_tar, note.data[usluge.por_tar]);
        lineChanged(filled);
        return;
    }
    if (note.kind != Note::ValueChanged)
        return;
    if (note.sender == &view.doctype)
        typeChosen();
    else if (note.sender == &line.iznbp)
        lineChanged(afterNet(invitem.amounts, lines().row(), lines()[invitem.amounts.iznbp]));
    else if (note.sender == &line.iznos)
        lineChanged(afterGross(invitem.amounts, lines().row(), lines()[invitem.amounts.iznos]));
    else if (note.sender == &line.porStopa)
        lineChanged(afterRate(invitem.amounts, lines().row(), lines()[invitem.amounts.por_stopa]));
    else if (note.sender == &line.iznpor)
        lineChanged(afterTax(invitem.amounts, lines().row(), lines()[invitem.amounts.iznpor]));
}

void InvoiceEditor::typeChosen() {
    const auto type = select(invtypes).where(equals(invtypes.sifra, head()[invhead.doctype])).first(db());
    if (type)
        head().assign(typeDefaults(*type, head().row()));
}

void InvoiceEditor::lineChanged(Record line) {
    if (!lines().hasRow())
        return;
    lines().assign(line);
    adjustTotals();
}

void InvoiceEditor::itemsChanged(const SourceRef&) {
    adjustTotals();
}

void InvoiceEditor::adjustTotals() {
    const quint64 before = head().revision();
    head().assign(lineTotals(invhead.totals, invitem.amounts, lines().rows()));
    if (head().revision() != before && head().state() != RowState::Unchanged)
        setUpdatedStatus(true, this);
}

PrintData InvoiceEditor::setPrintConfiguration(const SourceRef&) {
    return head().hasRow() ? printOffers(invoicePrintForms(head().row())) : PrintData();
}

} // namespace vestar
