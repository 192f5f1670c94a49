/*
 * Registers the import declaration module. One factory over aisgdhead binds the data component,
 * the printer and the editor to the same model class, and leaves the set-up of the list to the
 * list class itself. The installer then adds the print formatters and the sample maker to the same
 * registry.
 */
#include "import/factory.h"

#include "app/screens.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "import/editor/editor.h"
#include "import/list.h"
#include "import/print/formatters.h"
#include "import/print/printer.h"
#include "import/samples.h"
#include "import/views/header_view.h"

namespace vestar {
namespace {

class ImportDeclarationFactory : public StandardFactory {
public:
    ImportDeclarationFactory() : StandardFactory(aisgdhead, "AIS") {
        ImportDeclarationList::plan(viewer());
        // Each reader offers its own number of blank rows in the embedded tables.
        data().modelledBy<ImportDeclarationModel>().from(importDeclarationSources(DeclarationReader::Data));
        // The reader passed to importDeclarationSources must match the component being set up,
        // because the number of blank rows depends on it.
        printer().controlledBy<ImportDeclarationPrinter>().modelledBy<ImportDeclarationModel>().from(
            importDeclarationSources(DeclarationReader::Printer));
        // Of the components set up here, only the editor gets a view.
        editor()
            .controlledBy<ImportDeclarationEditor>()
            .modelledBy<ImportDeclarationModel>()
            .from(importDeclarationSources(DeclarationReader::Editor))
            .shownIn<ImportHeaderView>()
            .addCommands({"|", "cmdvalidateall"})
            .linkOwn("export", "data")
            .link("printman", {"printman", "chooser"});
    }
};

} // namespace

void installImportDeclarations(Registry& registry) {
    registry.addFactory<ImportDeclarationFactory>("ais");
    addImportFormatters(registry);
    registry.addSampleMaker(addSampleImportDeclarations);
}

} // namespace vestar
