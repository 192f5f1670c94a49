#include "inspection/sanitary/factory.h"

#include "app/factory/standard_factory.h"
#include "app/printing/print_controller.h"
#include "framework/component/registry.h"
#include "inspection/sanitary/editor.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/samples.h"
#include "inspection/sanitary/tables.h"

namespace vestar {
namespace {

struct SanitaryPrinter : PrintController {
    void beforePrint(PrintJob& job) override {
        PrintController::beforePrint(job);
        if (!cursor().hasRow())
            throw Error("Sanitarni zahtjev nije pronađen.");
        job.startSelect = gdsanitem.cursorAlias();
    }
};

/// Each request prints on the form of its kind.
std::vector<PrintForm> kindForms() {
    std::vector<PrintForm> forms;
    for (const SanitaryKind& kind : sanitaryKinds) {
        const QString code = kind.code;
        forms.push_back(
            {.formId = code, .offeredFor = [code](const Record& head) { return head[gdsanhead.doctype] == code; }});
    }
    return forms;
}

struct SanitaryFactory : StandardFactory {
    SanitaryFactory() : StandardFactory(gdsanhead, "Sanitarni", {descending(gdsanhead.docdate)}) {
        viewer()
            .columns({gdsanhead.docrefnum, gdsanhead.consignor.name, gdsanhead.consignee.name, gdsanhead.docdate,
                      gdsanhead.gdlocrefnum, gdsanhead.declcustoffrefnum, gdsanhead.gsirefnum})
            .addCommands({"|", "cmdprint"})
            .prints(kindForms());
        printer().controlledBy<SanitaryPrinter>();
        editor().controlledBy<SanitaryEditor>().shownIn<SanitaryView>();
        setDocument<SanitaryModel>(sanitarySources());
        data().controlledBy<SanitaryData>();
    }
};

} // namespace

SanitaryData::SanitaryData() {
    onTask("GSI_SUBMIT", [this] {
        m_retVal = modelAs<SanitaryModel>().gsiSubmit();
        return true;
    });
}

void installSanitaryRequests(Registry& registry) {
    registry.addTables({&gdsanhead, &gdsanitem});
    registry.addFactory<SanitaryFactory>("gdsan");
    registry.addSampleMaker(addSampleSanitaryRequests);
}

} // namespace vestar
