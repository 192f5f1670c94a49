#pragma once

#include "guarantees/layouts.h"
#include "master/partners/trader.h"
#include "transit/follow_up/table.h"

namespace vestar {

/// The values of `shpstatcode`.
struct UnloadingStatus {
    static constexpr const char* asDeclared = "OK";
    static constexpr const char* differs = "DI";
    static constexpr const char* notPresented = "NP";
    static constexpr const char* irregular = "OT";  ///< of a consignment
    static constexpr const char* undeclared = "NE"; ///< of an item
};

/// Every value of the permission is kept twice: as it was declared, and as it was found at unloading.
enum class Side { Found, Declared };

/// One side of a header. The declared columns begin with "decl".
struct UnloadedConsignment {
    UnloadedConsignment(Layout* owner, Side side);

    Text idtrmdep;
    Text nattrmdep;
    Number totalnumitems;
    Number totalnumpackages;
    Number totalgrossmass;
};

/// One side of an item.
struct UnloadedGoods {
    UnloadedGoods(Layout* owner, Side side);

    Text commodcode;
    Text goodsdesc;
    Number grossmass;
    Number nettomass;
    Text sensgoodscode;
    Number sensgoodsquantity;
    Memo containers;  ///< separated by ";"
    Memo packages;    ///< rows of a PackagesLayout
    Memo proddoccert; ///< rows of a ProducedDocumentsLayout
};

/// The remarks with which the consignee answers an unloading permission.
struct GdUnlHead : FollowUpTable {
    GdUnlHead() : FollowUpTable("gdunlhead", unloadingRemarks) {}

    Text shpstatcode{this, "shpstatcode", 2, {.caption = "Stanje pošiljke"}};
    Date unldate{this, "unldate", {.caption = "Datum istovara", .indexed = true}};
    Logical unlcpl{this, "unlcpl", {.caption = "Završen"}};
    Logical sealsok{this, "sealsok", {.caption = "Plombe u redu"}};
    Logical conform{this, "conform", {.caption = "Usklađeno"}};
    Text unlrem{this, "unlrem", 140, {.caption = "Bilješke"}};
    Trader desttrader{this, "desttrader", "Primatelj"};

    UnloadedConsignment found{this, Side::Found};
    UnloadedConsignment declared{this, Side::Declared};

    Number sealsnum{this, "sealsnum", 4, 0, {.caption = "Broj plombi"}};
    Memo sealsid{this, "sealsid", {.caption = "Oznake plombi"}}; ///< separated by ";"
    Memo seals{this, "seals"};                                   ///< neither shown nor sent
    Memo resofctl{this, "resofctl"};                             ///< rows of a ControlResultsLayout
};

struct GdUnlItem : Table {
    GdUnlItem() : Table("gdunlitem") {}

    Text itemnum{this, "itemnum", 5, {.caption = "Br."}};
    Text shpstatcode{this, "shpstatcode", 2, {.caption = "Stanje stavke"}};
    UnloadedGoods found{this, Side::Found};
    UnloadedGoods declared{this, Side::Declared};
    Memo resofctl{this, "resofctl"}; ///< rows of a ControlResultsLayout; never sent
    /// Came with the unloading permission, whatever its declared side holds; an item added by hand did not.
    Logical permitted{this, "permitted", {.caption = "Iz dozvole"}};
};

struct ControlResultsLayout : Layout {
    using Layout::Layout;
    Text desc{this, "desc", 140, {.caption = "Opis"}};
    Text ctlind{this, "ctlind", 2, {.caption = "Ind. kontrole"}};
    Text ptrtoattr{this, "ptrtoattr", 35, {.caption = "Pokazatelj na atribut"}};
    Text corrval{this, "corrval", 27, {.caption = "Ispravljena vrijednost"}};
};

extern const GdUnlHead gdunlhead;
extern const GdUnlItem gdunlitem;
extern const ControlResultsLayout gdunlheadresofctl, gdunlitemresofctl;
extern const ProducedDocumentsLayout gdunlitemproddoccert, gdunlitemdeclproddoccert;
extern const PackagesLayout gdunlitempackages, gdunlitemdeclpackages;

} // namespace vestar
