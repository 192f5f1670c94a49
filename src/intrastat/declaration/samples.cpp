/*
 * Stores a year of euro rates and one complete declaration through the same model that the program
 * uses, so its number, defaults and totals come from the model's own steps. The header is filled
 * first, then one item and the link to the source invoice, and the sums are taken just before the
 * save. The partner, the country and the invoice are looked up, so they must be in the database
 * already.
 */
#include "intrastat/declaration/samples.h"

#include "data/database/db.h"
#include "data/database/sample_rows.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"
#include "master/code_lists/tables.h"
#include "platform/sql/select.h"
#include "platform/values/guid.h"

namespace vestar {
namespace {

/// The euro at its fixed conversion rate, for each month of the sample office's year.
void addSampleRates() {
    // The month is padded to two digits, "01" to "12", because rates are looked up by that exact
    // text. The rate is built from whole numbers, 75345 / 10000 = 7.5345, without passing through
    // a binary fraction.
    for (int month = 1; month <= 12; ++month)
        insertRow(db(), instrates,
                  {{instrates.refyear, "2026"},
                   {instrates.refmonth, QString("%1").arg(month, 2, 10, QChar('0'))},
                   {instrates.currency, "EUR"},
                   {instrates.rate, Decimal(75345) / 10000}});
}

} // namespace

void addSampleDeclaration() {
    addSampleRates();
    DataSession session;
    IntrastatModel declaration(session, intrastatSources());
    declaration.dataAdd();
    Cursor& head = declaration.cursor(insthead);
    head.assign(partnerAsTrader(registeredRow(imenik, imenik.naziv, "Željezarija Kupa d.o.o."), insthead.psiparty,
                                TinRule::EoriOrOib));
    head.set(insthead.psiparty.type, TraderType::domestic);
    head.set(insthead.typeofdecl, ReportType::initial);
    head.set(insthead.goodsflowdir, IntrastatFlow::arrivals);
    head.set(insthead.refpermonth, "12");
    head.set(insthead.refperyear, "2026");

    // The two lines of its invoice share every key.
    Cursor& items = declaration.cursor(institem);
    // No item is appended here: the values go into the item that is there after dataAdd().
    items.first();
    items.assign({{institem.cn8code, "73181595"},
                  {institem.goodsdesc, "Vijak sa šesterokutnom glavom M8 x 40,Vijak sa šesterokutnom glavom M10 x 60"},
                  {institem.ctydispexpcode, "DE"},
                  {institem.ctydispexpname, registeredRow(drzave, drzave.isoa2, "DE")[drzave.naziv]},
                  {institem.ctyorigcode, "DE"},
                  {institem.ctyorigname, registeredRow(drzave, drzave.isoa2, "DE")[drzave.naziv]},
                  {institem.ctydestcode, "HR"},
                  {institem.dlvtermcode, "DAP"},
                  {institem.dlvtermdesc, "Isporučeno na mjestu"},
                  {institem.dlvplacecode, "1"},
                  {institem.transactcode, "11"},
                  {institem.transactdesc, "Kupnja / prodaja"},
                  {institem.transmodecode, "3"},
                  {institem.transmodedesc, "Cestovni promet"},
                  {institem.nettomass, Decimal(1939) / 10},
                  {institem.goodsinvvalue, Decimal(6254)},
                  {institem.goodsstatvalue, Decimal(6254)}});

    // Without that invoice value(0) gives an empty record, and the link below would then point to
    // no invoice.
    const Record invoice = select(instinvhead).where(equals(instinvhead.docrefnum, "2026-0417")).rows(db()).value(0);
    Cursor& links = declaration.cursor(instinvlink);
    // `luq_id` is left open, since the header gets its `uq_id` only when it is saved; the model's
    // writeAlong() then passes it to the links.
    Record link = links.blankRow();
    link.set(instinvlink.cguid, getGuid());
    link.set(instinvlink.lcguid, head[insthead.cguid]);
    link.set(instinvlink.rcguid, invoice[instinvhead.cguid]);
    link.set(instinvlink.ruq_id, invoice[instinvhead.uq_id]);
    links.append(link);

    // Must follow the item's values and precede the save. The header gets 1 item, a net mass of
    // 193.9 and 6254 for both values.
    declaration.sumItems();
    declaration.dataSaveOrThrow();
}

} // namespace vestar
