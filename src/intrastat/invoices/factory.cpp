/*
 * Assembles the screens of the source invoices and registers them under "instinvoice". The list,
 * the editor and the printer are each given their controller here, while the model and its sources
 * are set once for the document. The list and the editor both link to the import plan, and the
 * names in these links and print forms are plain strings that must agree with those that the
 * controllers use.
 */
#include "intrastat/invoices/factory.h"

#include "app/screens.h"
#include "framework/component/registry.h"
#include "intrastat/import/cn8_units.h"
#include "intrastat/import/wizard.h"
#include "intrastat/invoices/editor.h"
#include "intrastat/invoices/editor_view.h"
#include "intrastat/invoices/list.h"
#include "intrastat/invoices/model.h"
#include "intrastat/invoices/print.h"
#include "intrastat/invoices/samples.h"
#include "intrastat/invoices/tables.h"

namespace vestar {
namespace {

// At most 1000 invoices are listed. As the newest dates come first, and the higher numbers first
// within a date, it is the oldest that drop out beyond that.
Sources listSources() {
    return {tableSource(instinvhead)
                .orderBy({descending(instinvhead.docdate), descending(instinvhead.docrefnum)})
                .limit(1000)
                .keyOnly()};
}

std::vector<GridColumn> listColumns() {
    const InstInvHead& h = instinvhead;
    return {h.docrefnum,   h.customer.name, h.totalamount,   h.totalexpfrnamt, h.totalexpdomamt, h.cid_val,
            h.docdate,     h.issuer.name,   h.ctydestcode,   h.ctydispexpcode, h.transactcode,   h.transmeancode,
            h.dlvtermcode, h.dlvplacecode,  h.totalnumitems, h.doctype};
}

struct InvoiceFactory : StandardFactory {
    InvoiceFactory() : StandardFactory(instinvhead, "Računi za INTRASTAT obrazac") {
        setDocument<SourceInvoiceModel>(sourceInvoiceSources());
        viewer()
            .controlledBy<SourceInvoiceList>()
            .from(listSources())
            .columns(listColumns())
            .rowStyle(sourceInvoiceStyle)
            .commands({"cmdnew", "cmdclone", "cmdedit", "|", "cmdreload", "|", "cmddelete", "|", "cmdprint", "|",
                       "cmdexpxml", "cmdimport"})
            .prints({{"INSTINVOICE"}})
            .linkOwn("import", "import");
        editor()
            .controlledBy<SourceInvoiceEditor>()
            .shownIn<SourceInvoiceView>()
            .addCommands({"|", "cmdprint", "|", "cmdimport"})
            .prints({{"INSTINVOICE"}})
            .linkOwn("export", "data")
            .linkOwn("import", "import");
        // The name "import" is the target that the `linkOwn()` calls of the list and of the editor
        // point to.
        plan("import").controlledBy<SourceInvoiceImportWizard>().shownIn<SourceInvoiceImportView>().titled(
            "Učitavanje računa");
        printer().controlledBy<SourceInvoicePrinter>();
        // "SPECINSTINV" is also the id by which `SourceInvoicePrinter` tells this report from the
        // print of a single invoice, so the two must stay equal.
        addParameterForm("specinv", "Specifikacija izdanih računa", "SPECINSTINV").shownIn<IssuedInvoiceParameters>();
    }
};

} // namespace

// `cn8_jmj` is registered along with the invoice's own tables.
void installIntrastatInvoices(Registry& registry) {
    registry.addTables({&instinvhead, &instinvitem, &cn8_jmj});
    registry.addFactory<InvoiceFactory>("instinvoice");
    registry.addSampleMaker(addSampleInvoices);
}

} // namespace vestar
