/*
 * Shows a two-page wizard for loading an item file, turns the file into records and passes them to
 * the editor that opened it. The first page settles format, file and joining options, the second
 * starts the import. Form and task "IMPORTDATA" both end in `importData`, which looks the format
 * up in `itemFormats`, lets its reader parse the bytes and gives the result to the caller as one
 * task. `serve` must come before an import, because without a living caller the import does
 * nothing.
 */
#include "intrastat/declaration/item_import.h"

#include "app/commands/command_bar.h"
#include "controls/fields/format_choices.h"
#include "framework/component/component.h"
#include "framework/messages/messages.h"
#include "intrastat/declaration/item_files.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"

#include <QTabBar>

namespace vestar {
namespace {

/// A format of the list "Oblik zapisa".
struct ItemFormat {
    QString label;
    QString id;
    QString extension;
    // A plain function pointer, so a lambda entered in the list cannot capture anything. A reader
    // gets the file's bytes and its path; the last entry wraps its reader because that one takes
    // the bytes alone.
    QList<Record> (*read)(const QByteArray& bytes, const QString& source);
};

// Built on the first call and never changed afterwards. A new format needs only an entry here: the
// combo box, the check before the second page and the import all use this list.
const QList<ItemFormat>& itemFormats() {
    static const QList<ItemFormat> all{
        {"Zuv CSV datoteka v1.0", "Zuv_CSV_v_1_0", "csv", readCommaItems},
        {"Zuv CSV+; datoteka v1.0", "Zuv_CSV_SC_v_1_0", "csv", readSemicolonItems},
        {"QTX", "QTX_CSV_1", "csv", readQtxItems},
        {"R&Q", "RQ_TXT_1", "txt", readRqItems},
        {"IR001", "IR001_XML_1", "xml", readIr001DeclarationItems},
        {"VYB", "VYB_XML_1", "xml", readVybItems},
        {"Merlosant - tekst V1.0", "MERLOSANT_SDF_1", "rpt",
         [](const QByteArray& bytes, const QString&) { return readMerlosantItems(bytes); }},
    };
    return all;
}

// Callers test the result for null and take that as no usable format.
const ItemFormat* itemFormat(const QString& id) {
    return formatOf(itemFormats(), id);
}

} // namespace

DeclarationImportView::DeclarationImportView()
    : ctldataformat(ColumnSpec{"dataformat", ColumnType::Text, 20}, formatChoices(itemFormats()),
                    {.caption = "Oblik zapisa"}),
      ctldatafile(ColumnSpec{"datafile", ColumnType::Text, 254}, {.caption = "Datoteka", .width = 50}),
      ctlmergemode(ColumnSpec{"mergemode", ColumnType::Logical},
                   {.caption = "Spojiti s postojećim stavkama",
                    .toolTip = "Učitanim stavka pribroji stavke unesene u računima"}),
      ctlgroupdata(ColumnSpec{"groupdata", ColumnType::Logical},
                   {.caption = "Zbroji stavke", .toolTip = "Grupiraj više stavki u jednu prema INTRASTAT pravilima"}) {
    // Grouping starts switched on, matching the default that `importData` uses when a parameter
    // leaves `groupdata` out.
    ctlgroupdata.assign(true);
    Button* choose = commandButton(Command::captioned("cmdchoose", "Odabir").sending("CHOOSEFILE"));
    pgframe1.addPages(
        {Page{"pgfilecho", "", "Odaberite način učitavanja podataka",
              Form{ctldataformat, Row{ctldatafile, choose}, ctlmergemode, ctlgroupdata}, Stretch{},
              Row{Stretch{}, commandButton(Command::captioned("cmdnext", "Nastavi").sending("GOFINISH")),
                  commandButton(Command::captioned("cmdcancel", "ODUSTANI").sending("CANCEL"))}},
         Page{"pgfinish", "", Stretch{},
              Row{Stretch{}, commandButton(Command::captioned("cmdImport", "Učitaj podatke").sending("IMPORT")),
                  commandButton(Command::captioned("cmdprev", "Prethodno").sending("GETIMPORTDATASOURCE")),
                  commandButton(Command::captioned("cmdcancel", "ODUSTANI").sending("CANCEL"))}}});
    // With the tabs hidden, the pages change only through tasks, so a click on a tab cannot pass
    // by the format check of "GOFINISH".
    pgframe1.tabBar()->hide();
    setContent(Column{pgframe1});
}

DeclarationImportWizard::DeclarationImportWizard() {
    setPlacement(Placement::Window);
    onTask("GETIMPORTDATASOURCE", [this](const Task&) { return showPage("pgfilecho"), true; });
    // Without a known format the first page stays in view, yet the task still counts as handled.
    onTask("GOFINISH", [this](const Task&) {
        if (itemFormat(form().ctldataformat.value().text()))
            showPage("pgfinish");
        return true;
    });
    onTask("CHOOSEFILE", [this](const Task&) { return chooseFile(), true; });
    // Builds a record with the same four names that "IMPORTDATA" expects, so both tasks run the
    // same code.
    onTask("IMPORT", [this](const Task&) {
        return importData({{"dataformat", form().ctldataformat.value()},
                           {"datafile", form().ctldatafile.value()},
                           {"mergemode", form().ctlmergemode.value()},
                           {"groupdata", form().ctlgroupdata.value()}});
    });
    onTask("IMPORTDATA", [this](const Task& task) { return importData(task.parameter); });
    // Cancelling closes the wizard; the next import starts afresh.
    onTask("CANCEL", [this](const Task&) { return exitForm(); });
}

void DeclarationImportWizard::serve(Controller& caller, const QString& scope, const QString& mode) {
    // Held weakly, so that the wizard does not keep a closed editor alive. The editor must itself
    // be owned by a shared pointer, or this stays empty and imports end without effect.
    m_caller = caller.weak_from_this();
    m_scope = scope;
    m_mode = mode;
}

DeclarationImportView& DeclarationImportWizard::form() const {
    return viewAs<DeclarationImportView>();
}

void DeclarationImportWizard::showPage(const QString& name) {
    form().pgframe1.activate(name);
    refreshForm();
}

void DeclarationImportWizard::chooseFile() {
    form().ctldatafile.assign(chooseFormatFile(itemFormat(form().ctldataformat.value().text())));
}

bool DeclarationImportWizard::importData(const Record& parameter) {
    const ItemFormat* format = itemFormat(parameter.value("dataformat", "").text());
    // Locking keeps the editor alive until the hand-over is finished, even if its other owners let
    // go meanwhile.
    const Component caller = m_caller.lock();
    if (!format || !caller)
        return true;
    const QString path = parameter.value("datafile", "").text().trimmed();
    QList<Record> items;
    // Reading the file and parsing it share one attempt, so a failure in either returns before the
    // editor is asked for anything.
    if (const std::optional<QString> told =
            attemptTelling("Učitavanje nije uspjelo", [&] { items = format->read(readFile(path), path); })) {
        messageBox2(*told, mb::stop);
        return false;
    }
    // The hand-over carries a list of values, so each record is wrapped. A file without items
    // gives an empty list, which is still handed over.
    QList<Value> records;
    for (const Record& item : items)
        records << Value(item);
    // The defaults matter to callers of "IMPORTDATA": a parameter with only `dataformat` and
    // `datafile` gives `mergemode` false and `groupdata` true.
    const Record handOver{{"importscope", m_scope},
                          {"autogenmode", m_mode},
                          {"mergemode", parameter.value("mergemode", false).logical()},
                          {"groupdata", parameter.value("groupdata", true).logical()},
                          {"data", Record{{"items", Value(records)}}}};
    if (!caller->execTask("AUTOGEN2", handOver)) {
        messageBox2("Učitavanje nije uspjelo: obrazac nije preuzeo stavke.", mb::stop);
        return false;
    }
    // Brings the editor forward only after it has taken the items; on a refusal the wizard's
    // message is all that appears.
    caller->show();
    return true;
}

bool showDeclarationImport(Controller& editor) {
    const Component component = editor.links().obtain("import");
    auto* wizard = dynamic_cast<DeclarationImportWizard*>(component.get());
    // The cast gives null both for a missing component and for one of another type, so either ends
    // here with false.
    if (!wizard)
        return false;
    // Repeated at each showing, since it sets the caller anew before the operator can start an
    // import.
    wizard->serve(editor, "ITEMS", "EDIT");
    wizard->show();
    return true;
}

} // namespace vestar
