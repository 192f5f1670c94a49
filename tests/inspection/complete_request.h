/*
 * Fills a sanitary request with fixed values through two of the model's cursors, first the header
 * and then the item. It assigns to the rows that the cursors stand on and neither adds a row nor
 * saves, so the caller sets up the request beforehand and stores it afterwards.
 */
#pragma once

#include "inspection/sanitary/model.h"
#include "inspection/sanitary/tables.h"

namespace vestar {

/// Makes the model's current request one of the kind that lacks nothing that the inspectorate asks for.
inline void completeSanitaryRequest(SanitaryModel& request, const QString& kind) {
    Cursor& head = request.cursor(gdsanhead);
    head.assign({{gdsanhead.doctype.name, kind},
                 {gdsanhead.gdrefnum.name, "HR-0123"},
                 {gdsanhead.gddate.name, QDate(2026, 12, 21)},
                 {gdsanhead.arrivaldate.name, QDate(2026, 12, 22)},
                 {gdsanhead.declcustoffrefnum.name, "HR030007"},
                 {gdsanhead.entrycustoffrefnum.name, "HR030015"},
                 {gdsanhead.brdtransmeancode.name, "30"},
                 {gdsanhead.currgoodsloc.name, "ZG-1234-AB"},
                 {gdsanhead.implicclass.name, "UP/I-530-01/26-01/5"},
                 {gdsanhead.implicrefnum.name, "534-07-2-26-2"},
                 {gdsanhead.trtype.name, "1"},
                 {gdsanhead.transdir.name, "Bregana - Zagreb"},
                 {gdsanhead.trindrad.name, "0,5"},
                 {gdsanhead.cmrrefnum.name, "CMR 77"},
                 {gdsanhead.taxpaid.name, 12.5_d},
                 {gdsanhead.expimp.name.name, "Uvoz & Co"},
                 {gdsanhead.expimp.tin.name, "HR12345678903"},
                 {gdsanhead.expimp.ctycode.name, "HR"}});
    // The three parties take the same two columns, so each Trader supplies its own column names
    // and its role goes into the party's name. The expimp party is assigned above instead, because
    // it gets a tin as well.
    for (const Trader* party : {&gdsanhead.consignee, &gdsanhead.consignor, &gdsanhead.carrier})
        head.assign({{party->name.name, "Stranka " + party->role}, {party->ctycode.name, "DE"}});
    // This cursor stands on the item table, apart from the header, and one item row is filled.
    Cursor& item = request.cursor(gdsanitem);
    item.assign({{gdsanitem.goodsdesc.name, "Paprika"},
                 {gdsanitem.nettomass.name, 1250.5_d},
                 {gdsanitem.commodcode.name, "0709600000"},
                 {gdsanitem.packagesnum.name, 40},
                 {gdsanitem.skupina.name, "(2) II"},
                 {gdsanitem.adr_klasa.name, "6"},
                 {gdsanitem.manufact.name.name, "Agro GmbH"},
                 {gdsanitem.manufact.ctycode.name, "AT"}});
}

} // namespace vestar
