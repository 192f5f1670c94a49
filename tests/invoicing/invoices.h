#pragma once

#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/tables.h"
#include "invoicing/service_lines.h"
#include "platform/sql/select.h"
#include "support/test_printers.h"
#include "support/test_support.h"
#include "transit/declaration/declarations.h"

namespace vestar {

/// A service line of a stored invoice: its text, net and rate, and whether it must be paid.
struct Line {
    QString tekst;
    Decimal net;
    Decimal rate = 25;
    bool mustBePaid = false;
    QString taxStatus = "00";
};

/// The sample office, with the business unit ZG1 on the device 2, and a printer that keeps what it prints.
struct Invoices : Declarations {
    TestPrinters printers;

    Invoices() {
        app().ou.accntcode = "ZG1";
        app().device.fisdevcode = "2";
    }

    /// Saves an invoice of the type with these lines, as the model does, and answers its stored header.
    static Record addInvoice(const QString& type, const QList<Line>& lines, const Record& more = {}) {
        DataSession session;
        InvoiceModel model(session, invoiceSources());
        model.dataAdd();
        Cursor& head = model.cursor(invhead);
        const Record typeRow = select(invtypes).where(equals(invtypes.sifra, type)).first(db()).value();
        head.set(invhead.doctype, type);
        head.assign(typeDefaults(typeRow, head.row()));
        head.assign(more);
        Cursor& rows = model.cursor(invitem);
        bool first = true;
        for (const Line& line : lines) {
            if (!std::exchange(first, false))
                model.dataAdd(invitem);
            Record row = rows.row();
            row.set(invitem.amounts.tekst, line.tekst)
                .set(invitem.amounts.por_stopa, line.rate)
                .set(invitem.amounts.mustbepayed, line.mustBePaid)
                .set(invitem.amounts.knjfaktpoz, line.taxStatus);
            rows.assign(afterNet(invitem.amounts, row, line.net));
        }
        EXPECT_TRUE(model.dataSave()) << model.lastError().toStdString();
        return storedInvoice(head[invhead.docrefnum]);
    }
    static Record storedInvoice(const QString& number) {
        return select(invhead).where(equals(invhead.docrefnum, number)).first(db()).value();
    }
    static QList<Record> linesOf(const Record& head) {
        return select(invitem).where(equals(invitem.pcguid, head[invhead.cguid])).orderBy(invitem.uq_id).rows(db());
    }
    /// "text net tax gross" of each stored line.
    static QStringList storedLines(const Record& head) {
        QStringList shown;
        for (const Record& line : linesOf(head))
            shown << QString("%1 %2 %3 %4")
                         .arg(line[invitem.amounts.tekst], line[invitem.amounts.iznbp].toString(2),
                              line[invitem.amounts.iznpor].toString(2), line[invitem.amounts.iznos].toString(2));
        return shown;
    }
    /// "net tax gross" of the stored header.
    static QString storedTotals(const QString& number) {
        const Record head = storedInvoice(number);
        return QString("%1 %2 %3")
            .arg(head[invhead.totals.totalnettoamount].toString(2), head[invhead.totals.totaltaxamount].toString(2),
                 head[invhead.totals.totalamount].toString(2));
    }
};

} // namespace vestar
