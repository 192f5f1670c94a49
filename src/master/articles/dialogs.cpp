/*
 * Builds the modal dialogs that ask what to export or import and in which format, and turns their
 * fields into plain choice structs. Each one makes a FileDialog with its options, adds its own
 * fields and calls ask(); after acceptance the values are read from the fields, which live in the
 * asking function. Options are numbered from 1 and cast to and from the enums, so the order of the
 * captions is part of the contract.
 */
#include "master/articles/dialogs.h"

#include "app/commands/command.h"
#include "controls/containers/dialog_form.h"
#include "controls/controls.h"
#include "controls/fields/option_field.h"
#include "data/database/db.h"
#include "master/articles/tables.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"

namespace vestar {
namespace {

constexpr const char* exportCaption = "Izvoz podataka o artiklima. Odaberite što želite izvesti.";
constexpr int titleWidth = 480; // so that the long captions can be read

// The list opens with an empty choice, so empty column values are skipped to keep it from
// appearing twice. The column's text serves as both caption and value.
QList<Choice> storedValues(const Text& column) {
    QList<Choice> choices{""};
    for (const Record& row : select(articles).columns({column}).distinct().orderBy(column).rows(db())) {
        if (!row[column].isEmpty())
            choices.emplaceBack(row[column], row[column]);
    }
    return choices;
}

/// Options and a file format above "Snimi".
struct FileDialog : DialogForm {
    OptionField mode;
    ComboField format{ColumnSpec{"format"}, {"xml", "xls", "csv"}, {.caption = "Oblik zapisa:"}};

    FileDialog(const QString& caption, const QStringList& options, int startOption, const QString& startFormat)
        : DialogForm(caption), mode(ColumnSpec{"mode", ColumnType::Integer}, options) {
        mode.assign(startOption);
        format.assign(startFormat);
        setMinimumWidth(titleWidth);
    }

    // The content is set here and not in the constructor, because the caller's fields may need
    // `mode` and are made after the dialog.
    bool ask(std::vector<Item> lines) {
        setContent(Column{mode, new Separator, Form(std::move(lines))});
        addAcceptButton("Snimi");
        addCancelButton();
        return run();
    }
};

/// The suppliers and the catalogues that articles have. The second option uses the one and the third the other.
struct OwnerLists {
    ComboField supplier{
        ColumnSpec{"suppliername"}, storedValues(articles.suppliername), {.caption = "Proizvođač:", .width = 36}};
    ComboField catalogue{
        ColumnSpec{"catalogueid"}, storedValues(articles.catalogueid), {.caption = "Katalog:", .width = 10}};

    // Both ExportChoice::Scope and ImportMode give Supplier the number 2 and Catalogue the number
    // 3, so one handler serves both dialogs. It keeps references to this object and to `mode`, so
    // both must stay in place while the dialog runs.
    OwnerLists(OptionField& mode, const QString& startSupplier, const QString& startCatalogue) {
        supplier.assign(startSupplier);
        catalogue.assign(startCatalogue);
        mode.onEdited = [this, &mode] {
            supplier.setEnabled(mode.value().integer() == 2);
            catalogue.setEnabled(mode.value().integer() == 3);
        };
        // The starting option was assigned before this handler existed, so it is run once by hand;
        // otherwise both lists would stay enabled until the first edit.
        mode.onEdited();
    }
};

} // namespace

std::optional<ExportChoice> askExportChoice(const ExportChoice& start) {
    FileDialog dialog(exportCaption,
                      {"Trenutni artikal", "Sve artikle ovog proizvođača", "Sve artikle u ovom katalogu"},
                      int(start.scope), start.format);
    OwnerLists owners(dialog.mode, start.supplierName, start.catalogueId);
    if (!dialog.ask({owners.supplier, owners.catalogue, dialog.format}))
        return std::nullopt;
    // A disabled list still gives its value, so a supplier's name may come along with the scope
    // Article. The scope decides which of the names counts.
    return ExportChoice{ExportChoice::Scope(dialog.mode.value().integer()), owners.supplier.value().text(),
                        owners.catalogue.value().text(), dialog.format.value().text()};
}

std::optional<ImportChoice> askImportChoice(const ImportChoice& start) {
    // The captions follow ImportMode: "Dodaj ovom katalogu" is third and becomes
    // ImportMode::Catalogue (3). With the fourth, AsInFile, both lists are disabled.
    FileDialog dialog(articleImportCaption,
                      {"Učitaj kao slobodne artikle", "Pridruži ovog proizvođača", "Dodaj ovom katalogu",
                       "Pridruži prema podacima u datoteci"},
                      int(start.mode), start.format);
    OwnerLists owners(dialog.mode, start.supplierName, start.catalogueId);
    TextField path{ColumnSpec{"filepath"},
                   {.caption = "Putanja na datoteku s podacima:", .toolTip = "Odaberite datoteku"}};
    path.assign(start.filePath);
    Button browse{"cmdbrowse", "Odabir", [&] {
                      // The format is read at the moment of the click, so the file chooser follows
                      // a format changed while the dialog is open.
                      const QString chosen = prompts().chooseFileToOpen(
                          {.title = "Odabir datoteke", .extension = dialog.format.value().text()});
                      // Closing the file chooser without a file keeps the path that was entered
                      // before.
                      if (!chosen.isEmpty())
                          path.assign(chosen);
                  }};
    // The key is looked up by the button's name and must exist, so a renamed button needs a
    // command key under its new name.
    browse.setKey(*commandKey(browse.objectName()));
    if (!dialog.ask({owners.supplier, owners.catalogue, dialog.format, Row{path, browse}}))
        return std::nullopt;
    return ImportChoice{ImportMode(dialog.mode.value().integer()), owners.supplier.value().text(),
                        owners.catalogue.value().text(), path.value().text(), dialog.format.value().text()};
}

std::optional<PreviewExportChoice> askPreviewExportChoice(const PreviewExportChoice& start) {
    // Here the options stand for a flag: 1 is `onlyNew` and 2 is everything, both when starting
    // and when reading the answer.
    FileDialog dialog(exportCaption, {"Samo nove", "Sve"}, start.onlyNew ? 1 : 2, start.format);
    if (!dialog.ask({dialog.format}))
        return std::nullopt;
    return PreviewExportChoice{dialog.mode.value().integer() == 1, dialog.format.value().text()};
}

// The format serves only as the extension for the file chooser; the content must already be in
// that format.
void saveAs(const QString& format, const QByteArray& content) {
    const QString path = prompts().chooseFileToSave({.title = "Unesite naziv datoteke", .extension = format});
    if (!path.isEmpty())
        writeFile(path, content);
}

} // namespace vestar
