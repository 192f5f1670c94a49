/*
 * Makes and changes invoices through InvoiceModel, as data entry would, so that numbers and stored
 * totals come from the model's save rather than from here. storeInvoice() fills the header before
 * the lines and saves them together, while changeFirstLine() reads a stored invoice and saves one
 * line. Both pass the line through afterNetChange() once its net is set.
 * addSampleServiceInvoices() calls storeInvoice() once for each sample.
 */
#include "invoicing/invoices/samples.h"

#include "data/database/db.h"
#include "data/database/sample_rows.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/receipts/lines.h"
#include "master/partners/tables.h"
#include "master/partners/trader.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

#include <utility>

namespace vestar {
namespace {

const ServiceAmounts& amounts = invitem.amounts;

Record line(const QString& code, const QString& text, Decimal net, Decimal rate, bool mustBePaid = false) {
    // `knjfaktpoz` follows the rate: a line at 0 gets "03", one at 25 gets "00".
    return {{amounts.sifra, code},
            {amounts.tekst, text},
            {amounts.iznbp, net},
            {amounts.por_stopa, rate},
            {amounts.mustbepayed, mustBePaid},
            {amounts.knjfaktpoz, QString(rate.isZero() ? "03" : "00")}};
}

Record customer(const QString& name) {
    Record party = partnerAsTrader(registeredRow(imenik, imenik.naziv, name), invhead.customer);
    // The type depends on the partner's country code: "HR" gives "DO", any other, a blank one
    // included, "ST".
    return party.set(invhead.customer.type, QString(party[invhead.customer.ctycode] == "HR" ? "DO" : "ST"));
}

} // namespace

Record storeInvoice(const QString& type, const QList<Record>& lines, const Record& header) {
    DataSession session;
    InvoiceModel model(session, invoiceSources());
    model.dataAdd();
    Cursor& head = model.cursor(invhead);
    const auto typeRow = select(invtypes).where(equals(invtypes.sifra, type)).first(db());
    head.set(invhead.doctype, type);
    // The type counts the due date from the date that the header may bring, and what the header brings holds.
    head.assign(header);
    // A type that isn't stored brings no defaults, and the invoice is saved with the given header
    // alone.
    if (typeRow)
        head.assign(typeDefaults(*typeRow, head.row()));
    head.assign(header);
    Cursor& rows = model.cursor(invitem);
    bool first = true;
    for (const Record& given : lines) {
        // The first line fills the row that the cursor already stands on; only later ones add a
        // row, so three lines add two.
        if (!std::exchange(first, false))
            model.dataAdd(invitem);
        // The given values go over the new row's own, so what a line leaves out keeps its prepared
        // value.
        Record row = Record(rows.row()).merge(given);
        rows.assign(row.merge(afterNetChange(row)));
    }
    model.dataSaveOrThrow();
    // Read back by `cguid`, since the save may have added values, such as the number, that the
    // caller needs.
    return select(invhead).where(equals(invhead.cguid, head[invhead.cguid])).first(db()).value();
}

QString changeFirstLine(qint64 uq_id, Decimal net) {
    DataSession session;
    InvoiceModel model(session, invoiceSources());
    if (!model.dataRead(invhead, {{invhead.uq_id.name, uq_id}}))
        return model.lastError();
    // The line changed is the one that the cursor stands on after the read.
    Cursor& rows = model.cursor(invitem);
    Record row = Record(rows.row()).set(amounts.iznbp, net);
    rows.assign(row.merge(afterNetChange(row)));
    // Only the lines are saved here; the model brings the stored header's totals into line within
    // the same save.
    return model.dataSave(invitem) ? QString() : model.lastError();
}

void addSampleServiceInvoices() {
    // As the accounts' workstation made them out yesterday morning.
    const Record office{{invhead.devaccntcode, QString("2")},
                        {invhead.docdate, today().addDays(-1)},
                        {invhead.doctime, QString("08:40:00")}};
    storeInvoice("VIR",
                 {line("USL001", "Carinsko posredovanje", 40, 25), line("", "Izrada provozne deklaracije", 65, 25),
                  line("", "Troškovi banke", 12.5_d, 0)},
                 Record(customer("Panon prijevoz d.o.o."))
                     .merge({{invhead.fispaycode, QString("T")}, {invhead.driver.name, QString("Tihana Kralj")}})
                     .merge(office));
    storeInvoice("GOT", {line("USL001", "Carinsko posredovanje", 40, 25)},
                 Record(customer("Morava metal d.o.o.")).merge({{invhead.fispaycode, QString("G")}}).merge(office));
    // One line must be paid and the other not, so the posting notice credits 120 of the 200 net.
    storeInvoice("GRA", {line("", "Prijevoz do skladišta", 80, 25, true), line("", "Skladištenje", 120, 25)},
                 Record(customer("Drvokor d.o.o.")).merge({{invhead.fispaycode, QString("T")}}).merge(office));
}

} // namespace vestar
