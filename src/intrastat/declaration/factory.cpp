/*
 * Registers the Intrastat declarations and their monthly rates with the application in one call of
 * installIntrastatDeclarations. That call hands over the tables, a factory under each of the two
 * module names and the maker of sample data. A factory does its set-up in its constructor: the one
 * for declarations joins model, list, editor and printer and plans the further dialogs under their
 * component names, while the one for rates needs no more than a table, an order and columns.
 */
#include "intrastat/declaration/factory.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "intrastat/declaration/editor.h"
#include "intrastat/declaration/editor_view.h"
#include "intrastat/declaration/form_wizard.h"
#include "intrastat/declaration/item_import.h"
#include "intrastat/declaration/list.h"
#include "intrastat/declaration/model.h"
#include "intrastat/declaration/print.h"
#include "intrastat/declaration/samples.h"
#include "intrastat/declaration/tables.h"

namespace vestar {
namespace {

// The viewer and the editor both take their forms from here, so that a form added once is offered
// in both.
std::vector<PrintForm> declarationPrints() {
    return {{"INSTFORM"}, {"INSTSPECDOC"}};
}

struct DeclarationFactory : StandardFactory {
    DeclarationFactory() : StandardFactory(insthead, "Intrastat") {
        setDocument<IntrastatModel>(intrastatSources());
        IntrastatList::plan(viewer());
        editor()
            .controlledBy<IntrastatEditor>()
            .shownIn<IntrastatView>()
            .addCommands({"|", "cmdprint", "|", "cmdimport", "|", "cmdrebuild", "cmdvalidateall"})
            .linkOwn("import", "import");
        viewer().prints(declarationPrints());
        editor().prints(declarationPrints());
        printer().controlledBy<IntrastatPrinter>();
        plan("import").controlledBy<DeclarationImportWizard>().shownIn<DeclarationImportView>().titled(
            "Učitavanje podataka u Intrastat obrazac");
        plan("frmgen").controlledBy<FormWizard>().shownIn<FormWizardView>().titled("Kreiranje INTRASTAT obrazaca");
        // The shipments' dialog of a logistic status, over a declaration with its items; whoever opens it names the
        // module whose data component writes the status.
        plan("statuseditor")
            .controlledLike({.module = "zbposrcv", .component = "statuseditor"})
            .modelledBy<IntrastatModel>()
            .from(intrastatSources().mid(0, 2));
    }
};

// The rates stand newest first and by currency within a month: 2024/02 EUR, 2024/02 USD, then
// 2024/01 EUR.
struct RatesFactory : StandardFactory {
    RatesFactory()
        : StandardFactory(instrates, "Intrastat tečajna lista",
                          {descending(instrates.refyear), descending(instrates.refmonth), instrates.currency}) {
        viewer().columns({instrates.refyear, instrates.refmonth, instrates.currency, instrates.rate});
    }
};

} // namespace

void installIntrastatDeclarations(Registry& registry) {
    registry.addTables({&insthead, &institem, &instinvlink, &instrates});
    // The form wizard asks for its editor, and looks a declaration up by its number, under this
    // same name "inst"; the two must change together.
    registry.addFactory<DeclarationFactory>("inst");
    registry.addFactory<RatesFactory>("instrates");
    registry.addSampleMaker(addSampleDeclaration);
}

} // namespace vestar
