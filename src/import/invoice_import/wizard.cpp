/*
 * Runs the two-page window that loads invoice lines from a file into a declaration editor.
 * showInvoiceImport() finds or makes the wizard, points it at the editor and shows it; its buttons
 * send tasks that the constructor binds to methods. On "IMPORT" the file is read, and its lines go
 * to the editor with the task "AUTOGEN", which takeImportedLines() carries out. The wizard refers
 * to the editor only weakly, so it does not keep a closed editor alive.
 */
#include "import/invoice_import/wizard.h"

#include "app/commands/command_bar.h"
#include "app/factory/standard_factory.h"
#include "controls/commands/button.h"
#include "controls/containers/dialog_form.h"
#include "controls/fields/format_choices.h"
#include "controls/grid/grid.h"
#include "framework/component/registry.h"
#include "framework/messages/messages.h"
#include "import/declaration/model.h"
#include "import/declaration/tables.h"
#include "import/invoice_import/imported_lines.h"
#include "import/invoice_import/invoice_files.h"
#include "intrastat/import/imported_invoice.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"

#include <QTabBar>

namespace vestar {
namespace {

constexpr char failed[] = "Učitavanje nije uspjelo";

// The task named here must be one that the wizard's constructor binds, or the button has nothing
// to start.
Button* sending(const QString& name, const QString& caption, const QString& task) {
    return commandButton(Command::captioned(name, caption).sending(task));
}

/// The rows of a file as they were read, in a window of their own; the import goes on once it is closed.
void showReadRows(const Layout& columns, const QList<Record>& rows) {
    // The window, its cursor and the grid are all local, which works because run() returns only
    // when the window is closed.
    DialogForm window("Pročitani podaci");
    Cursor& read = window.session().create(columns);
    for (const Record& row : rows)
        read.append(row);
    read.first();
    Grid grid{columns, {.name = "grid1"}};
    std::vector<GridColumn> shown{GridColumn::recordNumber()};
    for (const DeclaredColumn* column : columns.declaredColumns())
        shown.emplace_back(*column);
    grid.setColumns(std::move(shown));
    window.setContent(grid);
    window.addCancelButton("Zatvori");
    window.resize(960, 480);
    window.run();
}

struct InvoiceImportFactory : StandardFactory {
    InvoiceImportFactory() : StandardFactory("Učitavanje računa") {
        plan("import").controlledBy<InvoiceImportWizard>().shownIn<InvoiceImportView>();
    }
};

} // namespace

InvoiceImportView::InvoiceImportView()
    : ctldataformat(ColumnSpec{"dataformat", ColumnType::Text, 20}, formatChoices(invoiceFileFormats()),
                    {.caption = "Oblik zapisa", .name = "ctldataformat"}),
      ctldatafile(ColumnSpec{"datafile", ColumnType::Text, 254},
                  {.caption = "Datoteka", .name = "ctldatafile", .width = 50}),
      ctlcodelinkedto(ColumnSpec{"goodscodesource", ColumnType::Text, 1}, {"", {"Dobavljač", "S"}, {"Katalog", "C"}},
                      {.caption = "Izvor šifra artikala :", .name = "ctlcodelinkedto"}) {
    pgframe1.addPages(
        {Page{"pgfilecho", "", "Odaberite način učitavanja računa",
              Form{ctldataformat, Row{ctldatafile, sending("cmdchoose", "Odabir", "CHOOSEFILE")}, ctlcodelinkedto},
              Stretch{},
              Row{Stretch{}, sending("cmdnext", "Nastavi", "GOFINISH"), sending("cmdcancel", "ODUSTANI", "CANCEL")}},
         Page{"pgfinish", "", "Odaberite \"Učitaj račune\" za početak učitavanja", Stretch{},
              Row{Stretch{}, sending("cmdimport", "Učitaj račune", "IMPORT"),
                  sending("cmdprev", "Prethodno", "GETIMPORTDATASOURCE"),
                  sending("cmdcancel2", "ODUSTANI", "CANCEL")}}});
    // With the tabs hidden, the operator moves between the pages by the buttons and cannot click
    // past the choice of a format.
    pgframe1.tabBar()->hide();
    setContent(Column{pgframe1});
}

InvoiceImportWizard::InvoiceImportWizard() {
    setPlacement(Placement::Window);
    onTask("GETIMPORTDATASOURCE", [this] { return showPage("pgfilecho"); });
    onTask("GOFINISH", [this] {
        // Without a known format the first page stays, and the task still answers true.
        return !formatOf(invoiceFileFormats(), form().ctldataformat.value().text()) || showPage("pgfinish");
    });
    onTask("CHOOSEFILE", [this] { return chooseFile(); });
    onTask("IMPORT", [this] { return importData(); });
    // Nothing here edits data, so cancelling only closes the window.
    onTask("CANCEL", [this] { return exitForm(); });
}

InvoiceImportView& InvoiceImportWizard::form() const {
    return viewAs<InvoiceImportView>();
}

bool InvoiceImportWizard::showPage(const QString& name) {
    form().pgframe1.activate(name);
    return refreshForm();
}

bool InvoiceImportWizard::chooseFile() {
    form().ctldatafile.assign(chooseFormatFile(formatOf(invoiceFileFormats(), form().ctldataformat.value().text())));
    return true;
}

bool InvoiceImportWizard::importData() {
    const QString formatId = form().ctldataformat.value().text().trimmed();
    const QString path = form().ctldatafile.value().text().trimmed();
    std::optional<QList<Record>> lines;
    // Reading and the preview both finish in here, before the editor is touched, so an error
    // leaves the declaration as it was.
    if (const auto told = attemptTelling(failed, [&] { lines = readInvoiceLines(formatId, path, showReadRows); })) {
        messageBox2(*told, mb::stop);
        return false;
    }
    // Locking gives an owning pointer, so the editor stays alive until this method ends. If it is
    // already gone, or the format id is unknown, nothing is handed over.
    const Component caller = m_caller.lock();
    if (!lines || !caller)
        return false;
    // takeImportedLines() looks for the lines under `data` and then `items`, so this nesting must
    // stay in step with it.
    const Record parameter{{"data", Record{{"items", *lines}}},
                           {"importscope", "INVITEM"},
                           {"goodscodesource", form().ctlcodelinkedto.value().text().trimmed()},
                           {"autogenmode", "EDIT"}};
    if (!caller->execTask("AUTOGEN", parameter))
        return false;
    showFilled(*caller);
    noticeWhatWasRead(1, lines->size());
    return true;
}

bool showInvoiceImport(Controller& editor) {
    Component component = editor.links().find("import");
    if (!component) {
        // The two name parts must match "ais.invimportfactory", under which installInvoiceImport()
        // registers the factory. Linking the result makes the next call find this wizard instead
        // of making another.
        component = doCompFactory("import", "invimportfactory", "ais");
        editor.links().link("import", component);
    }
    auto* wizard = dynamic_cast<InvoiceImportWizard*>(component.get());
    if (!wizard)
        return false;
    // Set on every call and before the window is shown, so that "IMPORT" reaches the editor that
    // asked.
    wizard->serve(editor);
    wizard->show();
    return true;
}

bool takeImportedLines(FormController& editor, const Record& parameter) {
    const Value items = parameter.value("data").record().value("items");
    if (items.isNull())
        return false;
    const QStringList notTaken = replaceInvoiceLines(editor.model(), items.records());
    editor.model().moveFirst(aisinvitem);
    // Must follow the replacement, so that the model works with the new lines, and precede the
    // refresh, so that the screen shows the result. A model of another type skips this step.
    if (auto* declaration = dynamic_cast<ImportDeclarationModel*>(&editor.model()))
        declaration->adjSumValues();
    editor.setUpdatedStatus(true, &editor);
    editor.refreshForm();
    // Told after the refresh, so that the editor already shows the new lines; the import still
    // counts as done.
    if (!notTaken.isEmpty())
        messageBox2("Sljedeće stavke nisu učitane u cijelosti (vrijednost ne stane u polje):\n" + notTaken.join('\n'),
                    mb::exclamation);
    return true;
}

// Has to run before showInvoiceImport() first needs the factory.
void installInvoiceImport(Registry& registry) {
    registry.addFactory<InvoiceImportFactory>("ais.invimportfactory");
}

} // namespace vestar
