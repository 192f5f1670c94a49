#pragma once

#include "master/partners/trader.h"

namespace vestar {

/// The look-up of a column that holds a driver's name.
inline constexpr LookupRef driverLookup{"VOZACI", "vozac", "DEFAULT"};

struct Vozac : Table {
    Vozac() : Table("vozac") {}
    /// Made from the name at the first save.
    Text sifra{this, "sifra", partyCodeWidth, {.caption = "Šifra", .indexed = true}};
    Text vozac{this, "vozac", 35, {.caption = "Ime i prezime", .indexed = true}};
    Text adresa{this, "adresa", 35, {.caption = "Adresa"}};
    Text postcode{this, "postcode", 9, {.caption = "Pošt. br."}};
    Text mjesto{this, "mjesto", 35, {.caption = "Mjesto"}};
    Text ctycode{this, "ctycode", 2, {.caption = "Država", .lookup = countryLookup}};
    Text zemlja{this, "zemlja", 35, {.caption = "Država"}};
    Text oib{this, "oib", 15, {.caption = "OIB"}};
    Text os_isprava{this, "os_isprava", 30, {.caption = "Vrsta isprave"}};
    Text broj_isprave{this, "broj_isprave", 20, {.caption = "Broj isprave"}};
    Text tel1{this, "tel1", 30, {.caption = "Telefon"}};
};

extern const Vozac vozac;

/// A document's driver: the columns of a party, and the telephone. `Driver driver{this};`
struct Driver : Trader {
    explicit Driver(Layout* owner, const QString& role = "driver", int telWidth = 30);
    Text tel;
};

/// The same with the number of the identity document, as a transit declaration keeps it.
struct TransitDriver : Driver {
    explicit TransitDriver(Layout* owner, const QString& role = "driver");
    Text icrefnum;
};

/// A row of `vozac` as the values of a driver's columns, all but the type.
Record driverAsParty(const Record& row, const Driver& party);
Record driverAsParty(const Record& row, const TransitDriver& party);

} // namespace vestar
