#pragma once

#include "app/editor/editor_controller.h"
#include "app/editor/editor_view.h"
#include "import/controls/code_lists.h"
#include "import/controls/fields.h"
#include "import/controls/lookup_fields.h"
#include "import/controls/trader_blocks.h"
#include "import/fulfilment/tables.h"

namespace vestar {

struct FulfilmentView : EditorView {
    FulfilmentView();

    TextField number{aisgdmrp.docrefnum, ctl::withoutTabStop(ctl::mrpDocRefNum)};
    TextField date{aisgdmrp.docdate, ctl::mrpDocDate};
    TextField place{aisgdmrp.docplace, ctl::mrpDocPlace};
    TextField mrn{aisgdmrp.movrefnum, ctl::mrpMovRefNum};
    NamedCode office{aisgdmrp.impcustoffrefnum, aisgdmrp.impcustoffname, ctl::mrpImpCustOff};
    ComboField payment{aisgdmrp.taxmethpay, ctl::importPaymentMethods, ctl::mrpTaxMethPay};
    TraderBlock principal{aisgdmrp.principal, roles::mrpPrincipalOfImport};
    CheckField principalAeo{aisgdmrp.principal.aeoind, ctl::aeoIndicator};
    GuaranteeInstrumentFields guarantee{aisgdmrp.guacode, aisgdmrp.guarefnum, "ctlmrpgua", 0};
    TextField deferredPayment{aisgdmrp.paydefauthref, ctl::mrpPayDefAuthRef};
};

/// The fulfilment document on the screen. It goes to customs ("SEND_G2B") and to the desktop client ("EXPORT_G2B")
/// only as it is stored, so its send button waits for the save.
class FulfilmentEditor : public EditorController {
public:
    FulfilmentEditor();

    /// After "NEW": takes the hand-over {`type` "AISGD", `data`: the import declaration's document} into the new row,
    /// which it leaves unsaved. Any other type changes nothing.
    bool importForm(const SourceRef& source, const Record& handOver) override;
};

} // namespace vestar
