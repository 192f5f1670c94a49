/*
 * Describes the table gdfito as one C++ object whose members are its columns, created with a
 * pointer to the table and a caption, and in some cases an index or a code lookup. As a request
 * has no items, the goods, their packages and the country of origin are columns of the request row
 * itself. The remaining columns hold the customs references, the means of transport, the three
 * parties and the record of who created the row.
 */
#pragma once

#include "master/code_lists/tables.h"
#include "master/customs_offices/tables.h"
#include "master/partners/trader.h"
#include "transit/declaration/tables.h"

namespace vestar {

/// A request to the phytosanitary inspection, numbered from counter "FITO". It has no items.
struct GdFito : Table {
    GdFito() : Table("gdfito") {}

    Text doctype{this, "doctype", 5, {.caption = "Vrsta"}}; ///< always "FITO"
    Text docrefnum{this, "docrefnum", 7, {.caption = "Broj", .indexed = true}};
    Date docdate{this, "docdate", {.caption = "Datum", .indexed = true}};
    Text docplace{this, "docplace", 35, {.caption = "Mjesto"}};

    Text fitoouname{this, "fitoouname", 70, {.caption = "Područna jedinica"}};
    Text fitocertrefnum{this, "fitocertrefnum", 35, {.caption = "Broj certifikata"}};
    Text custprocname{this, "custprocname", 70, {.caption = "Carinski postupak"}};
    Text gdlocrefnum{this, "gdlocrefnum", 22, {.caption = "LRN", .indexed = true}};
    Text declcustoffrefnum{this, "declcustoffrefnum", 8, {.caption = "CI prijave", .lookup = customsOfficeLookup}};

    Text brdtransmeancode{
        this, "brdtransmeancode", 2, {.caption = "Prijevozno sredstvo", .lookup = transportModeLookup}};
    Text brdtransmeanname{this, "brdtransmeanname", 60, {.caption = "Vrsta prijevoznog sredstva"}};
    Text idtrmcrossbrd{this, "idtrmcrossbrd", 27, {.caption = "registracija"}};

    Memo goodsdesc{this, "goodsdesc", {.caption = "Opis robe"}};
    Text ctyorigincode{this, "ctyorigincode", 2, {.caption = "Zemlja podrijetla", .lookup = countryLookup}};
    Text ctyoriginname{this, "ctyoriginname", 35, {.caption = "Naziv zemlje podrijetla"}};
    Number goodsquantity{this, "goodsquantity", 9, 2, {.caption = "Količina"}};
    Text goodsquantitydesc{this, "goodsquantitydesc", 35, {.caption = "Opis količine"}};
    Text packagesmarandnum{this, "packagesmarandnum", 140, {.caption = "Oznake i brojevi koleta"}};
    Text packageskind{
        this, "packageskind", 2, {.caption = "Vrsta koleta", .lookup = {"PACKAGESKIND", "sifra", "DEFAULT"}}};
    Number packagesnum{this, "packagesnum", 5, 0, {.caption = "Broj koleta"}};
    Text packagesothref{this, "packagesothref", 70, {.caption = "Ostalo o pakiranju"}};

    Trader principal{this, "principal", "Otpremnik"};
    // filingOffice() builds its keys as the role of the principal plus "rep", "tel" and "fax", so
    // the role "principal" gives principalrep, principaltel and principalfax. These three names,
    // like docdate and docplace, have to keep that form to match a record built there.
    Text principalrep{this, "principalrep", 70, {.caption = "Deklarant"}};
    Text principaltel{this, "principaltel", 35, {.caption = "Telefon"}};
    Text principalfax{this, "principalfax", 35, {.caption = "Fax"}};
    Trader consignor{this, "consignor", "Pošiljatelj"};
    Trader consignee{this, "consignee", "Primatelj"};

    Version docversion{this, "Fitopatološki zahtjev"};

    // Who saved it first, where and when
    Text crusr{this, "crusr", 10, {.caption = "Operater"}};
    Text crou{this, "crou", 10, {.caption = "Poslovnica"}};
    Text crdevice{this, "crdevice", 64, {.caption = "Računalo"}};
    DateTime crtstamp{this, "crtstamp", {.caption = "Uneseno"}};
};

// A const object at namespace scope has internal linkage unless it is declared extern; this
// declaration lets the files that include the header share the one object defined in tables.cpp.
extern const GdFito gdfito;

} // namespace vestar
