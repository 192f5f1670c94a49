/*
 * Describes the columns of an arrival notification, with their captions and lookups, and the
 * layout of the event places kept inside it. `GdArr` builds on `FollowUpTable`, while `GdArrAre`
 * is a plain `Layout` whose rows lie packed in the notification's memo `are`. Other code reaches
 * both through the two constant objects declared at the end.
 */
#pragma once

#include "master/partners/trader.h"
#include "transit/follow_up/table.h"

namespace vestar {

/// The notification that a transit movement has reached its destination.
struct GdArr : FollowUpTable {
    GdArr() : FollowUpTable("gdarr", arrivalNotification) {}

    Text locrefnum{this, "locrefnum", 22, {.caption = "LRN"}}; ///< stays blank; the exchange reads it when it sends
    Date arrnotdate{this, "arrnotdate", {.caption = "Datum dolaska", .indexed = true}};
    Text arrnotplace{this, "arrnotplace", 35, {.caption = "Mjesto dolaska"}};
    Text custsubplace{this, "custsubplace", 17, {.caption = "Drugo carinsko mjesto"}};
    Text arragrloccode{this, "arragrloccode", 17, {.caption = "Šifra dogovorenog mjesta"}};
    Text arragrlocgoods{this, "arragrlocgoods", 35, {.caption = "Dogovoreno mjesto"}};
    Text arrauthlocgoodscode{this, "arrauthlocgoodscode", 35, {.caption = "Šifra odobrenog mjesta"}};
    Logical simprocflg{this, "simprocflg", {.caption = "Pojednostavljena procedura"}};
    // A group of columns rather than a single one: a `Trader` has members of its own, such as
    // `tin`.
    Trader desttrader{this, "desttrader", "Primatelj"};

    // What happened on the way. It is sent only when there is an event in `are`.
    Memo are{this, "are"}; ///< rows of `gdarrare`
    Logical alreadyinncts{this, "alreadyinncts", {.caption = "Postoji u NCTS-u"}};

    Logical incflg{this, "incflg", {.caption = "Incident"}};
    Text incinfo{this, "incinfo", 350, {.caption = "Obavijest o incidentu"}};
    Date incendordate{this, "incendordate", {.caption = "Datum ovjere incidenta"}};
    Text incendorplace{this, "incendorplace", 35, {.caption = "Mjesto ovjere incidenta"}};
    Text incendorctycode{this, "incendorctycode", 2, {.caption = "Zemlja ovjere incidenta", .lookup = countryLookup}};
    Text incendorauth{this, "incendorauth", 35, {.caption = "Tijelo ovjere incidenta"}};

    // Stored apart from the marks: with "A1;A2;A3" in `sealsid` the matching count is 3, but
    // nothing in these declarations ties the two together.
    Number sealsnum{this, "sealsnum", 4, 0, {.caption = "Broj plombi"}};
    Memo sealsid{this, "sealsid", {.caption = "Oznake plombi"}}; ///< separated by ";"

    // A transhipment has its own endorsement beside the incident's, and also keeps language codes
    // for the place and the authority.
    Text trshidtrmnew{this, "trshidtrmnew", 27, {.caption = "Novo vozilo"}};
    Text trshnattrmnew{this, "trshnattrmnew", 2, {.caption = "Nacionalnost novog vozila", .lookup = countryLookup}};
    Date trshendordate{this, "trshendordate", {.caption = "Datum ovjere pretovara"}};
    Text trshendorplace{this, "trshendorplace", 35, {.caption = "Mjesto ovjere pretovara"}};
    Text trshendorplacelng{this, "trshendorplacelng", 2, {.caption = "Jezik mjesta ovjere"}};
    Text trshendorctycode{this, "trshendorctycode", 2, {.caption = "Zemlja ovjere pretovara", .lookup = countryLookup}};
    Text trshendorauth{this, "trshendorauth", 35, {.caption = "Tijelo ovjere pretovara"}};
    Text trshendorauthlng{this, "trshendorauthlng", 2, {.caption = "Jezik tijela ovjere"}};

    Memo containers{this, "containers", {.caption = "Kontejneri"}}; ///< never sent
};

/// The places of the events on the way.
struct GdArrAre : Layout {
    GdArrAre() : Layout("gdarrare") {}

    // Stricter than the country columns of `GdArr`, which use the same lookup without
    // `mustBeInLookup`.
    Text arectycode{this, "arectycode", 2, {.caption = "Država", .lookup = countryLookup, .mustBeInLookup = true}};
    Text areplace{this, "areplace", 35, {.caption = "Mjesto događaja"}};
};

// Without these declarations the `const` definitions would have internal linkage and could not be
// used from other source files.
extern const GdArr gdarr;
extern const GdArrAre gdarrare;

} // namespace vestar
