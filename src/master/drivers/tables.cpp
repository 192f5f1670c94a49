/*
 * Holds the drivers' table object and translates its rows into the columns of a document's driver.
 * The transit version builds on the plain one and adds the document number.
 */
#include "master/drivers/tables.h"

namespace vestar {

const Vozac vozac;

Driver::Driver(Layout* owner, const QString& role, int telWidth)
    : Trader(owner, role, "Vozač", driverLookup), tel(owner, {role, "tel"}, telWidth, {.caption = "Tel.:"}) {}

TransitDriver::TransitDriver(Layout* owner, const QString& role)
    : Driver(owner, role), icrefnum(owner, {role, "icrefnum"}, 20, {.caption = "isprava"}) {}

Record driverAsParty(const Record& row, const Driver& party) {
    const QString oib = row[vozac.oib];
    const QString country = row[vozac.ctycode];
    // The tax number gets a country prefix for Croatia alone: "HR" with "12345678901" becomes
    // "HR12345678901". With another country the number passes unchanged, and an empty one stays
    // empty instead of becoming a bare "HR".
    return {{party.name, row[vozac.vozac]},
            {party.strandnum, row[vozac.adresa]},
            {party.postcode, row[vozac.postcode]},
            {party.city, row[vozac.mjesto]},
            {party.ctycode, country},
            {party.ctyname, row[vozac.zemlja]},
            {party.tin, country == "HR" && !oib.isEmpty() ? country + oib : oib},
            {party.id, row[vozac.sifra]},
            {party.tel, row[vozac.tel1]}};
}

Record driverAsParty(const Record& row, const TransitDriver& party) {
    // The cast picks the overload for Driver; without it this function would call itself without
    // end.
    Record values = driverAsParty(row, static_cast<const Driver&>(party));
    values.set(party.icrefnum, row[vozac.broj_isprave]);
    return values;
}

} // namespace vestar
