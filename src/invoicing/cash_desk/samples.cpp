/*
 * Fills cash desk "B001" with an opening amount and two vouchers, which go through VoucherModel
 * and so get their defaults, checks and numbers as an operator's would. The desk must exist
 * beforehand and have a numbering expression for both types, because the samples bring no number
 * of their own.
 */
#include "invoicing/cash_desk/samples.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "invoicing/cash_desk/model.h"
#include "invoicing/cash_desk/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"

namespace vestar {

void addSampleVouchers() {
    // The cash desk began the year with this in the business unit that is logged in.
    const Record opening{{bgnamnts.ouaccntcode, app().ou.accntcode},
                         {bgnamnts.cid_val, QString("EUR")},
                         {bgnamnts.kid_val, QString("EUR")},
                         {bgnamnts.amount, 500_d}};
    // This replaces the desk's whole list of opening amounts, so amounts of other units or
    // currencies do not survive it. The XML has the columns of `bgnamnts`, by which the journal
    // reads it back.
    updateRows(db(), blgsif, {{blgsif.bgnamnts, rowsToXml(bgnamnts.columnSpecs(), {opening})}},
               equals(blgsif.sifra, "B001"));
    const struct {
        const char* type;
        const char* amount;
        const char* customer;
        const char* reason;
    } samples[] = {
        {VoucherType::payIn, "250.00", "Brzi prijevoz d.o.o.", "Uplata za carinsko posredovanje"},
        {VoucherType::payOut, "42.50", "Ivan Horvat", "Poštanski troškovi"},
    };
    // Each voucher has its own session and model, so nothing of the first is left in the cursor
    // when the second is added.
    for (const auto& sample : samples) {
        DataSession session;
        VoucherModel model(session, voucherSources());
        // Called before the values are assigned, so that the issuer's defaults are in the row and
        // the sample's own values hold over them.
        model.dataAdd();
        model.cursor().assign({{blgprom.doctype, QString(sample.type)},
                               {blgprom.docdate, today().addDays(-1)},
                               {blgprom.doctime, "11:20:00"},
                               {blgprom.blgcode, "B001"},
                               {blgprom.blgname, "Blagajna"},
                               {blgprom.cid_val, "EUR"},
                               {blgprom.kid_val, "EUR"},
                               {blgprom.amount, Decimal::parse(QString(sample.amount)).value()},
                               {blgprom.customertxt, QString::fromUtf8(sample.customer)},
                               {blgprom.reasontxt, QString::fromUtf8(sample.reason)}});
        model.dataSaveOrThrow();
    }
}

} // namespace vestar
