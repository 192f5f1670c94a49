/*
 * Binds the controls of the guarantee editor to the columns of `gua`; the constructor then only
 * has to arrange them.
 */
#pragma once

#include "app/editor/editor_view.h"
#include "guarantees/controls/grids.h"
#include "guarantees/register/tables.h"
#include "master/partners/trader_block.h"

namespace vestar {

struct GuaranteeView : EditorView {
    GuaranteeView();

    TextField fldType{gua.type, {.mask = "X", .format = "!"}};
    TextField fldRefNum{gua.refnum};
    // Hidden on screen like a password, although the column keeps the code as typed.
    TextField fldAccCode{gua.acccode, {.mask = "XXXX", .password = true}};
    TextField fldOpis{gua.opis, {.width = 44}};
    TextField fldRefAmount{gua.refamt};
    TextField fldCurr{gua.refamtcurr, {.mask = "XXX", .format = "!"}};
    TextField ctlAuthAmt{gua.authamt,
                         {.toolTip = "Od ovog iznosa deklaracija traži autorizacijski kod; 0 ga ne traži"}};
    CheckField fldValForSg{gua.valforsg};
    CheckField ctlNotValEc{gua.notvalec};
    TraderBlock ctlOwner{gua.owner, {"Nositelj osiguranja"}, TinRule::CountryAndOib};
    // Works on the rows that `gua.notvaloth` keeps as a memo, so the countries belong to the
    // guarantee's own record.
    CountriesGrid ctlNotValOth{
        guanotvaloth,
        {.caption = "Osiguranje ne vrijedi za države ", .name = "ctlnotvaloth", .rows = 10, .localNavigation = true}};
};

} // namespace vestar
