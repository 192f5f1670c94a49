#include "inspection/phytosanitary/factory.h"

#include "app/factory/standard_factory.h"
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
        if (!cursor().hasRow())
            throw Error("Fitopatološki zahtjev nije pronađen.");
        job.startSelect = gdfito.cursorAlias();
    }
};

struct PhytosanitaryFactory : StandardFactory {
    PhytosanitaryFactory() : StandardFactory(gdfito, "Fitopatološki zahtjev", {descending(gdfito.docdate)}) {
        viewer()
            .columns({gdfito.docrefnum, gdfito.docdate, gdfito.gdlocrefnum, gdfito.consignor.name,
                      gdfito.consignee.name, gdfito.ctyoriginname, gdfito.fitoouname})
            .addCommands({"|", "cmdprint"})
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

void installPhytosanitaryRequests(Registry& registry) {
    registry.addTables({&gdfito});
    registry.addFactory<PhytosanitaryFactory>("gdfito");
    registry.addSampleMaker(addSamplePhytosanitaryRequest);
}

} // namespace vestar
