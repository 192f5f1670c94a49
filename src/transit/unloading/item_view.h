#pragma once

#include "app/editor/item_frame.h"
#include "guarantees/declaration_controls.h"
#include "transit/unloading/tables.h"

namespace vestar {

QString headingOf(Side side);

/// Produced documents, each with its number and a box that says whether it was presented. A new one gets the next
/// number and a tick when its type is entered.
struct PresentedDocumentsGrid : Grid {
    PresentedDocumentsGrid(const ProducedDocumentsLayout& rows, GridOptions options);
};

/// No screen shows one yet.
struct ControlResultsGrid : Grid {
    explicit ControlResultsGrid(const ControlResultsLayout& rows);
};

/// One side of an item, under a heading that says which.
struct GoodsGroup : Group {
    GoodsGroup(Side side, const UnloadedGoods& columns, const PackagesLayout& packageRows,
               const ProducedDocumentsLayout& documentRows);

    TextField commodityCode;
    TextField grossMass;
    TextField netMass;
    EditField description;
    PackagesGrid packages;
    PresentedDocumentsGrid documents;
    EditField containers;
    TextField sensitiveCode;
    TextField sensitiveQuantity;
};

/// The items of unloading remarks: their list, and the current one as found beside as declared.
struct UnloadingItems : ItemFrame {
    UnloadingItems();

    TextField number{gdunlitem.itemnum, ctl::readOnly(ctl::itemNum)};
    ComboField status{gdunlitem.shpstatcode, ctl::unloadingItemStatuses};
    GoodsGroup found{Side::Found, gdunlitem.found, gdunlitempackages, gdunlitemproddoccert};
    GoodsGroup declared{Side::Declared, gdunlitem.declared, gdunlitemdeclpackages, gdunlitemdeclproddoccert};
};

} // namespace vestar
