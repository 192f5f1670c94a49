/*
 * Declares the window in which unloading remarks are edited: header fields bound to columns of
 * gdunlhead, and the items as a part of their own.
 */
#pragma once

#include "app/editor/editor_view.h"
#include "master/partners/trader_block.h"
#include "transit/unloading/item_view.h"

namespace vestar {

/// One side of the header, under a heading that says which.
struct ConsignmentGroup : Group {
    ConsignmentGroup(Side side, const UnloadedConsignment& columns);

    VehicleFields vehicle;
    TextField itemCount;
    TextField grossMass;
};

struct UnloadingView : EditorView {
    UnloadingView();

    TextField mrn{gdunlhead.movrefnum, ctl::movRefNum};
    NamedCode office{gdunlhead.prescustoffrefnum, gdunlhead.prescustoffname, ctl::presCustOff};
    TraderBlock trader{gdunlhead.desttrader, roles::destTrader};
    SealsGroup seals{gdunlhead.sealsnum, gdunlhead.sealsid};
    UnloadingRemarksGroup remarks{gdunlhead};
    // Takes the remarks group as an argument, so that group has to be declared before it: members
    // are constructed in the order of their declaration.
    UnloadingStatusField status{gdunlhead.shpstatcode, remarks};
    ConsignmentGroup found{Side::Found, gdunlhead.found};
    ConsignmentGroup declared{Side::Declared, gdunlhead.declared};

    UnloadingItems items;
};

} // namespace vestar
