/*
 * Registers the declaration's tables, its factory and its maker of sample data. The factory's
 * constructor ties model, list, editor and printer together, so that the components of the module
 * share `gdhead` as their main table and `DeclarationModel` as their document.
 */
#include "transit/declaration/factory.h"

#include "app/screens.h"
#include "transit/declaration/editor.h"
#include "transit/declaration/editor_view.h"
#include "transit/declaration/list.h"
#include "transit/declaration/model.h"
#include "transit/declaration/samples.h"
#include "transit/declaration/sources.h"
#include "transit/declaration/tables.h"
#include "transit/print/printer.h"

namespace vestar {
namespace {

class DeclarationFactory : public StandardFactory {
public:
    DeclarationFactory() : StandardFactory(gdhead, "NCTS") {
        setDocument<DeclarationModel>(declarationSources());
        DeclarationList::plan(viewer());
        planEditor();
        printer().controlledBy<DeclarationPrinter>();
    }

private:
    // Kept apart from the constructor for its length. The controller holds the rules and the view
    // the fields; the controller reaches its view as `DeclarationView`, so the two must be changed
    // together.
    void planEditor() {
        editor()
            .controlledBy<DeclarationEditor>()
            .from(declarationSources(9))
            .shownIn<DeclarationView>()
            .addCommands({"|", Command("cmdexpg2b").whenSaved(), "|", Command("cmdvalidateall").inTestModeOnly()})
            .linkOwn("export", "data")
            .link("printman", {"printman", "chooser"});
    }
};

} // namespace

void installDeclarations(Registry& registry) {
    registry.addTables({&gdhead, &gditem});
    registry.addFactory<DeclarationFactory>("ncts");
    registry.addSampleMaker(addSampleDeclarations);
}

} // namespace vestar
