#include "legacy/data/data_file_buttons.h"

#include "controls/fields/text_field.h"
#include "legacy/data/data_files.h"
#include "platform/environment/prompts.h"

#include <QDir>
#include <QFileInfo>

namespace vestar {
namespace {

/// One filter a type, shown by the type's name, of its extension in either case.
QList<FileRequest::Filter> filtersOf(const QStringList& types) {
    QList<FileRequest::Filter> filters;
    for (const QString& type : types)
        filters.append({type, "*." + type.toLower() + ";*." + type});
    return filters;
}

/// The types that the export offers, the first taken when none was.
const QStringList exportTypes{"DBF", "DBASE_DBF", "XML", "XLS", "TXT"};

} // namespace

ExportButton::ExportButton(Cursor* source) : BaseButton("outputcomand", "Izvoz u >>"), sourceFile(source) {
    onClick = [this] { askAndOutput(); };
}

bool ExportButton::askAndOutput() {
    const QString standard = exportFolder();
    if (outputDir.isEmpty())
        outputDir = standard;
    const std::optional<ChosenFiles> chosen =
        prompts().chooseFiles({.title = "Izvoz u :",
                               .suggestion = QDir(outputDir).filePath(outputFile),
                               .filters = filtersOf(exportTypes),
                               .filterShown = int(std::max(exportTypes.indexOf(outputType.toUpper()), qsizetype(0)))},
                              true);
    if (!chosen || chosen->paths.isEmpty())
        return false;
    const QFileInfo file(chosen->paths.first());
    outputFile = file.completeBaseName();
    outputDir = file.absolutePath();
    // A name without an extension takes the type chosen beside it.
    outputType = file.suffix().isEmpty() ? exportTypes.value(chosen->filter, exportTypes.first()) : file.suffix();
    return output();
}

bool ExportButton::output() {
    const std::optional<DataFileType> type = dataFileType(outputType);
    if (!type || !sourceFile) {
        prompts().ask({.text = "Pogrešan tip datoteke !",
                       .title = "Pazite",
                       .buttons = {"  Ok  "},
                       .icon = Question::Icon::Warning});
        return false;
    }
    try {
        const QString name =
            outputType.isEmpty() || *type == DataFileType::DbaseDbf ? outputFile : outputFile + '.' + outputType;
        writeDataFile(*sourceFile, QDir(outputDir.isEmpty() ? exportFolder() : outputDir).filePath(name), *type);
        return true;
    } catch (const Error& error) {
        tell(error.message(), Question::Icon::Warning, "Pazite");
        return false;
    }
}

ImportFileChooser::ImportFileChooser()
    : Container("getinputfile"),
      m_path(new TextField(ColumnSpec{"textbox1", ColumnType::Text, 200}, {.caption = "", .readOnly = true})) {
    auto* choose = new BaseButton("bskcommandbutton1", "...", [this] { this->choose(); });
    choose->setFixedWidth(choose->fontMetrics().horizontalAdvance("...") * 3);
    choose->setToolTip("Odabir datoteke");
    setContent(Row{m_path, choose});
}

ImportFileChooser::~ImportFileChooser() = default;

bool ImportFileChooser::choose() {
    const std::optional<ChosenFiles> chosen = prompts().chooseFiles({.title = "Odabir datoteke za uvoz podataka",
                                                                     .suggestion = importFolder(),
                                                                     .prompt = "Odabir datoteke",
                                                                     .acceptLabel = "Otvori",
                                                                     .filters = filtersOf({"DBF", "XML"})},
                                                                    false);
    const QString path = chosen ? chosen->paths.value(0) : QString();
    m_path->setValue(path);
    if (path.isEmpty())
        return false;
    inputFile = path;
    inputType = QFileInfo(path).suffix().toUpper();
    return openData();
}

bool ImportFileChooser::openData() {
    m_input.reset();
    m_input = openImportFile(inputFile);
    return m_input.has_value();
}

ImportButton::ImportButton(ImportFileChooser& file, Cursor& local, WriteTarget store)
    : BaseButton("inputcommand", "Uvoz >"), m_file(file), m_local(local), m_store(std::move(store)) {
    onClick = [this] { uvoz(); };
}

bool ImportButton::uvoz() {
    Cursor* input = m_file.inputData();
    if (!input)
        return false;
    if (!importRows(*input, m_local, m_store, replaceType))
        return false;
    if (window() != this)
        window()->close();
    return true;
}

} // namespace vestar
