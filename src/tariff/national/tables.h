#pragma once

#include "platform/schema/table.h"

// No screen writes these tables: see docs/reference-data.md.

namespace vestar {

/// The national customs tariff: headings and final tariff numbers alike.
struct CustTariff : Table {
    CustTariff() : Table("custtariff") {}
    Text tarbr{this, "tarbr", 10, {.caption = "Tar. broj", .indexed = true}};
    Integer numidx{this, "numidx", {.caption = "Redak", .indexed = true}}; ///< the line's place in the tariff
    Memo tartxt{this, "tartxt", {.caption = "Opis"}};
    Text jedmje{this, "jedmje", 10, {.caption = "Šifra mj."}};
    Text mjera{this, "mjera", 15, {.caption = "Mjera"}};
    /// The duty as the tariff words it, "12,8 % + 176,8 EUR 100 kg/net"; empty on headings.
    Text wto_stopa{this, "wto_stopa", 200, {.caption = "Stopa (WTO)"}};
    Logical tros{this, "tros", {.caption = "Trošarina"}};
    Text tros_vrdav{this, "tros_vrdav", 3, {.caption = "Vrsta davanja"}};
    Number tros_iznos{this, "tros_iznos", 12, 2, {.caption = "Iznos trošarine"}};
    Text tros_je_mj{this, "tros_je_mj", 2, {.caption = "Mjera trošarine"}};
    Logical rab_auto{this, "rab_auto", {.caption = "Rabljeno vozilo"}};
    Logical osob_auto{this, "osob_auto", {.caption = "Novo vozilo"}};
    Number nak_ceste{this, "nak_ceste", 12, 3, {.caption = "Naknada za ceste"}};
    Number nak_autces{this, "nak_autces", 12, 3, {.caption = "Naknada za autoceste"}};
    Text pdv_stope{this, "pdv_stope", 40, {.caption = "Stope PDV-a"}};
};

/// The workstation's copy that the list shows, in tariff order. It is no table of the work area.
struct CustTariffNome : Table {
    CustTariffNome() : Table("custtariffnome") {}
    Text tarbr{this, "tarbr", 10, {.caption = "Tar. broj"}};
    Text tartxt{this, "tartxt", 250, {.caption = "Opis"}};
    Text jedmje{this, "jedmje", 10, {.caption = "Šifra mj."}};
    Text mjera{this, "mjera", 15, {.caption = "Mjera"}};
    Text wto_stopa{this, "wto_stopa", 200, {.caption = "Stopa (WTO)"}};
};

/// Excise groups: the kinds of one product that bear different excises.
struct TrosGrp : Table {
    TrosGrp() : Table("trosgrp") {}
    Text sifra{this, "sifra", 20, {.caption = "Šifra"}};
    /// "cigarete", "duhan", "benzin", "plinulje", "kerozin" or "unp".
    Text uvjet{this, "uvjet", 20, {.caption = "Kategorija"}};
    Number iznos{this, "iznos", 12, 2, {.caption = "Iznos"}};
    Text car_sif{this, "car_sif", 3, {.caption = "Vrsta davanja"}};
    Text tekst{this, "tekst", 80, {.caption = "Naziv"}};
};

/// The customs exchange rates: national currency for one unit, from `vsdt` to `vedt`, both included.
struct CarTecaji : Table {
    CarTecaji() : Table("cartecaji") {}
    Text nid_val{this, "nid_val", 3, {.caption = "Brojčana oznaka", .indexed = true}};
    Text cid_val{this, "cid_val", 3, {.caption = "Valuta", .indexed = true}};
    DateTime vsdt{this, "vsdt", {.caption = "Vrijedi od"}};
    DateTime vedt{this, "vedt", {.caption = "Vrijedi do"}};
    Number stecaj{this, "stecaj", 16, 8, {.caption = "Tečaj"}};
    Integer id_liste{this, "id_liste", {.caption = "Broj liste"}};
};

/// The look-up of a column that holds a tariff number.
inline constexpr LookupRef tariffLookup{"CUSTTARIFF", "tarbr", "DEFAULT"};

extern const CustTariff custtariff;
extern const CustTariffNome custtariffnome;
extern const TrosGrp trosgrp;
extern const CarTecaji cartecaji;

} // namespace vestar
