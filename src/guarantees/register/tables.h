#pragma once

#include "guarantees/layouts.h"
#include "master/partners/trader.h"

namespace vestar {

/// The customs guarantees with which the office secures its declarations.
struct Gua : Table {
    Gua() : Table("gua") {}
    /// Declarations store it. It may be empty or repeated; a reader takes the first row.
    Text refnum{this, "refnum", 24, {.caption = "GRN", .indexed = true}};
    /// Stored as typed, because declarations send it to customs.
    Text acccode{this, "acccode", 4, {.caption = "Pristupna šifra", .secret = true}};
    Text type{this, "type", 1, {.caption = "Vrsta"}};
    Text opis{this, "opis", 100, {.caption = "Opis"}};
    Trader owner{this, "owner", "Nositelj osiguranja"};
    Number refamt{this, "refamt", 15, 2, {.caption = "Referentni iznos"}};
    Text refamtcurr{this, "refamtcurr", 3, {.caption = "Valuta", .lookup = {"VALUTA", "tekst", "DEFAULT"}}};
    /// From this amount on, a declaration needs an authorisation code; with 0 none does.
    Number authamt{this, "authamt", 15, 2, {.caption = "Autorizacijski prag"}};
    Logical valforsg{this, "valforsg", {.caption = "Vrijedi za osjetljivu robu"}};
    Logical notvalec{this, "notvalec", {.caption = "Nije valjano u EU"}};
    Memo notvaloth{this, "notvaloth"}; ///< the rows of `guanotvaloth`
};

extern const Gua gua;
/// The countries in which a guarantee is not valid.
extern const CountriesLayout guanotvaloth;

/// The look-up of a column that holds a GRN.
inline constexpr LookupRef guaranteeLookup{"GUA", "refnum", "DEFAULT"};

/// The guarantee type of a TIR carnet, which has no GRN.
inline constexpr char tirCarnet[] = "B";

} // namespace vestar
