/*
 * Binds the entry fields of a source invoice to the columns of `instinvhead` and `instinvitem`,
 * and nests the form of the lines in that of the header. The fields are members with their
 * settings beside them, so they exist before either constructor body runs, and those bodies
 * arrange them on pages and add behaviour. The two forms meet in the header's date, which decides
 * how strictly a line's tariff code is checked. The line number, the line count and the two
 * computed totals are read-only, because the model works them out from the lines.
 */
#pragma once

#include "app/editor/editor_view.h"
#include "app/editor/item_frame.h"
#include "intrastat/invoices/tables.h"
#include "master/code_lists/code_and_name.h"
#include "master/partners/trader_block.h"

namespace vestar {

/// The lines of an invoice: their list, and the form of the current one.
struct SourceInvoiceLines : ItemFrame {
    // Besides the layout it hooks the entry into `commodityCode`, where the rule is set anew from
    // the header's date. In 2025 a date in 2024 lifts the demand that the code be in the lookup; a
    // date in 2025 or in 1999, an empty date or a missing header row keeps it.
    SourceInvoiceLines();

    TextField goodsCode{instinvitem.goodscode, {.caption = "Kataloška oznaka:"}};
    EditField description{instinvitem.goodsdesc, {.caption = "Opis robe", .width = 40, .lines = 3}};
    TextField commodityCode{instinvitem.commodcode, {.caption = "Tarifni broj", .mask = "NNNNNNNN"}};
    CountryField origin{instinvitem.ctyorigcode, instinvitem.ctyorigname, "Zemlja podrijetla"};
    TextField quantity{instinvitem.goodsquantity,
                       {.caption = "Količina po fakturi",
                        .toolTip = "Količina u jedinici mjere po fakturi - nije obavezno unositi",
                        .mask = "99999999999.999"}};
    // A unit's name is a word or two, which leaves the amounts beside them room on the screen.
    CodeAndName unit{"mjera", instinvitem.goodsmeacode, instinvitem.goodsmeadesc, "tekst1", {}, {.width = 10}};
    // Three decimals, as many as the completion of imported lines rounds to.
    TextField supplementaryQuantity{instinvitem.goodscn8quantity,
                                    {.caption = "Količina po tarifnoj mjeri", .mask = "99999999999.999"}};
    CodeAndName supplementaryUnit{"mjera", instinvitem.cn8meacode, instinvitem.cn8meadesc, "tekst1", {}, {.width = 10}};
    TextField netMass{instinvitem.nettomass, {.caption = "Neto masa:"}};
    /// Shown only while a rule has worked out the factor.
    TextField massFactor{instinvitem.nettomasscoef, {.caption = "kg/1", .readOnly = true, .tabStop = false}};
    // Hidden at first like `massFactor`, and as little open to typing.
    TextField supplementaryFactor{instinvitem.sumeacoef, {.caption = "", .readOnly = true, .tabStop = false}};
    // Read-only because `sumLines()` and the save of a line number the lines themselves, from 1 in
    // their order.
    TextField number{instinvitem.itemnum, {.caption = "Br. stavke", .readOnly = true}};
    TextField invoicedAmount{instinvitem.nettoamount, {.caption = "Iznos"}};
    TextField discount{instinvitem.discountamount, {.caption = "Popust"}};
    TextField charge{instinvitem.chargeamount, {.caption = "Terećenje"}};
    // The header's totals do not read this column: `sourceInvoiceTotals()` starts from
    // `invoicedAmount`, `discount` and `charge`.
    TextField amount{instinvitem.amount, {.caption = "Neto iznos:"}};
    TextField domesticExpenses{instinvitem.expdomamt, {.caption = "Troškovi  u zemlji"}};
    TextField domesticCurrency{instinvitem.expdomcurr, {.caption = "Valuta", .mask = "XXX", .format = "!"}};
    TextField foreignExpenses{instinvitem.expfrnamt, {.caption = "Troškovi - ino"}};
    TextField foreignCurrency{instinvitem.expfrncurr, {.caption = "Valuta", .mask = "XXX", .format = "!"}};
};

/// An invoice: its header on "Osnovno", its lines on "Stavke".
struct SourceInvoiceView : EditorView {
    SourceInvoiceView();

    TraderBlock customer{instinvhead.customer, {"Kupac (primatelj robe)"}, TinRule::EoriOrOib};
    TraderBlock issuer{instinvhead.issuer, {"Prodavač (Izdavatelj računa)"}, TinRule::EoriOrOib};
    TextField issuerOib{instinvhead.issuerrepoib, {.caption = "OIB"}};
    // A header whose number is blank once trimmed is refused by `beforeSave()`.
    TextField number{instinvhead.docrefnum, {.caption = "Račun br.:"}};
    // Left empty, it becomes today's date when the header is saved. A change here also changes the
    // check of the lines' tariff codes, from the next time that field is entered.
    TextField date{instinvhead.docdate,
                   {.caption = "Datum prijema/otpreme ", .toolTip = "Obavezan podatak - datum podnošenja deklaracije"}};
    // A new header comes with the place of the office already filled in.
    TextField place{
        instinvhead.docplace,
        {.caption = "Mjesto prijema / isporuke", .toolTip = "Obavezan podatak - mjesto podnošenja deklaracije"}};
    CountryField destination{instinvhead.ctydestcode, instinvhead.ctydestname, "Zemlja odredišta"};
    CountryField dispatch{instinvhead.ctydispexpcode, instinvhead.ctydispexpname, "Zemlja otpreme"};
    CodeAndName transaction{
        "Vrsta posla",
        instinvhead.transactcode,
        instinvhead.transactdesc,
        "opis",
        {.toolTip = "Obavezan podatak - vrsta vanjskotrgovinskog posla", .mask = "XX", .format = "!"},
        {.width = 30}};
    CodeAndName transport{
        "vrsta prij. sredstva", instinvhead.transmeancode, instinvhead.transmeanname, "opis", {.mask = "XX"}};
    TextField vehicle{instinvhead.transmeanid, {.caption = "registracija"}};
    CodeAndName deliveryTerms{
        "Uvjeti isporuke:", instinvhead.dlvtermcode, instinvhead.dlvtermdesc, "tekst", {.mask = "XXX", .format = "!"}};
    ComboField deliveryPlace{instinvhead.dlvplacecode,
                             {"",
                              {"1 - teritorij Hrvatske", "1"},
                              {"2 - teritorij druge zemlje članice", "2"},
                              {"3 - teritorij izvan EU-a", "3"}},
                             {.caption = "Mjesto isporuke"}};
    TextField currency{instinvhead.cid_val, {.caption = "Valuta", .mask = "XXX", .format = "!"}};
    // The sum over the lines, each with its own discount and charge already applied, but before
    // those of the header.
    TextField totalValue{instinvhead.totalnettoamount, {.caption = "Vrijednost:", .readOnly = true}};
    // A discount on the whole invoice, taken off after the lines' own discounts. Like the charge
    // below it, it changes `total` but not `totalValue`.
    TextField totalDiscount{instinvhead.totaldiscountamount, {.caption = "Popust"}};
    TextField totalCharge{instinvhead.totalchargeamount, {.caption = "Terećenja"}};
    TextField total{instinvhead.totalamount, {.caption = "Ukupno:", .readOnly = true}};
    // Typed, not summed: the expenses of the lines do not flow into the header's totals.
    TextField domesticExpenses{instinvhead.totalexpdomamt, {.caption = "Troškovi u zemlji"}};
    TextField domesticCurrency{instinvhead.totalexpdomcurr, {.caption = "Valuta", .mask = "XXX", .format = "!"}};
    TextField foreignExpenses{instinvhead.totalexpfrnamt, {.caption = "Troškovi - ino."}};
    TextField foreignCurrency{instinvhead.totalexpfrncurr, {.caption = "Valuta", .mask = "XXX", .format = "!"}};
    TextField lineCount{
        instinvhead.totalnumitems,
        {.caption = "Stavaka", .toolTip = "Obavezan podatak:\rVrijednost je jednaka broju stavaka.", .readOnly = true}};
    // Open to typing, unlike the line count, and overwritten from the lines only when `sumLines()`
    // is asked for the mass.
    TextField totalNetMass{instinvhead.totalnettomass, {.caption = "Ukupna netto masa:"}};
    // Starts without choices; the constructor of the view fills them in.
    ComboField catalogue{instinvhead.catalogueid, {}, {.caption = "Katalog:"}};

    SourceInvoiceLines lines;
};

} // namespace vestar
