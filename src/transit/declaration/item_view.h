/*
 * Declares the controls of the item editor, each tied by its initialiser to an item column or to a
 * child table of the item. The page functions place these members, so a new field needs both a
 * member here and a place in one of the pages. The members are initialised before the
 * constructor's body runs, which is what lets the pages use them there.
 */
#pragma once

#include "app/editor/item_frame.h"
#include "guarantees/declaration_controls.h"
#include "master/partners/trader_block.h"
#include "transit/declaration/tables.h"

namespace vestar {

/// A declaration's items: their list, and the three pages of the current one.
struct DeclarationItems : ItemFrame {
    DeclarationItems();

    // "Osnovni podaci"
    TextField number{gditem.itemnum, ctl::withoutTabStop(ctl::itemNum)};
    ComboField type{gditem.typeofdecl, ctl::declarationTypes,
                    ctl::withoutTabStop(ctl::titled(ctl::itemTypeOfDecl, "1. &Deklaracija"))};
    EditField description{gditem.goodsdesc, ctl::high(ctl::goodsDesc, 2)};
    // One text column holds all container numbers of the item. The check splits it with
    // listedIdentities() and reports a number of more than 17 characters.
    EditField containers{gditem.containers, ctl::containers};
    PackagesGrid packages{gditempackages, ctl::titled(ctl::packagesGrid, "31. Pakiranja")};
    TextField commodityCode{gditem.commodcode, ctl::wide(ctl::commCode, 12)};
    TextField sensitiveCode{gditem.sensgoodscode, ctl::sensGoodsCode};
    TextField grossMass{gditem.grossmass, ctl::wide(ctl::grossMass, 12)};
    TextField netMass{gditem.nettomass, ctl::wide(ctl::nettoMass, 12)};
    NamedCode dispatchCountry{gditem.ctydispexpcode, gditem.ctydispexpname, ctl::itemCtyDispExp, 12};
    NamedCode destinationCountry{gditem.ctydestcode, gditem.ctydestname, ctl::itemCtyDest, 12};
    PreviousDocumentsGrid previousDocuments{gditemprevadmref,
                                            ctl::titled(ctl::prevAdmRef, "40. " + ctl::prevAdmRef.caption)};
    ProducedDocumentsGrid producedDocuments{gditemproddoccert,
                                            ctl::titled(ctl::prodDocCert, "44. " + ctl::prodDocCert.caption)};
    CalculationGroup calculation{gditem.goodsvalue, gditem.izndav, gditem.sensgoodsquantity};

    // "Pošiljatelj / primatelj"
    TraderBlock consignor{gditem.consignor, roles::consignor};
    // The header or the item gives this party. The item rules report one that is on both levels or
    // on neither.
    TraderBlock consignee{gditem.consignee, roles::consignee};

    // "Sigurnost"
    TraderBlock securityConsignor{gditem.consignorsec, roles::consignorSec};
    // The security parties have columns apart from the ordinary ones above, and a new item starts
    // with both set to TraderType::same.
    TraderBlock securityConsignee{gditem.consigneesec, roles::consigneeSec};
    // Rule TR9120 reports an item that has a payment method when the header has one too.
    ComboField paymentMethod{gditem.trchgmethpay, ctl::paymentMethods, ctl::trChgMethPay};
    TextField commercialReference{gditem.commrefnum, ctl::commRefNum};
    TextField dangerousGoodsCode{gditem.undanggoodscode, ctl::unDangGoodsCode};
    SpecialMentionsGrid specialMentions{gditemspecment, ctl::high(ctl::specMent, 0)};

private:
    Page goodsPage();
    Page partiesPage();
    Page securityPage();
};

} // namespace vestar
