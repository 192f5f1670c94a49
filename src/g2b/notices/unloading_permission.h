#pragma once

#include "guarantees/layouts.h"
#include "master/partners/trader.h"

#include <optional>

namespace vestar {

// The parties come without type, id and the country's name.

struct PermissionHead : Layout {
    PermissionHead() : Layout("gdunphead") {}

    Text movrefnum{this, "movrefnum", 22};
    Text typeofdecl{this, "typeofdecl", 9};
    Text ctydestcode{this, "ctydestcode", 2};
    Text ctydispexpcode{this, "ctydispexpcode", 2};
    Text idtrmdep{this, "idtrmdep", 27};
    Text idtrmdeplng{this, "idtrmdeplng", 2};
    Text nattrmdep{this, "nattrmdep", 2};
    Logical containerisedind{this, "containerisedind"};
    Date accdate{this, "accdate"};
    Number totalnumitems{this, "totalnumitems", 8, 0};
    Number totalnumpackages{this, "totalnumpackages", 8, 0};
    Number totalgrossmass{this, "totalgrossmass", 16, 3};
    Trader principal{this, "principal"};
    Trader consignor{this, "consignor"};
    Trader consignee{this, "consignee"};
    Trader desttrader{this, "desttrader"};
    Text depcustoffrefnum{this, "depcustoffrefnum", 8};
    Text prescustoffrefnum{this, "prescustoffrefnum", 8};
    Number sealsnum{this, "sealsnum", 8, 0};
    Memo sealsid{this, "sealsid"}; ///< joined with ";"
};
extern const PermissionHead gdunphead;

struct PermissionItem : Layout {
    PermissionItem() : Layout("gdunpitem") {}

    Text itemnum{this, "itemnum", 5};
    Text commodcode{this, "commodcode", 22};
    Text typeofdecl{this, "typeofdecl", 9};
    Memo goodsdesc{this, "goodsdesc"};
    Number grossmass{this, "grossmass", 16, 3};
    Number nettomass{this, "nettomass", 16, 3};
    Text ctydestcode{this, "ctydestcode", 2};
    Text ctydispexpcode{this, "ctydispexpcode", 2};
    Trader consignor{this, "consignor"};
    Trader consignee{this, "consignee"};
    Memo containers{this, "containers"}; ///< joined with ";"

    // Embedded tables, as XML also when they have no rows.
    Memo proddoccert{this, "proddoccert"}; ///< a ProducedDocumentsLayout; every row is `docisprod` and numbered
    Memo packages{this, "packages"};       ///< a PackagesLayout
    Memo sgicodes{this, "sgicodes"};       ///< `gditemsgicodes`
};
extern const PermissionItem gdunpitem;

/// A CC043: the office of destination lets the goods of a transit movement be unloaded.
struct UnloadingPermission {
    Record head;         ///< a row of `gdunphead`
    QList<Record> items; ///< rows of `gdunpitem`, in the message's order
};

/// From a stored B2G document, blank where the message is silent. Nothing when it holds no CC043A. Throws Error when
/// a number is too long for its column of an embedded table.
std::optional<UnloadingPermission> loadUnloadingPermission(const QString& document);

} // namespace vestar
