/*
 * Lays out the guarantee editor and lets only administrators type in the threshold field, a rule
 * that GuaranteeModel enforces again on saving.
 */
#include "guarantees/register/editor.h"

#include "framework/context/app.h"

namespace vestar {

GuaranteeView::GuaranteeView() {
    ctlAuthAmt.setEditable(app().user.isAdmin);
    setScrollingContent(
        Row{Column{Form{fldType, fldRefNum, fldAccCode, fldOpis,
                        Labelled{fldRefAmount.caption(), fldRefAmount, fldCurr}, ctlAuthAmt, fldValForSg, ctlNotValEc},
                   ctlOwner},
            ctlNotValOth});
}

} // namespace vestar
