/*
 * Declares the fields of an import declaration and binds each to its columns when the view is
 * constructed. Single values and code pairs of the header go to aisgdhead, the valuation costs and
 * indicators to aisgdheadspecmentval, and the grids to tables of their own. The invoice and item
 * frames bring their own bindings to aisinvitem and aisgditem. The members are built first, in the
 * order declared here; the constructor's body then arranges them on the pages.
 */
#pragma once

#include "app/editor/editor_view.h"
#include "guarantees/controls/groups.h"
#include "import/views/item_view.h"

namespace vestar {

/// The five pages of an import declaration: the header's three, its invoice lines and its items.
struct ImportHeaderView : EditorView {
    // By the time the body runs, every field below exists, so the page builders can place them in
    // an order other than that of declaration.
    ImportHeaderView();

    // "Osnovni podaci"
    DeclarationTypeFields type{aisgdhead.typeofdecl1, aisgdhead.typeofdecl2};
    TraderBlock exporter{aisgdhead.exporter, roles::importExporter};
    // The AEO mark is a column of the trader's own record, yet it gets a field beside the block.
    // The exporter, consignee and declarant share one control description and differ just in the
    // column bound.
    CheckField exporterAeo{aisgdhead.exporter.aeoind, ctl::aeoIndicator};
    TextField itemCount{aisgdhead.totalnumitems, ctl::importTotalNumItems};
    TextField packageCount{aisgdhead.totalnumpackages, ctl::importTotalNumPackages};
    TextField commercialReference{aisgdhead.comrefnum, ctl::comRefNum};
    TraderBlock consignee{aisgdhead.consignee, roles::importConsignee};
    CheckField consigneeAeo{aisgdhead.consignee.aeoind, ctl::aeoIndicator};
    TraderBlock declarant{aisgdhead.declarant, roles::importDeclarant};
    CheckField declarantAeo{aisgdhead.declarant.aeoind, ctl::aeoIndicator};
    // The kind of representation is a column of the header itself, not of the declarant's record,
    // so it is bound apart from the declarant's block.
    ComboField representation{aisgdhead.declarantrepcode, ctl::representations, ctl::declarantRepCode};
    // A code and its name are two columns of the header, bound as a pair: the code comes first,
    // the name second. Swapping them would put each text into the other's column.
    NamedCode dispatchCountry{aisgdhead.ctydispexpcode, aisgdhead.ctydispexpname, ctl::importCtyDispExp};
    NamedCode destinationCountry{aisgdhead.ctydestcode, aisgdhead.ctydestname, ctl::importCtyDest};
    // The caption is written out here, while the border vehicle takes its own from ctl. The
    // constructor links the two in one direction, from arrival to border.
    VehicleFields arrivalVehicle{aisgdhead.idtrmdest, aisgdhead.nattrmdest, "18. Ident. i nac. prev. sred. u dolasku"};
    CheckField containerised{aisgdhead.containerisedind, ctl::containerisedImport};
    NamedCode deliveryTerms{aisgdhead.dlvtermcode, aisgdhead.dlvtermdesc, ctl::dlvTerm};
    ComboField deliveryPlace{aisgdhead.dlvplacecode, ctl::deliveryPlaces, ctl::dlvPlaceCode};
    TextField deliveryPlaceName{aisgdhead.dlvplacename, ctl::dlvPlaceName};
    VehicleFields borderVehicle{aisgdhead.idtrmcrossbrd, aisgdhead.nattrmcrossbrd, ctl::trmCrossBrd};
    InvoiceCurrencyField currency{aisgdhead.datatrancurr};
    TextField goodsValue{aisgdhead.totalgoodsvalue, ctl::totalGoodsValue};
    TextField exchangeRate{aisgdhead.exchgrate, ctl::exchangeRate};
    TextField grossMass{aisgdhead.totalgrossmass, ctl::importTotalGrossMass};
    TextField netMass{aisgdhead.totalnettomass, ctl::totalNettoMass};
    NamedCode borderMode{aisgdhead.brdtransmode, aisgdhead.brdtransmodedesc, ctl::importBrdTransMode};
    NamedCode inlandMode{aisgdhead.inltransmode, aisgdhead.inltransmodedesc, ctl::importInlTransMode};
    NamedCode entryOffice{aisgdhead.entcustoffrefnum, aisgdhead.entcustoffname, ctl::entCustOff};
    NamedCode importOffice{aisgdhead.impcustoffrefnum, aisgdhead.impcustoffname, ctl::impCustOff};
    TextField placeOfGoods{aisgdhead.placeofgoods, ctl::placeOfGoods};
    NamedCode origin{aisgdhead.ctyorigcode, aisgdhead.ctyorigname, ctl::ctyOrig};
    ProcedureFields procedure{aisgdhead.reqproc, aisgdhead.prevproc, aisgdhead.comnatproc};
    // The guarantee's code lies directly in the header, its reference number in the nested record
    // gua1.
    GuaranteeInstrumentFields guarantee{aisgdhead.guacode, aisgdhead.gua1.refnum, "ctlgua", 35};
    ComboField payment{aisgdhead.taxmethpay, ctl::importPaymentMethods, ctl::taxMethPay};
    TextField deferredPayment{aisgdhead.paydefauthref, ctl::payDefAuthRef};
    ComboField valuation{aisgdhead.methdetval, ctl::valuationMethods, ctl::methDetVal};
    // Unlike the NamedCode fields, this one is given separate control descriptions for the code
    // and for the description.
    CodeAndName transaction{"Vrsta posla", aisgdhead.transactcode, aisgdhead.transactdesc,
                            "opis",        ctl::transactCode,      ctl::transactDesc};
    TextField lrn{aisgdhead.locrefnum, ctl::importLocRefNum};
    TextField ourReference{aisgdhead.ourrefnum, ctl::ourRefNum};

    // "Ostali podaci"
    TraderBlock principal{aisgdhead.principal, roles::importPrincipal};
    TextField representative{aisgdhead.declrepname, ctl::representative};
    TextField authorisedLocation{aisgdhead.authlocgoodscode, ctl::importAuthLocGoodsCode};
    TextField agreedLocationCode{aisgdhead.agrlocgoodscode, ctl::importAgrLocCode};
    TextField agreedLocation{aisgdhead.agrlocgoods, ctl::importAgrLocGoods};
    TextField otherCustomsPlace{aisgdhead.custsubplace, ctl::importCustSubPlace};
    ComboField warehouseType1{aisgdhead.warehtype1, ctl::warehouseTypes, {.caption = "1.", .name = "fldwhtype1"}};
    TextField warehouse1{aisgdhead.warehid1, {.caption = "", .name = "fldwhfldwhid1"}};
    // The argument is the row of the warehouse: 1 here, 2 for the second one. It must agree with
    // the column's own number, warehctycode1 or warehctycode2.
    TextField warehouseCountry1{aisgdhead.warehctycode1, ctl::warehouseCountry(1)};
    ComboField warehouseType2{aisgdhead.warehtype2, ctl::warehouseTypes, {.caption = "2.", .name = "fldwhtype2"}};
    TextField warehouse2{aisgdhead.warehid2, {.caption = "", .name = "fldwhfldwhid2"}};
    TextField warehouseCountry2{aisgdhead.warehctycode2, ctl::warehouseCountry(2)};
    SealsGroup seals{aisgdhead.sealsnum, aisgdhead.sealsid};
    // The three grids here are bound to whole tables rather than to columns of aisgdhead.
    // ImportItems uses the same grid types with the item's tables, so a change to a type shows on
    // both levels.
    ImportPreviousDocumentsGrid previousDocuments{aisgdheadprevadmref, ctl::headPrevAdmRef};
    ProducedDocumentsGrid producedDocuments{aisgdheadproddoccert, ctl::headProdDocCert};
    ImportPackagesGrid packages{aisgdheadpackages, ctl::headPackages};
    TextField date{aisgdhead.decldate, ctl::importDeclDate};
    TextField place{aisgdhead.declplace, ctl::importDeclPlace};
    TextField mrn{aisgdhead.movrefnum, ctl::importMovRefNum};
    ComboField goodsSubmitted{aisgdhead.gdssbmtcode, ctl::goodsSubmitted, ctl::gdssbmtCode};

    // "Posebne napomene"
    CostFields costs{aisgdheadspecmentval.costs, &aisgdheadspecmentval, aisgdheadspecmentval.vpup1,
                     aisgdheadspecmentval.vpip1};
    // One function describes all six indicators and is told the column's name as text. That text
    // has to be kept in step with the bound member by hand, since the compiler doesn't compare
    // "dv07a" with the column beside it.
    CheckField relatedParties{aisgdheadspecmentval.dv07a, ctl::valuationIndicator("dv07a")};
    CheckField priceInfluenced{aisgdheadspecmentval.dv07b, ctl::valuationIndicator("dv07b")};
    CheckField restrictions{aisgdheadspecmentval.dv08a, ctl::valuationIndicator("dv08a")};
    CheckField conditions{aisgdheadspecmentval.dv08b, ctl::valuationIndicator("dv08b")};
    CheckField royalties{aisgdheadspecmentval.dv09a, ctl::valuationIndicator("dv09a")};
    CheckField proceeds{aisgdheadspecmentval.dv09b, ctl::valuationIndicator("dv09b")};
    OtherMentionsGrid otherMentions{aisgdheadspecmentoth, ctl::headSpecMentOth};
    ParticipantsGrid participants{aisgdheadspecmentpip, ctl::headSpecMentPip};
    // Discount and charge are totals of the header, so they are bound to aisgdhead although they
    // are shown on the page of the special mentions.
    TextField discount{aisgdhead.totaldiscountamount, ctl::totalDiscountAmount};
    TextField charge{aisgdhead.totalchargeamount, ctl::totalChargeAmount};

    // "Faktura" and "Imenovanja"
    InvoiceLines invoice;
    // Needs the header table passed to pageActivated(), which the constructor arranges through the
    // page's onActivate.
    ImportItems items;

    // Declared after the fields and frames, so it is constructed after them and destroyed before
    // them. Keep it last, because it shows them and its callbacks use invoice and items.
    PageFrame pages;

private:
    // Called once each, from the constructor, whose list sets the order of the tabs.
    Page basicPage();
    Page otherPage();
    Page mentionsPage();
};

} // namespace vestar
