/*
 * Stores two sample invoices through the invoice model rather than by writing rows directly.
 * addSampleInvoices passes store the header in parts, together with the goods; store merges the
 * parts over the values common to both and hands the model one object with its lines. Parties and
 * countries are looked up in imenik and drzave, so the rows named here need to be registered
 * first.
 */
#include "intrastat/invoices/samples.h"

#include "data/database/db.h"
#include "data/database/sample_rows.h"
#include "intrastat/invoices/model.h"
#include "intrastat/invoices/tables.h"
#include "master/code_lists/tables.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

// The country code that partnerAsTrader puts into the values decides the type, so the conversion
// has to come first: "HR" gives domestic, every other code foreign.
Record party(const Trader& columns, const QString& name) {
    Record values = partnerAsTrader(registeredRow(imenik, imenik.naziv, name), columns, TinRule::EoriOrOib);
    return values.set(columns.type, values[columns.ctycode] == "HR" ? TraderType::domestic : TraderType::foreign);
}

Record country(const Text& code, const Text& name, const QString& isoCode) {
    return {{code, isoCode}, {name, registeredRow(drzave, drzave.isoa2, isoCode)[drzave.naziv]}};
}

// Mass and amount are for the whole line, not per piece.
struct Goods {
    QString code;
    QString commodity;
    QString description;
    QString origin;
    int quantity;
    Decimal mass;
    Decimal amount;

    Record line() const {
        // The mass per piece is derived here: 101.5 over 5000 pieces gives 0.0203, rounded to the
        // six decimals of the column. The quantity divides, so it must not be zero. The same
        // amount goes into nettoamount and amount, as these lines carry no discount or charge.
        return {{instinvitem.goodscode, code},
                {instinvitem.commodcode, commodity},
                {instinvitem.goodsdesc, description},
                {instinvitem.ctyorigcode, origin},
                {instinvitem.ctyorigname, registeredRow(drzave, drzave.isoa2, origin)[drzave.naziv]},
                {instinvitem.goodsquantity, Decimal(quantity)},
                {instinvitem.goodsmeacode, "11"},
                {instinvitem.goodsmeadesc, "komad"},
                {instinvitem.nettomass, mass},
                {instinvitem.nettomasscoef, (mass / Decimal(quantity)).rounded(6)},
                {instinvitem.nettoamount, amount},
                {instinvitem.amount, amount}};
    }
};

Record common() {
    return {{instinvhead.cid_val, "EUR"},
            {instinvhead.dlvtermcode, "DAP"},
            {instinvhead.dlvtermdesc, "Isporučeno na mjestu"},
            {instinvhead.transactcode, "11"},
            {instinvhead.transactdesc, "Kupnja / prodaja"},
            {instinvhead.transmeancode, "3"},
            {instinvhead.transmeanname, "Cestovni promet"}};
}

void store(const QList<Record>& header, const QList<Goods>& goods) {
    DataSession session;
    SourceInvoiceModel invoice(session, sourceInvoiceSources());
    invoice.dataAdd();
    Record object = common();
    for (const Record& part : header)
        object.merge(part);
    // The object is built from scratch, so it takes the key of the row that dataAdd has just
    // begun; dataAdd must therefore run before this.
    object.set(instinvhead.cguid, invoice.cursor()[instinvhead.cguid]);
    QList<Value> lines;
    for (const Goods& each : goods)
        lines << Value(each.line());
    invoice.putData({.mode = DataRequest::Mode::Object}, object.set(linesMember, Value(lines)));
    // The lines have to be in the model before they are summed, and the sums come before the save.
    invoice.sumLines(true);
    invoice.dataSaveOrThrow();
}

} // namespace

void addSampleInvoices() {
    // Goods from Germany to Croatia. Fractional masses are written as quotients of whole numbers:
    // 1015 / 10 is 101.5.
    store({{{instinvhead.docrefnum, "2026-0417"},
            {instinvhead.docdate, QDate(2026, 12, 3)},
            {instinvhead.docplace, "Karlovac"},
            {instinvhead.dlvplacecode, "1"},
            {instinvhead.dlvplacename, "Karlovac, Hrvatska"}},
           party(instinvhead.customer, "Željezarija Kupa d.o.o."),
           party(instinvhead.issuer, "Isarmetall GmbH"),
           country(instinvhead.ctydestcode, instinvhead.ctydestname, "HR"),
           country(instinvhead.ctydispexpcode, instinvhead.ctydispexpname, "DE")},
          {{"IM-M8X40", "73181595", "Vijak sa šesterokutnom glavom M8 x 40", "DE", 5000, Decimal(1015) / 10,
            Decimal(450)},
           {"IM-M10X60", "73181595", "Vijak sa šesterokutnom glavom M10 x 60", "DE", 2000, Decimal(924) / 10,
            Decimal(380)}});
    // Goods from Croatia to Italy, hence delivery place "2", within the EU.
    store({{{instinvhead.docrefnum, "R-1183/26"},
            {instinvhead.docdate, QDate(2026, 12, 9)},
            {instinvhead.docplace, "Split"},
            {instinvhead.issuerrepoib, "91909378650"},
            {instinvhead.dlvplacecode, "2"},
            {instinvhead.dlvplacename, "Udine, Italija"}},
           party(instinvhead.customer, "Tessitura Friulana S.r.l."),
           party(instinvhead.issuer, "Dalmaplast d.o.o."),
           country(instinvhead.ctydestcode, instinvhead.ctydestname, "IT"),
           country(instinvhead.ctydispexpcode, instinvhead.ctydispexpname, "HR")},
          {{"DP-K40", "39231000", "Plastične kutije za ambalažu, 40 l", "HR", 1200, Decimal(264), Decimal(1560)},
           {"DP-P40", "39235090", "Poklopci za kutije, 40 l", "HR", 1200, Decimal(48), Decimal(240)}});
}

} // namespace vestar
