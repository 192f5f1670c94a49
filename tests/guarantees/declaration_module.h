#pragma once

#include "guarantees/declared_guarantee.h"
#include "master/code_lists/tables.h"
#include "master/customs_offices/tables.h"
#include "support/office.h"

namespace vestar {

/// The tests' own document, a header with one of every kind of column that the controls are placed on.
struct Declarations : Table {
    Declarations() : Table("declarations") {}
    Text locrefnum{this, "locrefnum", 30};
    Text typeofdecl{this, "typeofdecl", 5};
    Text trchgmethpay{this, "trchgmethpay", 1};
    Text office{this, "office", 8, {.lookup = customsOfficeLookup}};
    Text officename{this, "officename", 35};
    Text country{this, "country", 2, {.lookup = countryLookup, .mustBeInLookup = true}};
    Text countryname{this, "countryname", 35};
    Text mode{this, "mode", 2, {.lookup = {"TRANSMODE", "sifra"}}};
    Text modename{this, "modename", 35};
    Text idtrm{this, "idtrm", 27}, nattrm{this, "nattrm", 2};
    Number sealsnum{this, "sealsnum", 4, 0};
    Memo sealsid{this, "sealsid"};
    Text ctrlrescode{this, "ctrlrescode", 2};
    Date ctrlresdatelimit{this, "ctrlresdatelimit"};
    DeclaredGuarantee gua1{this, ""}, gua2{this, "2"};
    Number totalgoodsvalue{this, "totalgoodsvalue", 15, 2};

    Number goodsvalue{this, "goodsvalue", 15, 2}, izndav{this, "izndav", 15, 2}, sensqty{this, "sensqty", 15, 2};
    Memo calculation{this, "calculation"}, packages{this, "packages"}, documents{this, "documents"},
        previous{this, "previous"}, mentions{this, "mentions"}, itinerary{this, "itinerary"}, offices{this, "offices"},
        found{this, "found"};

    Text shpstatcode{this, "shpstatcode", 2};
    Logical sealsok{this, "sealsok"}, conform{this, "conform"}, unlcpl{this, "unlcpl"}, incflg{this, "incflg"};
    Date unldate{this, "unldate"}, incendordate{this, "incendordate"}, trshendordate{this, "trshendordate"};
    Memo unlrem{this, "unlrem"}, incinfo{this, "incinfo"};
    Text incendorplace{this, "incendorplace", 35}, incendorctycode{this, "incendorctycode", 2},
        incendorauth{this, "incendorauth", 35}, trshendorplace{this, "trshendorplace", 35},
        trshendorctycode{this, "trshendorctycode", 2}, trshendorauth{this, "trshendorauth", 35},
        trshidtrmnew{this, "trshidtrmnew", 27}, trshnattrmnew{this, "trshnattrmnew", 2};
};

extern const Declarations head;

/// An office with a document of the tests' own, whose form places every control of the declarations. The register
/// holds "KUNA" (no currency), "EURO" and "DRUGI", each of another holder.
struct DeclarationOffice : testing::Test {
    DeclarationOffice();

    /// The editor of a new document.
    Screen start();
    /// Presses Ctrl+S and gives the stored row; an empty one when the save was refused.
    Record save(const Screen& editor);

    Office office;
};

} // namespace vestar
