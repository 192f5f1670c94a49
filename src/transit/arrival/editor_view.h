/*
 * Declares the editor's controls for an arrival notification, each bound to the columns it edits.
 * They belong to the row of gdarr, except for the events grid, which edits rows of gdarrare. The
 * constructor places them on the pages, so a new member has to be added there too.
 */
#pragma once

#include "app/editor/editor_view.h"
#include "guarantees/declaration_controls.h"
#include "master/partners/trader_block.h"
#include "transit/arrival/tables.h"

namespace vestar {

struct ArrivalView : EditorView {
    ArrivalView();

    // "Osnovni podaci"
    TextField mrn{gdarr.movrefnum, ctl::movRefNum};
    TextField date{gdarr.arrnotdate, ctl::arrNotDate};
    TextField place{gdarr.arrnotplace, ctl::arrNotPlace};
    // Covers two columns, the office's number and its name, since the arrival stores both.
    NamedCode office{gdarr.prescustoffrefnum, gdarr.prescustoffname, ctl::presCustOff};
    TextField subPlace{gdarr.custsubplace, ctl::custSubPlace};
    TextField agreedPlaceCode{gdarr.arragrloccode, ctl::arrAgrLocCode};
    TextField agreedPlace{gdarr.arragrlocgoods, ctl::arrAgrLocGoods};
    TextField authorisedPlace{gdarr.arrauthlocgoodscode, ctl::arrAuthLocGoodsCode};
    CheckField simplified{gdarr.simprocflg, ctl::simProcFlg};
    TraderBlock trader{gdarr.desttrader, roles::destTrader};

    // "Događaji na putu"
    Grid events{gdarrare, ctl::high(ctl::enRouteEvents, 10)};
    CheckField alreadyInNcts{gdarr.alreadyinncts, ctl::alrInNcts};
    // The incident and transhipment groups are given the whole table, the seals group just its two
    // columns.
    IncidentGroup incident{gdarr};
    SealsGroup seals{gdarr.sealsnum, gdarr.sealsid};
    TranshipmentGroup transhipment{gdarr};
    EditField containers{gdarr.containers, ctl::containers};
};

} // namespace vestar
