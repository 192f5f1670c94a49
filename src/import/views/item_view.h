/*
 * Declares the editing frames for a declaration's items and for its invoice lines, with each field
 * bound to a column of the current row. The two mirror each other in commodity code, origin,
 * preference, quota and units, but write to different tables, aisgditem and aisinvitem. Nothing
 * here copies values between them. The item also has grids over its own child tables, costs, an
 * exporter and tax calculation, which the invoice line lacks.
 */
#pragma once

#include "app/editor/item_frame.h"
#include "import/controls/cost_fields.h"
#include "import/controls/fields.h"
#include "import/controls/grids.h"
#include "import/controls/trader_blocks.h"

namespace vestar {

/// A declaration's items: their list, and the three pages of the current one.
struct ImportItems : ItemFrame {
    ImportItems();

    // "Osnovni podaci"
    TextField number{aisgditem.itemnum, ctl::importItemNum};
    // Takes the commodity code along with the two texts, and commodityCode below is given the same
    // table, so two controls work on one row's code.
    GoodsDescriptionFields description{aisgditem.goodsdesc, aisgditem.tartxt, aisgditem.commodcode};
    TextField grossMass{aisgditem.grossmass, ctl::itemGrossMass};
    TextField netMass{aisgditem.nettomass, ctl::itemNettoMass};
    EditField containers{aisgditem.containers, ctl::itemContainers};
    ProducedDocumentsGrid producedDocuments{aisgditemproddoccert, ctl::itemProdDocCert};
    ImportPackagesGrid packages{aisgditempackages, ctl::itemPackages};
    ImportPreviousDocumentsGrid previousDocuments{aisgditemprevadmref, ctl::itemPrevAdmRef};
    // The same type as the header's procedure, bound to the item's three columns, so an item holds
    // its own procedure beside the header's.
    ProcedureFields procedure{aisgditem.reqproc, aisgditem.prevproc, aisgditem.comnatproc};
    // Gets the whole table instead of single columns, plus a control name. InvoiceLines uses the
    // same type with aisinvitem, so a column needed there has to exist in both tables.
    CommodityCodeFields commodityCode{aisgditem, "ctlitemcommodcode"};
    TextField preference{aisgditem.preferential, ctl::itemPref};
    NamedCode origin{aisgditem.ctyorigcode, aisgditem.ctyorigname, ctl::itemCtyOrig};
    TextField goodsValue{aisgditem.goodsvalue, ctl::itemGoodsValue};
    TextField customsValue{aisgditem.custvalue, ctl::itemCustValue};
    TextField statisticalValue{aisgditem.statvalue, ctl::itemStatValue};
    TextField su1Quantity{aisgditem.su1quantity, ctl::itemGoodsSu1Quantity};
    UnitField su1Unit{aisgditem.su1code, aisgditem.su1desc, ctl::itemGoodsSu1Mea};
    // Calculated quantities have columns of their own, next to the entered su1quantity and
    // su1code. The entered and the calculated figure can therefore differ and be seen side by
    // side.
    TextField calcSu1Quantity{aisgditem.calcsu1quantity, ctl::itemCalcSu1Quantity};
    UnitField calcSu1Unit{aisgditem.calcsu1code, aisgditem.calcsu1desc, ctl::itemCalcSu1Mea};
    TextField calcSu2Quantity{aisgditem.calcsu2quantity, ctl::itemCalcSu2Quantity};
    UnitField calcSu2Unit{aisgditem.calcsu2code, aisgditem.calcsu2desc, ctl::itemCalcSu2Mea};
    TextField meursing{aisgditem.mrscode, ctl::itemMrsCode};
    TextField quota{aisgditem.quotacode, ctl::itemQuotaCode};

    // "Ostali podaci"
    TraderBlock exporter{aisgditem.exporter, roles::itemExporter};
    CheckField exporterAeo{aisgditem.exporter.aeoind, ctl::aeoIndicator};
    // The header passes the address of its valuation table as the second argument; an item passes
    // nullptr, as its costs and both sums are columns of aisgditem itself.
    CostFields costs{aisgditem.costs, nullptr, aisgditem.vpup1, aisgditem.vpip1};
    OtherMentionsGrid otherMentions{aisgditemspecmentoth, ctl::itemSpecMentOth};

    // "Posebne napomene - učesnici"
    ParticipantsGrid participants{aisgditemspecmentpip, ctl::itemSpecMentPip};
    // The one grid here that is given no table, just its control description.
    TaxCalculationGrid taxes{ctl::itemTaxCalcData};

private:
    Page goodsPage();
    Page otherPage();
    Page participantsPage();
};

/// The lines of the declaration's invoices: their list, and the form of the current one. The net mass of one unit
/// is shown once it has been worked out.
struct InvoiceLines : ItemFrame {
    // Hides netMassPerUnit before it lays out the form.
    InvoiceLines();

    TextField number{aisinvitem.itemnum, ctl::invItemNum};
    TextField catalogueCode{aisinvitem.goodscode, ctl::invItemGoodsCode};
    EditField description{aisinvitem.goodsdesc, ctl::invItemGoodsDesc};
    CommodityCodeFields commodityCode{aisinvitem, "ctlinvitemcommodcode"};
    NamedCode origin{aisinvitem.ctyorigcode, aisinvitem.ctyorigname, ctl::invItemCtyOrig};
    TextField preference{aisinvitem.preferential, ctl::invItemPref};
    TextField meursing{aisinvitem.mrscode, ctl::invItemMrsCode};
    TextField quota{aisinvitem.quotacode, ctl::invItemQuotaCode};
    TextField quantity{aisinvitem.goodsquantity, ctl::invItemGoodsQuantity};
    UnitField unit{aisinvitem.goodsmeacode, aisinvitem.goodsmeadesc, ctl::invItemGoodsMea};
    TextField su1Quantity{aisinvitem.su1quantity, ctl::invItemGoodsSu1Quantity};
    UnitField su1Unit{aisinvitem.su1code, aisinvitem.su1desc, ctl::invItemGoodsSu1Mea};
    // An invoice line has a calculated first supplementary unit but, unlike an item, no field for
    // a second.
    TextField calcSu1Quantity{aisinvitem.calcsu1quantity, ctl::invItemCalcSu1Quantity};
    UnitField calcSu1Unit{aisinvitem.calcsu1code, aisinvitem.calcsu1desc, ctl::invItemCalcSu1Mea};
    TextField netMass{aisinvitem.nettomass, ctl::invItemNettoMass};
    // Bound to nettomasscoef, apart from the line's net mass in nettomass, so hiding this field
    // doesn't touch the mass.
    TextField netMassPerUnit{aisinvitem.nettomasscoef, ctl::invItemNettoMassCoef};
    // Amount, discount and net amount are three stored columns; none is derived from the others in
    // this declaration.
    TextField amount{aisinvitem.amount, ctl::invItemAmount};
    TextField discount{aisinvitem.discountamount, ctl::invItemDiscountAmount};
    TextField netAmount{aisinvitem.nettoamount, ctl::invItemNettoAmount};
    // Stored in separategditem, which the list of lines shows too, as its last column.
    CheckField ownItem{aisinvitem.separategditem, ctl::invItemSeparateGdItem};
};

} // namespace vestar
