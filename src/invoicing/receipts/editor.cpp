/*
 * Builds the receipt's screen and keeps its amounts in step while the operator types. A changed
 * control calls ReceiptLines::apply with a rule from lines.cpp, which rewrites the current row,
 * redraws the panel and raises onAmountsChanged. ReceiptView answers that with recalc, which sums
 * the rows into the header's totals. All of this changes cursors only; storing is left to the
 * save.
 */
#include "invoicing/receipts/editor.h"

#include "data/database/db.h"
#include "invoicing/receipts/lines.h"
#include "platform/cursor/cursor.h"
#include "platform/sql/select.h"

namespace vestar {

ReceiptLines::ReceiptLines() : Container("Itemeditorview") {
    grid1.setColumns({GridColumn(cellCode).titled("Šifra").pixelsWide(100),
                      GridColumn(cellText).titled("Opis usluge").pixelsWide(300),
                      GridColumn(cellNet).titled("Iznos bez poreza").pixelsWide(100),
                      GridColumn(cellGross).titled("Iznos s porezom").pixelsWide(100)});
    // A service found for the code fills the line, also when it is the code that the line already has.
    cellCode.updateRuledObjects = [this](const Record& service) {
        // A record without the net column is no row of the services list and leaves the line as it
        // is.
        if (service.has(usluge.iznbezpor.name))
            apply([&](const Record&) { return serviceLine(service); });
    };
    cellNet.onValueChanged = [this] { apply(afterNetChange); };
    cellGross.onValueChanged = [this] { apply(afterGrossChange); };
    net.onValueChanged = [this] { apply(afterNetChange); };
    // A new rate keeps the net: 100.00 going from 13 to 25 gets tax 25.00 and gross 125.00.
    rate.onValueChanged = [this] { apply(afterNetChange); };
    // A typed tax stands until the net, rate, gross or code changes, as each of those sets the tax
    // anew.
    tax.onValueChanged = [this] { apply(afterTaxChange); };
    // As in the grid: a gross typed in the panel that left net and tax alone would store a line that does not add up.
    gross.onValueChanged = [this] { apply(afterGrossChange); };
    code.setEnabled(false);
    setContent(Column{
        grid1, Row{Form{code, text, cashDesk, attachment}, Form{net, Labelled{tax.caption(), rate, tax}, gross}}});
}

// The rule sees the row with the new value already in it and returns just the columns that follow
// from it. Without a bound cursor or a current row nothing happens, and the totals are not told.
void ReceiptLines::apply(const std::function<Record(const Record&)>& rule) {
    Cursor* lines = grid1.boundCursor();
    if (!lines || !lines->hasRow())
        return;
    lines->assign(rule(lines->row()));
    refreshNode();
    if (onAmountsChanged)
        onAmountsChanged();
}

ReceiptView::ReceiptView() {
    // Connected here because the lines know nothing of the header whose totals depend on them.
    lines.onAmountsChanged = [this] { recalc(); };
    attachments.onEnter = [this] { composeAttachments(); };
    setContent(Column{Tabs{Page{"pghead", "Osnovni podaci",
                                Row{Column{customer, Box{"Prijevozno sredstvo", Form{transport, registration}}},
                                    Column{Form{number, Labelled{"Valuta:", currency, currencyName}}, driver}}},
                           Page{"pgostalo", "Ostali podaci",
                                Row{Column{issuer, Form{declarant}},
                                    Form{lrn, mrn, serviceDate, place, date,
                                         Labelled{cashDesk.caption(), cashDesk, voucherType, voucherNumber}}}}},
                      lines, Row{attachments, Form{totalNet, totalTax, total}}});
}

// Sums all rows afresh instead of adding a difference, so the totals do not depend on which line
// changed or how.
void ReceiptView::recalc() {
    Cursor* head = findCursor(rcphead.cursorAlias());
    Cursor* items = lines.grid1.boundCursor();
    if (!head || !head->hasRow() || !items)
        return;
    head->assign(lineTotals(items->rows()));
    refreshNode();
}

void ReceiptView::composeAttachments() {
    Cursor* items = lines.grid1.boundCursor();
    // A text that is already there stays, whether typed or composed earlier; clearing the field
    // lets the next entry compose it again.
    if (!items || !attachments.value().text().trimmed().isEmpty())
        return;
    QStringList codes;
    for (const Record& line : items->rows()) {
        const QString code = line[rcpitem.amounts.sifpri].trimmed();
        // Two lines with the same attachment code bring its text once, in the order of the first
        // line that has it.
        if (!codes.contains(code))
            codes.append(code);
    }
    if (codes.isEmpty())
        return;
    // The list is read once for all codes. Its order decides between rows with the same code: the
    // first by uq_id wins.
    const QList<Record> known = select(prilozi).orderBy(prilozi.uq_id).rows(db());
    QString text;
    for (const QString& code : codes) {
        for (const Record& each : known) {
            if (each[prilozi.sifra].trimmed() == code) {
                text += each[prilozi.tekst].trimmed();
                break;
            }
        }
    }
    if (!text.isEmpty())
        attachments.setValue(text);
}

} // namespace vestar
