#pragma once

#include "master/partners/tables.h"

namespace vestar {

/// A forwarding contract with a customer. Its services are rows of `ugo_sta`; a shipment's charge names the contract
/// by its mark.
struct UgoZagl : Table {
    UgoZagl() : Table("ugo_zagl") {}

    /// At most as long as a charge's `ozn_ugo`, which stores it.
    Text ozn_ugo{this, "ozn_ugo", 20, {.caption = "Broj ugovora:", .indexed = true}};
    Date datum_ugo{this, "datum_ugo", {.caption = "Datum :"}};
    Text id_kupca{this, "id_kupca", partyCodeWidth, {.caption = "Kupac:", .lookup = partnerCodeLookup}};
    Memo tx_kupca{this, "tx_kupca"}; ///< the customer's party text
    Text cid_val{this, "cid_val", 3, {.caption = "Valuta:", .lookup = {"VALUTA", "tekst", "CVALUTA"}}};
    Text nid_val{this, "nid_val", 3}; ///< the currency's numeric code
    Text kid_val{this, "kid_val", 5}; ///< the currency's commercial mark
    Date vrijedi_od{this, "vrijedi_od", {.caption = "Vrijedi od:"}};
    Date vrijedi_do{this, "vrijedi_do", {.caption = "do"}};
    Number volkg{this, "volkg", 10, 2, {.caption = "1 m3="}};     ///< kilograms counted for a cubic metre
    Number lademKg{this, "lademkg", 10, 2, {.caption = "1 Lm="}}; ///< kilograms counted for a loading metre
    Text cdrzlist{this, "cdrzlist", 100, {.caption = "Vrijedi za države:"}};
    Memo napomena{this, "napomena", {.caption = "Napomena:"}};

    Version docversion{this, "Ugovor"};
};

/// A contracted service; its price matrix is its `ugo_col`, `ugo_row` and `ugo_val` rows.
struct UgoSta : Table {
    UgoSta() : Table("ugo_sta") {}
    Text tekst{this, "tekst", 100, {.caption = "Opis usluge:"}};
};

/// The definition of one of the ten columns of a service's matrix.
struct UgoCol : Table {
    UgoCol() : Table("ugo_col") {}
    Text col_num{this, "col_num", 2, {.indexed = true}}; ///< "01" to "10"
    Text col_name{this, "col_name", 40, {.caption = "Naziv stupca"}};
    Text sel_rules{this, "sel_rules", 254, {.caption = "Pravila stupca"}}; ///< "PB:<start>-<end>" or "PB:<pb1>,<pb2>"
    Text sifra{this, "sifra", 20, {.caption = "Šifra stupca"}};
};

/// A line of a service's matrix with its ten amounts.
struct UgoVal : Table {
    UgoVal() : Table("ugo_val") {}
    Text row_name{this, "row_name", 40}; ///< a copy of its definition's name
    Number iznos01{this, "iznos01", 14, 2};
    Number iznos02{this, "iznos02", 14, 2};
    Number iznos03{this, "iznos03", 14, 2};
    Number iznos04{this, "iznos04", 14, 2};
    Number iznos05{this, "iznos05", 14, 2};
    Number iznos06{this, "iznos06", 14, 2};
    Number iznos07{this, "iznos07", 14, 2};
    Number iznos08{this, "iznos08", 14, 2};
    Number iznos09{this, "iznos09", 14, 2};
    Number iznos10{this, "iznos10", 14, 2};
};

/// The definition of a matrix line, under its `ugo_val` row. Nothing evaluates its rules or formula.
struct UgoRow : Table {
    UgoRow() : Table("ugo_row") {}
    Text row_name{this, "row_name", 40, {.caption = "Naziv reda"}};
    Text sel_rules{this, "sel_rules", 254, {.caption = "Pravila reda"}};
    Text calc_formula{this, "calc_formula", 254, {.caption = "Formula"}};
};

extern const UgoZagl ugo_zagl;
extern const UgoSta ugo_sta;
extern const UgoCol ugo_col;
extern const UgoVal ugo_val;
extern const UgoRow ugo_row;

} // namespace vestar
