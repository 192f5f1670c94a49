/*
 * Assembles the sanitary request module "gdsan": its list, editor, printer, document model and
 * data component, and registers them with the tables and the sample maker. The list hands
 * submission and export to the functions for stored requests by object key. Cloning reads the
 * whole request through a data component of its own and passes it to a new editor, whose
 * importForm() fills the new request. When an editor reports a submission, the list reloads and
 * returns to that request.
 */
#include "inspection/sanitary/factory.h"

#include "app/factory/standard_factory.h"
#include "app/list/browser_controller.h"
#include "app/printing/print_controller.h"
#include "framework/component/registry.h"
#include "g2b/lists/linked_documents.h"
#include "inspection/sanitary/editor.h"
#include "inspection/sanitary/model.h"
#include "inspection/sanitary/samples.h"
#include "inspection/sanitary/stored_request.h"
#include "inspection/sanitary/tables.h"

namespace vestar {
namespace {

struct SanitaryPrinter : PrintController {
    void beforePrint(PrintJob& job) override {
        PrintController::beforePrint(job);
        // Throwing here ends the print with a message when the request has no row, before the job
        // is told to start from the items.
        if (!cursor().hasRow())
            throw Error("Sanitarni zahtjev nije pronađen.");
        job.startSelect = gdsanitem.cursorAlias();
    }
};

/// Each request prints on the form of its kind.
std::vector<PrintForm> kindForms() {
    std::vector<PrintForm> forms;
    for (const SanitaryKind& kind : sanitaryKinds) {
        // The code is copied into a QString that the lambda captures by value, so each form keeps
        // its own code after the loop ends. A request whose doctype is "SANOT" thus matches only
        // the form with the id "SANOT".
        const QString code = kind.code;
        forms.push_back(
            {.formId = code, .offeredFor = [code](const Record& head) { return head[gdsanhead.doctype] == code; }});
    }
    return forms;
}

/// Every task acts on the current request as it is stored; with none, they do nothing.
struct SanitaryList : BrowserController {
    SanitaryList() {
        onTask("GSI_SUBMIT", [this] {
            if (cursor().hasRow())
                submitStoredRequest(getObjId(), true);
            // The reload also runs when no row was current and nothing was submitted.
            return reloadWithNotes();
        });
        onTask("CLONE", [this] { return !cursor().hasRow() || cloneRequest(); });
    }

    bool exportForm(const SourceRef&, const Record&) override {
        // The flag is true because the rows of the list are read from the database; the editor has
        // to work it out from the state of its row.
        return !cursor().hasRow() || exportStoredRequest(*this, getObjId(), true);
    }

    /// What its editor's press stored shows here too.
    void callback(const TaskCallback& callback) override {
        BrowserController::callback(callback);
        if ((callback.key == "edit" || callback.key == "new") && callback.task == "GSI_SUBMIT") {
            // The key comes from the editor's callback and not from the list's current row, which
            // may be a different request. It is taken before the reload, and standOn() uses it
            // afterwards.
            const Record key = callback.id.getObjId();
            execTask("RELOAD");
            standOn(defaultAlias(), key);
        }
    }

    /// A new request with all of the current one but its number, stamps, date, place and the inspectorate's number.
    bool cloneRequest() {
        const Component reader = doCompFactory("data", "factory", "gdsan");
        // The row may have been deleted since the list was loaded, so a failed read and an empty
        // result both end in the same message.
        if (!reader->dataRead({}, getObjId()) || !reader->cursor().hasRow())
            throw Error("Zahtjev nije pronađen u bazi: obrisao ga je drugi korisnik.");
        // "SELF" is the type for which SanitaryEditor::importForm() calls takeClone(); the object
        // carries the items under "items", as named in sanitarySources().
        return handOverTo(links().obtain("new"), "SELF", reader->model().toObject());
    }
};

struct SanitaryFactory : StandardFactory {
    SanitaryFactory()
        : StandardFactory(gdsanhead, "Sanitarni", {descending(gdsanhead.docdate), descending(gdsanhead.docrefnum)}) {
        viewer()
            .controlledBy<SanitaryList>()
            .columns({gdsanhead.docrefnum, gdsanhead.consignor.name, gdsanhead.consignee.name, gdsanhead.docdate,
                      gdsanhead.gdlocrefnum, gdsanhead.declcustoffrefnum, gdsanhead.gsirefnum})
            .commands({"cmdnew", "cmdclone", "cmdedit", "|", "cmddelete", "cmdfind", "|", "cmdprint", "|", "cmdexpxml",
                       "|", "cmdexpg2bsan", "|", "|", "cmdfirst", "cmdprev", "cmdnext", "cmdlast"})
            .prints(kindForms());
        printer().controlledBy<SanitaryPrinter>();
        editor()
            .controlledBy<SanitaryEditor>()
            .shownIn<SanitaryView>()
            .linkOwn("export", "data")
            .commands({"cmdsave", "cmdrevert", "|", "cmdprint", "|", "cmdexpxml", "|", "cmdexpg2bsan", "|"})
            .prints(kindForms());
        setDocument<SanitaryModel>(sanitarySources());
        data().controlledBy<SanitaryData>();
    }
};

} // namespace

SanitaryData::SanitaryData() {
    onTask("GSI_SUBMIT", [this] {
        // The task returns true even when no answer came, so a caller has to look at retVal() for
        // the outcome. Each run replaces the answer of the one before.
        m_retVal = modelAs<SanitaryModel>().gsiSubmit();
        return true;
    });
}

void installSanitaryRequests(Registry& registry) {
    registry.addTables({&gdsanhead, &gdsanitem});
    // cloneRequest() asks for its reader under this same name, so the two must change together.
    registry.addFactory<SanitaryFactory>("gdsan");
    registry.addSampleMaker(addSampleSanitaryRequests);
}

} // namespace vestar
