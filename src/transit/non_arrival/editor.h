/*
 * Joins the screen and the controller of the non-arrival information. The view binds its controls
 * to columns of `gdmrp`, while the editor fills the same columns from an enquiry, so the two meet
 * in the row and not in each other.
 */
#pragma once

#include "app/editor/editor_view.h"
#include "guarantees/declaration_controls.h"
#include "master/partners/trader_block.h"
#include "transit/follow_up/editor.h"
#include "transit/non_arrival/tables.h"

namespace vestar {

struct NonArrivalView : EditorView {
    NonArrivalView();

    // These initializers run before the constructor's body, which can therefore place finished
    // controls in the layout. The order here does not set the order on the screen.
    TextField number{gdmrp.docrefnum, ctl::withoutTabStop(ctl::docRefNum)};
    TextField date{gdmrp.docdate, ctl::docDate};
    TextField place{gdmrp.docplace, ctl::wide(ctl::docPlace, 20)};
    TextField mrn{gdmrp.movrefnum, ctl::movRefNum};
    NamedCode office{gdmrp.prescustoffrefnum, gdmrp.prescustoffname, ctl::presCustOff};
    NamedCode authority{gdmrp.cadcustoffrefnum, gdmrp.cadcustoffname, ctl::cadCustOff};
    PrincipalBlock principal{gdmrp.principal, gdmrp.representativename, gdmrp.representativecompany,
                             roles::mrpPrincipal};
    TextField carnetHolder{gdmrp.principalidhldrtir, {.format = "!"}};
    TraderBlock consignee{gdmrp.actconsignee, roles::mrpActConsignee};
    CheckField tc11Delivered{gdmrp.tc11delivered, ctl::tc11Delivered};
    TextField tc11Date{gdmrp.tc11deliverdate, ctl::tc11DeliverDate};
    CheckField onPaper{gdmrp.infoonpaper, ctl::infoOnPaper};
    EditField information{gdmrp.infotxt, ctl::infoTxt};
};

class NonArrivalEditor : public FollowUpEditor {
public:
    NonArrivalEditor() : FollowUpEditor(gdmrp) {}

protected:
    // Returns false when the text holds no enquiry that can be answered.
    bool takeOver(const QString& received) override;
};

} // namespace vestar
