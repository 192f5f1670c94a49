#pragma once

#include "platform/schema/table.h"

// No screen writes these tables, and nothing looks at their dates: see docs/taric.md. The units, certificates and
// additional codes are code lists (master/code_lists/tables.h).

namespace vestar {

/// The lines of the goods nomenclature.
struct TaricNom : Table {
    TaricNom() : Table("taric_nom") {}
    /// Always ten digits. Several lines can share one.
    Text gdnomecode{this, "gdnomecode", 10, {.caption = "Oznaka robe", .indexed = true}};
    Text pls{this, "pls", 2, {.caption = "Sufiks"}};           ///< orders the lines of one code
    Text plcode{this, "plcode", 10, {.caption = "Tar. broj"}}; ///< the code as it is shown, without filling zeros
    Integer noi{this, "noi", {.caption = "Razina"}};           ///< the indent; 0 for the top line of a heading
    Memo hrtxt{this, "hrtxt", {.caption = "Opis"}};
    Text sucode{this, "sucode", 4, {.caption = "Šifra mj."}};
    Text suabbrv{this, "suabbrv", 40, {.caption = "Mjera"}};
    Date vsd{this, "vsd", {.caption = "Vrijedi od"}};
};

/// Measures. Each applies to its code and to every code below it.
struct TaricMea : Table {
    TaricMea() : Table("taric_mea") { addIndex({{&meatype, &addcodtyp, &addcod}}); }
    Text gdnomecode{this, "gdnomecode", 10, {.indexed = true}};
    Text geoarea{this, "geoarea", 4};  ///< a country or a group
    Memo exgeoarea{this, "exgeoarea"}; ///< the countries that are left out of it
    Text meatype{this, "meatype", 3};
    Text addcodtyp{this, "addcodtyp", 1};
    Text addcod{this, "addcod", 3};
    Date vsd{this, "vsd"};
    Date ved{this, "ved"};
    Text meagenreg{this, "meagenreg", 40};
    Text fnotes{this, "fnotes", 250};
    Memo meacomp{this, "meacomp"}; ///< see getMeaComp()
    Memo meacond{this, "meacond"}; ///< see getMeaCond()
};

struct TaricMeaTyp : Table {
    TaricMeaTyp() : Table("taric_mea_typ") {}
    Text code{this, "code", 3, {.indexed = true}};
    Text hr_desc{this, "hr_desc", 500};
    Logical imp{this, "imp"};
    Logical exp{this, "exp"};
    Text serie{this, "serie", 1};
};

struct TaricMeaSer : Table {
    TaricMeaSer() : Table("taric_mea_ser") {}
    Text serieid{this, "serieid", 1, {.indexed = true}};
    Text hr_desc{this, "hr_desc", 500};
};

/// A code and what it means.
struct TaricCodes : Table {
    TaricCodes(const QString& name, const QString& codeColumn, int codeWidth)
        : Table(name), code(this, codeColumn, codeWidth, {.indexed = true}) {}
    Text code;
    Text hr_desc{this, "hr_desc", 500};
};

/// Countries and groups of countries.
struct TaricGeoZon : TaricCodes {
    TaricGeoZon() : TaricCodes("taric_geo_zon", "geoid", 4) {}
    Text sigl{this, "sigl", 20};
};

/// A row for each country and each group that it belongs to.
struct TaricGeoZonCmp : Table {
    TaricGeoZonCmp() : Table("taric_geo_zon_cmp") {}
    Text ctycode{this, "ctycode", 2, {.indexed = true}};
    Text geoid{this, "geoid", 4};
};

struct TaricDtyExp : Table {
    TaricDtyExp() : Table("taric_dty_exp") {}
    Text dty_code{this, "dty_code", 2, {.indexed = true}};
    Text abbrv{this, "abbrv", 20};
};

/// The look-up of a column that holds a ten-digit commodity code. F5 opens the TARIC browser: see browser/pick.h.
inline constexpr LookupRef taricLookup{"TARIC", "gdnomecode", "DEFAULT"};

extern const TaricNom taric_nom;
extern const TaricMea taric_mea;
extern const TaricMeaTyp taric_mea_typ;
extern const TaricMeaSer taric_mea_ser;
extern const TaricCodes taric_mea_cnd; ///< condition codes
extern const TaricCodes taric_mea_act; ///< action codes
extern const TaricGeoZon taric_geo_zon;
extern const TaricGeoZonCmp taric_geo_zon_cmp;
extern const TaricDtyExp taric_dty_exp;

} // namespace vestar
