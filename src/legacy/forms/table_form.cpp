#include "legacy/forms/table_form.h"

#include "data/adapter/sql_tokenizer.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "data/devlib/sql_cursors.h"
#include "framework/messages/messages.h"
#include "legacy/controls/base_controls.h"
#include "legacy/data/data_file_buttons.h"
#include "legacy/dialogs/find_dialogs.h"
#include "legacy/forms/toolbars.h"
#include "legacy/grids/grid_enhancement.h"
#include "legacy/grids/grid_sort.h"
#include "legacy/grids/init_string.h"
#include "legacy/grids/search_cell.h"
#include "legacy/users/table_rights.h"
#include "platform/environment/prompts.h"
#include "platform/expression/expression.h"
#include "platform/expression/scope.h"
#include "platform/files/delimited.h"
#include "platform/values/format.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

namespace vestar {
namespace {

QString tableName(const QString& updateTable) {
    return updateTable.section(u'!', -1).trimmed();
}

/// The statement with every whole name of `table`, also before a point, given to `renamed`; literals and longer
/// names stay as they are.
QString renameTable(const QString& statement, const QString& table, const QString& renamed) {
    SqlTokens tokens = tokenizeSql(statement);
    for (SqlToken& token : tokens) {
        if (token.kind != SqlToken::Kind::Word)
            continue;
        QStringList parts = token.text.split(u'.');
        const qsizetype qualifiers = parts.size() == 1 ? 1 : parts.size() - 1;
        for (qsizetype part = 0; part < qualifiers; ++part)
            if (parts[part].compare(table, Qt::CaseInsensitive) == 0)
                parts[part] = renamed;
        token.text = parts.join(u'.');
    }
    return sqlText(tokens);
}

/// The export form: the rows and "Izvoz u >>".
void runExportForm(Cursor& rows, const QString& table) {
    BaseForm form("Izvoz podataka " + table);
    ExportButton exporter(&rows);
    exporter.outputFile = table.toLower();
    form.setContent(exporter);
    form.addCancelButton("Izlaz");
    form.run();
}

/// The import form: the file and "Uvoz >" into the adapter's update table.
void runImportForm(DataCursor& adapter) {
    BaseForm form("Uvoz podataka");
    ImportFileChooser file;
    const QString table = tableName(adapter.updateTable);
    ImportButton importer(file, adapter.cursor(), WriteTarget{.table = table, .columns = db().tableColumns(table)});
    form.setContent(Row{file, importer});
    form.addCancelButton("Izlaz");
    form.run();
}

} // namespace

TableForm::TableForm(DataCursor& adapter, const LegacyUser* user, LookupRequest lookup,
                     std::vector<DataCursor*> dataEnvironment)
    : RecordForm(true), m_adapter(adapter), m_user(user), m_lookup(std::move(lookup)),
      m_dataEnvironment(std::move(dataEnvironment)), m_options(std::make_unique<Container>("Opcije_con1")),
      m_grid(std::make_unique<RuntimeGrid>(GridOptions{.name = "Grid1"})) {
    setObjectName("matform");
    m_dataEnvironment.insert(m_dataEnvironment.begin(), &m_adapter);
    column().addWidget(m_options.get());
    column().addWidget(m_grid.get(), 1);
    m_options->hide();

    setProperty("prekid", m_lookup.lookupobj != nullptr);
    m_enhancement = std::make_unique<GridEnhancement>(*m_grid, m_adapter.cursor().alias() + ".grid1");
    setColumns(std::nullopt);
    m_sort = std::make_unique<GridSort>(*m_grid, &m_adapter);
    offerFindAndFilter(*m_grid);
    qApp->installEventFilter(this);
}

TableForm::~TableForm() = default;

Cursor& TableForm::cursor() const {
    return m_adapter.cursor();
}

EditedTable TableForm::table() const {
    return {.cursor = cursor(), .adapter = &m_adapter};
}

Cursor* TableForm::findCursor(const QString& alias) const {
    for (DataCursor* adapter : m_dataEnvironment)
        if (adapter->cursor().alias().compare(alias, Qt::CaseInsensitive) == 0)
            return &adapter->cursor();
    return nullptr;
}

void TableForm::setColumns(const std::optional<QString>& initString) {
    m_initString = initString;
    rebuildGrid();
}

void TableForm::rebuildGrid() {
    m_grid->build(cursor(), m_initString);
    if (m_enhancement) {
        m_enhancement->keeps = !arhivamod();
        m_enhancement->restorePreferences();
    }
}

void TableForm::dropGridEnhancement() {
    m_enhancement.reset();
}

void TableForm::applyLookupFilter() {
    if (m_lookup.lookupfilter.isEmpty())
        return;
    if (!dataenvironmentca) {
        const QString condition = m_lookup.lookupfilter;
        cursor().setFilter([condition](const Record& row) { return evaluate(condition, Variables(row)).logical(); });
    } else if (DataCursor* narrowed = vratica(m_lookup.lookuptable)) {
        narrowed->where = m_lookup.lookupfilter;
        narrowed->requeryCa(true);
        rebuildGrid();
    }
}

void TableForm::refill() {
    // The archive has other columns, so the adapter makes a new cursor, which the grid must not outlive.
    m_grid->build(m_detached, std::nullopt);
    m_adapter.initCa();
    m_adapter.requeryCa(true);
    rebuildGrid();
}

void TableForm::run() {
    exec();
}

bool TableForm::chkpristup() const {
    return vestar::chkpristup(m_user, tableName(m_adapter.updateTable));
}

void TableForm::enableToolbar(bool enabled) {
    if (datatoolbar())
        datatoolbar()->enableButtons(enabled && !arhivamod());
}

void TableForm::refresh() {
    refreshNode();
    m_grid->viewport()->update();
}

void TableForm::entry(bool append) {
    m_options->hide();
    enableToolbar(false);
    if (ceditform && append)
        appendBlank();
    if (ceditform)
        ceditform();
    enableToolbar(true);
    m_options->show();
    refresh();
}

void TableForm::appendBlank() {
    if (beforeappendblank)
        beforeappendblank();
    cursor().append();
    if (afterappendblank)
        afterappendblank();
    if (!cdefaultvalue.isEmpty())
        replacedefaultvalue();
    m_grid->setFocus();
}

void TableForm::novizap() {
    if (arhivamod() || !chkpristup())
        return;
    entry(true);
}

void TableForm::izmjena() {
    if (arhivamod() || !cursor().hasRow() || !chkpristup())
        return;
    entry(false);
}

void TableForm::brisi(bool lforceda) {
    if (arhivamod() || !cursor().hasRow() || !chkpristup())
        return;
    if (lforceda || dialog(" Sigurni ste da želite obrisati zapis ? ", "Poruka", {" Ne ", " Da "}) == 2) {
        if (loginx.trimmed().startsWith(u'T'))
            stampChange(cursor(), m_user, "B");
        cursor().remove();
        try {
            table().writeAll();
        } catch (const Error&) {
            // Otherwise the row would look gone while it is still stored.
            cursor().revertAll();
            dialog(" Brisanje nije uspjelo ! ", "Pazite", {" Ok "});
        }
    }
    refresh();
}

void TableForm::replacedefaultvalue() {
    replaceDefaultValues(cursor(), cdefaultvalue);
}

void TableForm::trazi() {
    findInGrid(*m_grid);
    refresh();
}

void TableForm::exportdata() {
    const QString table = tableName(m_adapter.updateTable).toUpper();
    if (table.isEmpty() || !db().hasTable(table))
        return;
    DataSession session;
    talk(true);
    creCursor(session, "SELECT * FROM " + table, 'C' + table);
    talk(false);
    runExportForm(session['C' + table], table);
}

void TableForm::inportdata() {
    if (arhivamod() || !chkpristup())
        return;
    runImportForm(m_adapter);
    rebuildGrid();
}

void TableForm::copytoclipboard(const QString& alias) {
    const Cursor* rows = alias.isEmpty() ? &cursor() : findCursor(alias);
    if (!rows) {
        dialog(" Za ovu opciju koristite desnu tipku miša na tabeli koju želite kopirati ");
        return;
    }
    if (rows->isEmpty()) {
        dialog("U tabeli " + rows->alias() + " nema podataka za kopiranje koristite desnu tipku miša na tabeli ");
        return;
    }
    QApplication::clipboard()->setText(
        pastedRows(rows->columns(), rows->rows(), [](const Value& value) { return display(value); }));
}

void TableForm::izlaz() {
    m_lastKeyEnter = false;
    QDialog::reject();
}

void TableForm::reject() {
    izlaz();
}

bool TableForm::requeryca(const QString& alias, bool lforcerefil) {
    for (DataCursor* adapter : m_dataEnvironment)
        if (adapter->cursor().alias().compare(alias, Qt::CaseInsensitive) == 0) {
            adapter->requeryCa(lforcerefil);
            return true;
        }
    return false;
}

DataCursor* TableForm::vratica(const QString& ctablename) const {
    if (ctablename.trimmed().isEmpty()) {
        tell(" Mora biti upisan paramatar LOOKUPTABLE  ", Question::Icon::None);
        return nullptr;
    }
    for (DataCursor* adapter : m_dataEnvironment)
        if (adapter->updateTable.trimmed().compare(ctablename.trimmed(), Qt::CaseInsensitive) == 0)
            return adapter;
    return nullptr;
}

QString TableForm::identityField() const {
    const QString named = tableName(m_adapter.updateTable) + "ID";
    if (cursor().has(named))
        return named;
    return m_adapter.keyField.trimmed();
}

void TableForm::getarhiva(const QString& carhsqlupit) {
    if (!m_archive) {
        const QString table = tableName(m_adapter.updateTable);
        if (table.isEmpty())
            return;
        Archive archive{.updateTable = m_adapter.updateTable,
                        .keyField = m_adapter.keyField,
                        .where = m_adapter.where.text(),
                        .orderBy = m_adapter.orderBy.text(),
                        .statement = m_adapter.selectCommand(),
                        .caption = windowTitle(),
                        .identityField = identityField()};
        if (cursor().hasRow() && !archive.identityField.isEmpty())
            archive.identity = cursor().value(archive.identityField);
        m_adapter.sqlParser(renameTable(archive.statement, table, u'_' + table));
        m_adapter.updateTable.clear();
        m_adapter.keyField.clear();
        m_adapter.where = carhsqlupit;
        m_adapter.orderBy = QString();
        m_archive = archive;
        enableToolbar(false);
        setWindowTitle("*ARHIVA*");
        refill();
        cursor().first();
    } else {
        const Archive archive = *std::exchange(m_archive, std::nullopt);
        m_adapter.sqlParser(archive.statement);
        m_adapter.updateTable = archive.updateTable;
        m_adapter.keyField = archive.keyField;
        m_adapter.where = archive.where;
        m_adapter.orderBy = archive.orderBy;
        enableToolbar(true);
        setWindowTitle(archive.caption);
        refill();
        const QString field = archive.identityField;
        if (!field.isEmpty() && !cursor().locate([&](const Record& row) { return row.at(field) == archive.identity; }))
            cursor().first();
    }
    m_grid->setFocus();
    refresh();
}

void TableForm::arhivauvid() {
    if (arhivamod() && cursor().hasRow() && cursor().has("fildchange"))
        dialog("Promjenjeni podaci su :\n" + cursor().value("fildchange").text(), "Poruka");
    else
        dialog(" Opcija je dostupna samo kroz arhivu ! ", "Poruka");
}

void TableForm::returnRow() {
    if (!m_lookup.lookupobj || !m_lastKeyEnter || !cursor().hasRow())
        return;
    Record chosen;
    for (const ColumnSpec& column : cursor().columns())
        chosen.set(column.name, cursor().value(column.name));
    m_lookup.lookupobj->returnarray() = chosen;
}

void TableForm::done(int result) {
    returnRow();
    QDialog::done(result);
}

bool TableForm::hotKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Escape && modifiers == Qt::NoModifier) {
        izlaz();
        return true;
    }
    if (modifiers != Qt::ControlModifier)
        return false;
    const std::pair<int, void (TableForm::*)()> keys[] = {
        {Qt::Key_N, &TableForm::novizap},  {Qt::Key_I, &TableForm::izmjena},    {Qt::Key_Home, &TableForm::prvi},
        {Qt::Key_End, &TableForm::zadnji}, {Qt::Key_Z, &TableForm::exportdata}, {Qt::Key_U, &TableForm::inportdata},
        {Qt::Key_T, &TableForm::trazi},
    };
    if (key.key() == Qt::Key_B) {
        brisi(false);
        return true;
    }
    for (const auto& [code, operation] : keys)
        if (key.key() == code) {
            (this->*operation)();
            return true;
        }
    return false;
}

bool TableForm::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::KeyPress || !widget || widget->window() != this || !isVisible())
        return QDialog::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    m_lastKeyEnter = enter;
    if (enter && m_lookup.lookupobj) {
        // A search cell's Enter ends its search and chooses nothing.
        if (const auto* cell = dynamic_cast<const SearchCell*>(widget); cell && !cell->searchString().isEmpty())
            return false;
        setProperty("prekid", false);
        done(Accepted);
        return true;
    }
    return hotKey(key);
}

bool TableForm::event(QEvent* event) {
    if (event->type() == QEvent::Show && !std::exchange(m_started, true))
        applyLookupFilter();
    // Under a main form the command bar follows the focus instead, and the buttons only entry and the archive.
    if (!commandbar() && event->type() == QEvent::WindowActivate)
        enableToolbar(true);
    else if (!commandbar() && event->type() == QEvent::WindowDeactivate)
        enableToolbar(false);
    return RecordForm::event(event);
}

} // namespace vestar
