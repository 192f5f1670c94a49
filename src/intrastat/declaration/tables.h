#pragma once

#include "master/partners/trader.h"

namespace vestar {

/// The values of `typeofdecl`.
struct ReportType {
    static constexpr const char* initial = "I";
    static constexpr const char* replacement = "N";
    static constexpr const char* deletion = "B";
    static constexpr const char* empty = "0";
};

/// The values of `goodsflowdir`.
struct IntrastatFlow {
    static constexpr const char* arrivals = "1";
    static constexpr const char* dispatches = "2";
};

/// The monthly Intrastat declaration of one reporting unit, one month and one flow of goods.
struct InstHead : Table {
    InstHead() : Table("insthead") {}

    Text declrefnum{this, "declrefnum", 22, {.caption = "Broj", .indexed = true}}; ///< from counter "INST"
    Date decldate{this, "decldate", {.caption = "Datum", .indexed = true}};
    Text declplace{this, "declplace", 35, {.caption = "Mjesto"}};
    Text typeofdecl{this, "typeofdecl", 1, {.caption = "Vrsta"}};        ///< see ReportType
    Text goodsflowdir{this, "goodsflowdir", 1, {.caption = "Tok robe"}}; ///< see IntrastatFlow
    Text refpermonth{this, "refpermonth", 2, {.caption = "Mjesec"}};     ///< "01" to "12"
    Text refperyear{this, "refperyear", 4, {.caption = "Godina"}};

    /// The reporting unit; its `psipartytin` finds its source invoices, its declarations and the replies to them.
    Trader psiparty{this, "psiparty", "Izvještajna jedinica"};
    Trader principal{this, "principal", "Deklarant"};

    Number totalnumitems{this, "totalnumitems", 8, 0, {.caption = "Stavaka"}};
    Number totalnettomass{this, "totalnettomass", 16, 3, {.caption = "Neto masa"}};
    Number totalgoodsinvvalue{this, "totalgoodsinvvalue", 16, 0, {.caption = "Fakturna vrijednost"}};
    Number totalgoodsstatvalue{this, "totalgoodsstatvalue", 16, 0, {.caption = "Statistička vrijednost"}};

    Text regrefnum{
        this,
        "regrefnum",
        35,
        {.caption = "Registracijski broj", .writtenApart = {WrittenApart::customs, "REGREFNUM"}}}; ///< given by customs
    Text custstatcode{
        this, "custstatcode", 3, {.caption = "Status", .writtenApart = {WrittenApart::customs, "CUSTSTAT"}}};

    // Who saved it first, where and when
    Text crusr{this, "crusr", 10, {.caption = "Operater"}};
    Text crou{this, "crou", 10, {.caption = "Poslovnica"}};
    Text crdevice{this, "crdevice", 64, {.caption = "Računalo"}};
    DateTime crtstamp{this, "crtstamp", {.caption = "Uneseno"}};

    Version docversion{this, "Obrazac"};
};

/// Right-aligned in four characters up to 9999, and the whole number beyond.
inline constexpr int declarationItemnumWidth = 6;

/// An item of a declaration. The first eight codes are its keys; a compiled item has `ctydestcode` as a ninth.
struct InstItem : Table {
    InstItem() : Table("institem") {}

    Text itemnum{this, "itemnum", declarationItemnumWidth, {.caption = "Br."}};
    Text cn8code{this, "cn8code", 8, {.caption = "Tarifna oznaka", .lookup = {"CUSTTARIFF", "tarbr"}}};
    Text goodsdesc{this, "goodsdesc", 254, {.caption = "Opis robe"}};
    Text ctydispexpcode{this, "ctydispexpcode", 2, {.caption = "Zemlja partnera", .lookup = countryLookup}};
    Text ctydispexpname{this, "ctydispexpname", 40, {.caption = "Naziv zemlje partnera"}};
    Text ctyorigcode{this, "ctyorigcode", 2, {.caption = "Podrijetlo", .lookup = countryLookup}};
    Text ctyorigname{this, "ctyorigname", 40, {.caption = "Zemlja podrijetla"}};
    Text ctydestcode{this, "ctydestcode", 2}; ///< of the source invoices: only groups compiled items
    Text dlvtermcode{this, "dlvtermcode", 3, {.caption = "Paritet", .lookup = {"PARIT", "sifra", "DEFAULT"}}};
    Text dlvtermdesc{this, "dlvtermdesc", 80, {.caption = "Opis pariteta"}};
    Text dlvplacecode{this, "dlvplacecode", 1, {.caption = "Mjesto isporuke"}}; ///< "1" Croatia, "2" EU, "3" outside
    Text transactcode{
        this, "transactcode", 2, {.caption = "Vrsta posla", .lookup = {"TRANSACTTYPES", "sifra", "DEFAULT"}}};
    Text transactdesc{this, "transactdesc", 80, {.caption = "Opis vrste posla"}};
    Text transmodecode{
        this, "transmodecode", 2, {.caption = "Vrsta prijevoza", .lookup = {"TRANSMODE", "sifra", "DEFAULT"}}};
    Text transmodedesc{this, "transmodedesc", 80, {.caption = "Opis vrste prijevoza"}};
    Number nettomass{this, "nettomass", 11, 3, {.caption = "Neto masa"}};
    Text cn8meacode{this, "cn8meacode", 2, {.caption = "Pos. jed.", .lookup = {"JEDMJE", "car_sif"}}}; ///< "??"
    Text cn8meadesc{this, "cn8meadesc", 20, {.caption = "Naziv pos. jed."}};
    Number cn8quantity{this, "cn8quantity", 11, 3, {.caption = "Količina u pos. jed."}};
    Number goodsinvvalue{this, "goodsinvvalue", 12, 0, {.caption = "Fakturna vrijednost"}};
    Number goodsstatvalue{this, "goodsstatvalue", 12, 0, {.caption = "Statistička vrijednost"}};
};

/// The source invoices that a declaration was compiled from: `l` the declaration, `r` the invoice.
struct InstInvoiceLink : Table {
    InstInvoiceLink() : Table("m2m_insthead_instinvhead") {}

    Text lcguid{this, "lcguid", 32, {.indexed = true}};
    Integer luq_id{this, "luq_id", {.indexed = true}};
    Text rcguid{this, "rcguid", 32};
    Integer ruq_id{this, "ruq_id", {.indexed = true}};
};

/// The kuna for one unit of a currency in a month, which declarations convert their invoices with.
struct InstRates : Table {
    InstRates();

    Text refyear{this, "refyear", 4, {.caption = "Godina"}};
    Text refmonth{this, "refmonth", 2, {.caption = "Mjesec"}}; ///< "01" to "12"
    Text currency{this, "currency", 3, {.caption = "Valuta", .lookup = {"VALUTA", "sifra"}}};
    Number rate{this, "rate", 16, 8, {.caption = "Tečaj"}};
};

extern const InstHead insthead;
extern const InstItem institem;
extern const InstInvoiceLink instinvlink;
extern const InstRates instrates;

/// The `itemnum` of the item at this place.
QString itemNumber(int number);

/// The eight codes by which a declaration's items are summed.
const QList<const Text*>& itemKeys();

} // namespace vestar
