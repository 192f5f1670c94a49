/*
 * Prepares in the session the cursors that a print runs over, and closes them when it ends.
 * beforePrint() chooses them by the job's `idObr`; a posting notice is derived from the invoice
 * just read, lines first, because its header carries their sums. What open() puts into the session
 * is remembered by alias in `m_opened` until afterPrint() closes it. Locking is separate:
 * afterDelivery() works from the stored invoice, not from the session's.
 */
#include "invoicing/invoices/printer.h"

#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "invoicing/invoices/specification.h"
#include "invoicing/invoices/tables.h"
#include "platform/diagnostics/error.h"
#include "platform/settings/settings.h"

namespace vestar {
namespace {

const ServiceAmounts& amounts = invitem.amounts;

/// The lines that a posting notice credits: those that need not be paid, by tax status.
Cursor creditedLines(const Cursor& lines) {
    Cursor credited("ca__invokitem", lines.columns());
    for (const Record& line : lines.rows()) {
        // Of a line of 80 that must be paid and one of 120 that need not be, only the 120 is
        // credited.
        if (!line[amounts.mustbepayed])
            credited.append(line);
    }
    credited.setOrder({{amounts.knjfaktpoz.name}});
    credited.first();
    return credited;
}

/// The header with the sums of the credited lines.
Cursor creditedHeader(const Cursor& head, const Cursor& credited) {
    // The three sums are added to the header's own columns under the lines' names, so that one row
    // holds both.
    std::vector<ColumnSpec> columns = head.columns();
    for (const Number* sum : {&amounts.iznbp, &amounts.iznpor, &amounts.iznos})
        columns.push_back(*sum);
    Cursor notice("ca__invokhead", columns);
    Record row = head.row();
    row.set(amounts.iznbp, credited.sum(amounts.iznbp))
        .set(amounts.iznpor, credited.sum(amounts.iznpor))
        .set(amounts.iznos, credited.sum(amounts.iznos));
    notice.append(row);
    return notice;
}

QString paymentName(const QString& code) {
    static const QHash<QString, QString> names{{"C", "Ček (C)"},
                                               {"G", "Gotovina (G)"},
                                               {"K", "Kartica (K)"},
                                               {"T", "Transakcijski račun (T)"},
                                               {"O", "Ostalo (O)"}};
    // Case and surrounding blanks don't matter: " g " finds "Gotovina (G)". A code outside the
    // table gives an empty name.
    return names.value(code.trimmed().toUpper());
}

QString issuerData() {
    const Record& firm = app().company.row;
    const QString court = firm.value("sudreg").text().simplified();
    const QString board = firm.value("uprava").text().simplified();
    const QString capital = firm.value("temkap").text().simplified();
    // The firm's name or `addinfo` alone is not enough: without a court, board or capital the line
    // stays empty.
    if (court.isEmpty() && board.isEmpty() && capital.isEmpty())
        return {};
    QStringList parts{app().company.naziv.trimmed()};
    if (!court.isEmpty()) {
        // `addinfo` is printed only together with the court, ahead of it.
        parts << firm.value("addinfo").text().simplified() << "Registarski sud: " + court;
    }
    if (!board.isEmpty())
        parts << "Članovi uprave: " + board;
    if (!capital.isEmpty())
        parts << "Temeljni kapital: " + capital;
    // A blank name or `addinfo` would otherwise leave a stray comma in the joined line.
    parts.removeAll(QString());
    return parts.join(", ");
}

} // namespace

void addInvoicePrintFunctions(Registry& registry) {
    registry.addPrintFunction("f_prn_fispaycode", 1,
                              [](const Arguments& given, const DataSession&) { return paymentName(given[0].text()); });
    registry.addPrintFunction("f_prn_issuerdata", 0, [](const Arguments&, const DataSession&) { return issuerData(); });
}

void InvoicePrinter::beforePrint(PrintJob& job) {
    // The specification is built from the job's parameters, so it returns before an invoice is
    // required.
    if (job.idObr == "SPECINV") {
        const Cursor rows = issuedInvoiceRows(job.reportPara);
        open(rows);
        open(issuedInvoiceHeading(job.reportPara));
        job.startSelect = rows.alias();
        return;
    }
    // The order matters: an empty id is never read, and the header's row is looked at only after a
    // successful read.
    if (job.objId.isEmpty() || !dataRead({}, job.objId) || !session()[invhead].hasRow())
        throw Error("Račun nije moguće pročitati.");
    job.documentNumber = session()[invhead][invhead.docrefnum];
    if (job.idObr == "INVOICEOK") {
        const Cursor credited = creditedLines(session()[invitem]);
        open(creditedHeader(session()[invhead], credited));
        open(credited);
        job.startSelect = credited.alias();
    } else if (job.idObr == "INVOICE") {
        // The lines are already in the session after the read, so nothing is opened here and
        // afterPrint() leaves them there.
        job.startSelect = invitem.cursorAlias();
    }
}

void InvoicePrinter::afterPrint(const PrintJob&) {
    // The list is emptied as it is taken, so the next print starts with none of these aliases.
    for (const QString& alias : std::exchange(m_opened, {}))
        session().close(alias);
}

void InvoicePrinter::afterDelivery(const PrintJob& job) {
    if (job.idObr != "INVOICE" || !settingMatches("invoice.lockonprint", app().company.oib))
        return;
    // A reprint of a locked invoice leaves it as it is.
    const Record stored = dbGetDataByObjId("invoice", job.objId);
    if (stored.isEmpty() || stored[invhead.docislocked])
        return;
    // This runs after delivery, so a failed lock can't undo the print; the error tells the
    // operator that both are true.
    if (!dbLockDocumentById("invoice", "uq_id", stored[invhead.uq_id]))
        throw Error("Račun je ispisan, ali nije zaključan.");
}

void InvoicePrinter::open(const Cursor& rows) {
    m_opened << session().put(rows).alias();
}

} // namespace vestar
