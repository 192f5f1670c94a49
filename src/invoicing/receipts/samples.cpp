/*
 * Enters two receipts through ReceiptModel, so that they get the model's defaults, number, stamps
 * and totals. For each one a new record is added, the header is filled over the prepared defaults,
 * one service line is put under it and the whole is saved. The line has to come before the save,
 * because the model refuses a receipt that has none.
 */
#include "invoicing/receipts/samples.h"

#include "data/database/db.h"
#include "invoicing/receipts/lines.h"
#include "invoicing/receipts/model.h"
#include "invoicing/receipts/tables.h"
#include "master/partners/trader.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

namespace vestar {

void addSampleReceipts() {
    const struct {
        int daysAgo;
        const char* customer;
        const char* street;
        const char* postcode;
        const char* city;
        const char* tin;
        const char* gdtype;
        const char* lrn;
        const char* mrn;
    } samples[] = {
        {3, "Brzi prijevoz d.o.o.", "Savska cesta 41", "10000", "Zagreb", "HR12345678903", "", "26HRZG000000000000001",
         "26HR0100001000001T1"},
        {2, "Agrovitas d.d.", "Vukovarska cesta 31", "31000", "Osijek", "HR69435151530", "AISGD",
         "26HROS000000000000004", "26HR0300070000004U8"},
    };
    // Read once, as both receipts charge the same service. If it is not stored, an empty record
    // goes on to serviceLine().
    const Record service = select(usluge).where(equals(usluge.sifra, "USL001")).first(db()).value_or(Record{});
    for (const auto& sample : samples) {
        DataSession session;
        ReceiptModel model(session, receiptSources());
        model.dataAdd();
        // The date counts back from the day of the call: run on the 10th, the first receipt is
        // dated the 7th and the second the 8th.
        model.cursor().assign({{rcphead.docdate, today().addDays(-sample.daysAgo)},
                               {rcphead.doctime, "10:30:00"},
                               {rcphead.customer.name, QString::fromUtf8(sample.customer)},
                               {rcphead.customer.strandnum, QString::fromUtf8(sample.street)},
                               {rcphead.customer.postcode, QString(sample.postcode)},
                               {rcphead.customer.city, QString(sample.city)},
                               {rcphead.customer.ctycode, "HR"},
                               {rcphead.customer.ctyname, "Hrvatska"},
                               // Neither is in the partner register, so each was typed as it stands.
                               {rcphead.customer.type, TraderType::freeEntry},
                               {rcphead.customer.tin, QString(sample.tin)},
                               {rcphead.source.gdtype, QString(sample.gdtype)},
                               {rcphead.source.gdlocrefnum, QString(sample.lrn)},
                               {rcphead.source.gdrefnum, QString(sample.mrn)}});
        Cursor& lines = model.cursor(rcpitem);
        lines.assign(Record{{rcpitem.amounts.sifra, "USL001"}}.merge(serviceLine(service)));
        // A failure leaves the loop as an exception, so if the first receipt cannot be saved, the
        // second is not attempted.
        model.dataSaveOrThrow();
    }
}

} // namespace vestar
