/*
 * Wires the cash-desk classes to the component names under which the application opens them.
 * CashDeskFactory gives the list and the editor one way of choosing print forms, and one printer
 * serves both vouchers and the journal. installCashDesk() registers the factory and the maker of
 * sample vouchers.
 */
#include "invoicing/cash_desk/factory.h"

#include "app/editor/editor_controller.h"
#include "app/factory/standard_factory.h"
#include "app/list/browser_controller.h"
#include "framework/component/registry.h"
#include "invoicing/cash_desk/closing.h"
#include "invoicing/cash_desk/editor.h"
#include "invoicing/cash_desk/journal.h"
#include "invoicing/cash_desk/model.h"
#include "invoicing/cash_desk/printer.h"
#include "invoicing/cash_desk/samples.h"
#include "invoicing/cash_desk/tables.h"

namespace vestar {
namespace {

/// A voucher prints on the form of its type.
template <class Form>
struct PrintsByType : Form {
    // Chosen from the row the cursor stands on, so two vouchers of one list can offer different
    // forms. Without a row nothing is offered, and row() is not called.
    PrintData setPrintConfiguration(const SourceRef&) override {
        return this->cursor().hasRow() ? this->printOffers(voucherPrintForms(this->cursor().row())) : PrintData();
    }
};

struct CashDeskFactory : StandardFactory {
    CashDeskFactory() : StandardFactory(blgprom, "Promet blagajne") {
        setDocument<VoucherModel>(voucherSources());
        viewer()
            .controlledBy<PrintsByType<BrowserController>>()
            .from(voucherListSources())
            .columns({blgprom.doctype, blgprom.docrefnum, blgprom.customertxt, blgprom.docdate, blgprom.amount,
                      blgprom.ouaccntcode})
            .commands({"cmdnew", "cmdedit", "|", "cmddelete", "cmdfind", "|", "cmdprint", "|", "cmdfirst", "cmdprev",
                       "cmdnext", "cmdlast"})
            .prints();
        editor()
            .controlledBy<PrintsByType<EditorController>>()
            .shownIn<VoucherView>()
            .titled("Promet blagajne")
            .commands({"cmdsave", "cmdrevert", "|", Command("cmdprint").whenSaved()})
            .prints();
        printer().controlledBy<VoucherPrinter>();
        // VoucherPrinter compares a job's `idObr` with this same "BLGPROM" to tell the journal
        // from a voucher, so the two texts must stay equal.
        addParameterForm("blgprom", "Promet blagajne", "BLGPROM").shownIn<CashJournalView>();
        plan("blgconc").controlledBy<ClosingController>().shownIn<ClosingView>().titled("Zaključenje blagajne");
    }
};

} // namespace

void installCashDesk(Registry& registry) {
    registry.addFactory<CashDeskFactory>("blgprom");
    // Only the function is handed over here; no sample is made by this call.
    registry.addSampleMaker(addSampleVouchers);
}

} // namespace vestar
