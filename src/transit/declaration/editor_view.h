/*
 * Holds the controls of the declaration editor, most of them bound to a column of `gdhead` where
 * they are declared. The constructor then lays them out in pages. `DeclarationEditor` works on the
 * same members: it compares the sender of a change with their addresses to choose a rule, and sets
 * the guarantee reference through its field so that the rules tied to it follow.
 */
#pragma once

#include "app/editor/editor_view.h"
#include "master/drivers/driver_block.h"
#include "transit/declaration/item_view.h"

namespace vestar {

/// The four pages of a declaration.
struct DeclarationView : EditorView {
    DeclarationView();

    // "Osnovni podaci"
    ComboField type{gdhead.typeofdecl, ctl::declarationTypes, ctl::titled(ctl::typeOfDecl, "1. Deklaracija")};
    // When its value changes, the editor sets `gdhead.speccircind` to `roadCircumstances`, the
    // column that `circumstances` shows on the security page.
    CheckField security{gdhead.security, ctl::security};
    TextField lrn{gdhead.locrefnum, ctl::locRefNum};
    TextField mrn{gdhead.movrefnum, ctl::movRefNum};
    TextField date{gdhead.decldate, ctl::declDate};
    TextField place{gdhead.declplace, ctl::wide(ctl::declPlace, 14)};
    TraderBlock consignor{gdhead.consignor, roles::consignor};
    TraderBlock consignee{gdhead.consignee, roles::consignee};
    // This and the next two are read-only because the editor keeps the header's totals in step
    // with the items; a typed figure would no longer match them.
    TextField itemCount{gdhead.totalnumitems, ctl::readOnly(ctl::totalNumItems)};
    TextField packageCount{gdhead.totalnumpackages, ctl::readOnly(ctl::totalNumPackages)};
    TextField grossMass{gdhead.totalgrossmass, ctl::readOnly(ctl::wide(ctl::totalGrossMass, 12))};
    TextField authorisedConsignee{gdhead.authconsigneetin, ctl::authConsigneeTin};
    // Bound to two columns, the code and its name, so the header keeps both.
    NamedCode dispatchCountry{gdhead.ctydispexpcode, gdhead.ctydispexpname, ctl::ctyDispExp};
    NamedCode destinationCountry{gdhead.ctydestcode, gdhead.ctydestname, ctl::ctyDest};
    VehicleFields departureVehicle{gdhead.idtrmdep, gdhead.nattrmdep, ctl::trmDep};
    CheckField containerised{gdhead.containerisedind, ctl::containerisedInd};
    VehicleFields borderVehicle{gdhead.idtrmcrossbrd, gdhead.nattrmcrossbrd, ctl::trmCrossBrd};
    NamedCode borderMode{gdhead.brdtransmode, gdhead.brdtransmodedesc, ctl::brdTransMode};
    NamedCode inlandMode{gdhead.inltransmode, gdhead.inltransmodedesc, ctl::inlTransMode};
    TextField loadingPlace{gdhead.placeloadcode, ctl::placeLoadCode};
    NamedCode departureOffice{gdhead.depcustoffrefnum, gdhead.depcustoffname, ctl::depCustOff};
    NamedCode destinationOffice{gdhead.destcustoffrefnum, gdhead.destcustoffname, ctl::destCustOff};
    TransitOfficesGrid transitOffices{gdheadtrcustoff,
                                      ctl::high(ctl::titled(ctl::transitCustOff, "51. Provozna &carinarnica"), 0)};
    // A new declaration gets the company's default reference in the first guarantee. Choosing a
    // reference there can also replace the principal with the guarantee's owner.
    GuaranteeGroup guarantees{gdhead.gua1, gdhead.gua2, gdhead.totalgoodsvalue};
    SealsGroup seals{gdhead.sealsnum, gdhead.sealsid};

    // "Ostali podaci"
    PrincipalBlock principal{gdhead.principal, gdhead.representativename, gdhead.representativecompany};
    // Filled by the field rules as well as by the operator: under a carnet it receives the
    // principal's TIN when that changes, and a change to another type empties it. What is typed
    // here lasts until such a change.
    TextField carnetHolder{gdhead.principalidhldtir, {.format = "!"}};
    TextField authorisedLocation{gdhead.authlocgoodscode, ctl::authLocGoodsCode};
    TraderBlock carrier{gdhead.carrier, roles::carrier};
    DriverBlock driver{gdhead.driver};
    ControlResultGroup controlResult{gdhead.ctrlrescode, gdhead.ctrlresdatelimit};

    // "Sigurnosni podaci"
    TraderBlock securityConsignor{gdhead.consignorsec, roles::consignorSec};
    TraderBlock securityConsignee{gdhead.consigneesec, roles::consigneeSec};
    ComboField circumstances{gdhead.speccircind, ctl::specificCircumstances, ctl::specCircInd};
    ComboField paymentMethod{gdhead.trchgmethpay, ctl::paymentMethods, ctl::trChgMethPay};
    TextField commercialReference{gdhead.commrefnum, ctl::commRefNum};
    TextField conveyanceReference{gdhead.conveyancerefnum, ctl::conveyanceRefNum};
    TextField unloadingPlace{gdhead.placeunloadcode, ctl::placeUnloadCode};
    // The rows of the grids are written into the header's memos by `storeEmbedded`, which the
    // editor calls before it checks the declaration.
    CountriesGrid itinerary;

    // "Imenovanja"
    DeclarationItems items;

    // Declared after the controls, so it is constructed after them and destroyed before them.
    PageFrame pages;

private:
    // The page functions use the members above and are therefore called from the constructor's
    // body, when all of these are initialised.
    Page basicPage();
    Page otherPage();
    Page securityPage();
};

} // namespace vestar
