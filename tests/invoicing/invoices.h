#pragma once

#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/samples.h"
#include "invoicing/invoices/tables.h"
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

    /// Without the sample office's invoices, so that each test counts its own from the first.
    Invoices() {
        app().ou.accntcode = "ZG1";
        app().device.fisdevcode = "2";
        deleteRows(db(), invitem, Sql("1 = 1"));
        deleteRows(db(), invhead, Sql("1 = 1"));
    }

    /// Saves an invoice of the type with these lines, and answers its stored header.
    static Record addInvoice(const QString& type, const QList<Line>& lines, const Record& more = {}) {
        QList<Record> rows;
        for (const Line& line : lines) {
            rows << Record{{invitem.amounts.tekst, line.tekst},
                           {invitem.amounts.iznbp, line.net},
                           {invitem.amounts.por_stopa, line.rate},
                           {invitem.amounts.mustbepayed, line.mustBePaid},
                           {invitem.amounts.knjfaktpoz, line.taxStatus}};
        }
        return storeInvoice(type, rows, more);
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
