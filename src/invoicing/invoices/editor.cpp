#include "invoicing/invoices/editor.h"

#include "data/database/db.h"
#include "g2b/tables.h"
#include "invoicing/declaration_hand_over.h"
#include "invoicing/invoices/editor_view.h"
#include "invoicing/invoices/fiscalisation.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/print_forms.h"
#include "invoicing/receipts/lines.h"
#include "platform/sql/select.h"
#include "platform/xml/xml_document.h"

namespace vestar {
namespace {

QString firstGoodsDescription(const Record& declaration) {
    const QList<Record> items = declaration.value("Items").records();
    return items.isEmpty() ? QString() : items.first().value("goodsdesc").text();
}

/// Duty, VAT and excise of the newest customs debt notice (IE420) for the MRN, each summed over its tax types:
/// customs duties are the types "A..", VAT "B..", excise the national types "..T". Zeros without a notice.
Record debtNoticeTaxes(const QString& mrn) {
    Decimal duty, vat, excise;
    const auto notice = mrn.isEmpty() ? std::nullopt
                                      : select(g2bmsg)
                                            .columns({g2bmsg.g2bdata})
                                            .where(equals(g2bmsg.doctype, "CC420") && equals(g2bmsg.movrefnum, mrn))
                                            .orderByDescending(g2bmsg.uq_id)
                                            .first(db());
    if (notice) {
        const XmlDocument document = XmlDocument::fromText((*notice)[g2bmsg.g2bdata], "IE420");
        for (const XmlElement& tax : document.findAll("TotalTaxesCalculationData")) {
            const QString type = tax.text("TaxType").trimmed().toUpper();
            const Decimal amount = Decimal::parse(tax.text("GrandTotalTaxAmount").trimmed()).value_or(Decimal());
            if (type.startsWith('A'))
                duty += amount;
            else if (type.startsWith('B'))
                vat += amount;
            else if (type.endsWith('T'))
                excise += amount;
        }
    }
    return {{invhead.dutyamount, duty}, {invhead.vatamount, vat}, {invhead.exciseamount, excise}};
}

/// What an invoice takes beyond what a receipt takes: of a transit declaration also its parties, masses and value, and
/// payment in cash; of either declaration the goods of its first item; of an import declaration its taxes.
Record invoiceExtras(const QString& type, const Record& declaration, const Record& taken) {
    Record extras;
    if (type == "GD") {
        for (const QString& role : {QString("consignor"), QString("consignee")}) {
            for (const QString& name : declaration.names()) {
                if (name.startsWith(role) && invhead.blankRow().has(name))
                    extras.set(name, declaration.at(name));
            }
        }
        extras.merge(
            {{invhead.customertaxnum, taxNumberOf(taken.value("customertin").text(), taken.value("customerid").text())},
             {invhead.source.gddate, declaration.value("decldate").date()},
             {invhead.source.brutto, declaration.value("totalgrossmass").number()},
             {invhead.source.totalgrossmass, declaration.value("totalgrossmass").number()},
             {invhead.source.brkoleta, declaration.value("totalnumpackages").number()},
             {invhead.totalnumpackages, declaration.value("totalnumpackages").number()},
             {invhead.source.totalgoodsvalue, declaration.value("totalgoodsvalue").number()},
             {invhead.fispaycode, QString("G")}});
    }
    if (type == "GD" || type == "AISGD")
        extras.set(invhead.goodsdesc, firstGoodsDescription(declaration));
    if (type == "AISGD")
        extras.merge(debtNoticeTaxes(declaration.value("movrefnum").text()));
    return extras;
}

} // namespace

InvoiceEditor::InvoiceEditor() {
    onTask("FISKAL", [this] { return fiscalise(); });
}

bool InvoiceEditor::fiscalise() {
    if (!head().hasRow() || (isUpdated() && !saveForm()))
        return false;
    const Record key = getObjId();
    fiscaliseOnRequest(key, false);
    return dataRead({}, key) && refreshForm();
}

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
    const Record taken = declarationHeader(invhead, type, declaration);
    if (taken.isEmpty())
        return true;
    head().assign(Record(taken).merge(invoiceExtras(type, declaration, taken)));
    setUpdatedStatus(true, this);
    return refreshForm();
}

// A line emptied of its service, text and net goes at the invoice's save: until then the invoice holds a change, and
// "Snimi" stays to be pressed.
void InvoiceEditor::adjustControls(const QString& action, const SourceRef& source) {
    DocumentController::adjustControls(action, source);
    if (action == "SAVE" && source.is(invitem) && std::ranges::any_of(lines().rows(), isBlankLine))
        setUpdatedStatus(true, this);
}

bool InvoiceEditor::beforeEdit(const SourceRef& source) {
    if (source.is(invitem) && head()[invhead.docislocked]) {
        reportFailure(lockedInvoiceRefusal);
        return false;
    }
    return DocumentController::beforeEdit(source);
}

void InvoiceEditor::processNote(Note& note) {
    InvoiceView& view = form();
    InvoiceLineForm& line = view.line;
    if (note.kind == Note::UpdateRuledObjects && note.sender == &line.sifra) {
        // A code that is no service leaves the line as it was.
        if (!note.data.has(usluge.iznbezpor))
            return;
        Record filled = Record(lines().row()).merge(serviceLine(note.data));
        if (note.data.has(usluge.por_tar))
            filled.set(invitem.por_tar, note.data[usluge.por_tar]);
        lineChanged(filled);
        return;
    }
    if (note.kind != Note::ValueChanged)
        return;
    if (note.sender == &view.doctype)
        typeChosen();
    else if (note.sender == &line.iznbp || note.sender == &line.porStopa)
        lineChanged(Record(lines().row()).merge(afterNetChange(lines().row())));
    else if (note.sender == &line.iznos)
        lineChanged(Record(lines().row()).merge(afterGrossChange(lines().row())));
    else if (note.sender == &line.iznpor)
        lineChanged(Record(lines().row()).merge(afterTaxChange(lines().row())));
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
    const Record totals = lineTotals(lines().rows());
    const bool unchanged = head().state() == RowState::Unchanged;
    head().assign(totals);
    // Every save stores the totals of the stored lines, so those on the screen are no edit of the header.
    if (unchanged)
        head().accept(head().recno(), totals);
}

PrintData InvoiceEditor::setPrintConfiguration(const SourceRef&) {
    if (head().hasRow() && printingFiscalises())
        fiscalise();
    return head().hasRow() ? printOffers(invoicePrintForms(head().row())) : PrintData();
}

} // namespace vestar
