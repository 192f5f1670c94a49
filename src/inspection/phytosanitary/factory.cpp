/*
 * Makes phytosanitary requests available to the program: their list, editor, printing and document
 * model. PhytosanitaryFactory ties the controllers, the view and the model to the table gdfito,
 * and the install function registers it under the table's name. The list and the editor both offer
 * the form "FITO".
 */
#include "inspection/phytosanitary/factory.h"

#include "app/factory/standard_factory.h"
#include "app/list/browser_controller.h"
#include "app/printing/print_controller.h"
#include "framework/component/registry.h"
#include "framework/messages/messages.h"
#include "inspection/phytosanitary/editor.h"
#include "inspection/phytosanitary/model.h"
#include "inspection/phytosanitary/samples.h"
#include "inspection/phytosanitary/tables.h"

namespace vestar {
namespace {

struct PhytosanitaryPrinter : PrintController {
    void beforePrint(PrintJob& job) override {
        PrintController::beforePrint(job);
        // Checked after the base class has prepared the job. Without a row the error ends the
        // printing here, before the job gets its start select.
        if (!cursor().hasRow())
            throw Error("Fitopatološki zahtjev nije pronađen.");
        // The job starts from the alias of gdfito's cursor, which the check above has found to
        // have a row.
        job.startSelect = gdfito.cursorAlias();
    }
};

/// "EXPORT" has no button on this list.
struct PhytosanitaryList : BrowserController {
    bool exportForm(const SourceRef& source, const Record&) override {
        // The caller's record is ignored: the export gets a record with just the file name
        // "C0015B".
        return BrowserController::exportForm(source, {{"filename", "C0015B"}});
    }
};

struct PhytosanitaryFactory : StandardFactory {
    // Newest first, and by number within one date. phytosanitarySources() repeats this order for
    // the document, so change both together.
    PhytosanitaryFactory()
        : StandardFactory(gdfito, "Fitopatološki zahtjev", {descending(gdfito.docdate), descending(gdfito.docrefnum)}) {
        viewer()
            .controlledBy<PhytosanitaryList>()
            .columns({gdfito.docrefnum, gdfito.consignor.name, gdfito.consignee.name, gdfito.docdate,
                      gdfito.gdlocrefnum, gdfito.declcustoffrefnum})
            .commands({"cmdnew", "cmdedit", "|", "cmddelete", "cmdfind", "|", "cmdprint", "|", "cmdfirst", "cmdprev",
                       "cmdnext", "cmdlast"})
            .prints({{"FITO"}});
        editor()
            .controlledBy<PhytosanitaryEditor>()
            .shownIn<PhytosanitaryView>()
            .addCommands({"|", "cmdprint"})
            .prints({{"FITO"}});
        printer().controlledBy<PhytosanitaryPrinter>();
        setDocument<PhytosanitaryModel>(phytosanitarySources());
    }
};

} // namespace

// The sample maker is handed over as a function and isn't run here.
void installPhytosanitaryRequests(Registry& registry) {
    registry.addTables({&gdfito});
    registry.addFactory<PhytosanitaryFactory>("gdfito");
    registry.addSampleMaker(addSamplePhytosanitaryRequest);
}

} // namespace vestar
