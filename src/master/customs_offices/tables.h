#pragma once

#include "master/code_lists/tables.h"

namespace vestar {

/// The look-up of a column that holds a customs office's reference number. The office's name is its row's `tekst`.
inline constexpr LookupRef customsOfficeLookup{"CI", "offcode", "DEFAULT"};

/// Customs offices.
struct Carine : Table {
    Carine() : Table("carine") {}
    Text offcode{this, "offcode", 8, {.caption = "Šifra", .indexed = true}};    ///< "HR041068"
    Text sifra{this, "sifra", 5, {.caption = "Kratka šifra", .indexed = true}}; ///< "41068", written at every save
    Text tekst{this, "tekst", 35, {.caption = "Naziv"}};                        ///< `offname`, written at every save
    Text offname{this, "offname", 35, {.caption = "Naziv"}};
    Text carinarnic{this, "carinarnic", 50, {.caption = "Carinarnica"}};
    Text hoffrefnum{this, "hoffrefnum", 8, {.caption = "Nadležni ured", .lookup = customsOfficeLookup}};
    Text hoffname{this, "hoffname", 35, {.caption = "Naziv nadležnog ureda"}};
    Text ctycode{this, "ctycode", 2, {.caption = "Država", .lookup = countryLookup}};
    Text ctyname{this, "ctyname", 35, {.caption = "Naziv države"}};
    Text strandnum{this, "strandnum", 35, {.caption = "Adresa"}};
    Text postcode{this, "postcode", 9, {.caption = "Pošt. br."}};
    Text city{this, "city", 35, {.caption = "Mjesto"}};
    Text geoinfcode{this, "geoinfcode", 5, {.caption = "Geo-info šifra"}};
    Text telnum{this, "telnum", 35, {.caption = "Tel"}};
    Text faxnum{this, "faxnum", 35, {.caption = "Fax"}};
    Text unloccode{this, "unloccode", 3, {.caption = "UN lokacija"}};
    Text regcode{this, "regcode", 3, {.caption = "Regija"}};
    /// `CUSOFFTIM110` elements without a root, as they come with the reference data.
    Memo info{this, "info", {.caption = "Dodatne informacije"}};
};

extern const Carine carine;

} // namespace vestar
