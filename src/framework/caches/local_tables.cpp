/*
 * Keeps the workstation's copies of reference tables up to date. `refreshTable` asks `isStale`
 * whether a copy is due, `loadTable` then reads the source, and `writeCopy` puts a finished file
 * in place of the old one. The dates in `m_syncDates` steer the later checks, so they are loaded
 * first and saved after each successful copy. A derived table is read from another local copy
 * instead of the work area.
 */
#include "framework/caches/local_tables.h"

#include "data/database/db.h"
#include "data/maintenance/table_files.h"
#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/sql/cursor_query.h"
#include "platform/sql/ddl.h"
#include "platform/sql/engines.h"
#include "platform/values/guid.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_writer.h"

#include <QDir>
#include <QScopeGuard>

#include <filesystem>

namespace vestar {

namespace {

using namespace std::chrono_literals;

const char* const configFile = "locTablesConfig_0_9_0.xml";

// The row layout of the file of dates. Loading and saving both take their columns from it, so a
// change here changes both.
struct LocTablesConfig : Layout {
    LocTablesConfig() : Layout("loctablesconfig") {}
    Text tblname{this, "tblname", 80};
    Date syncdate{this, "syncdate"};
};
const LocTablesConfig config;

// Refreshing and opening both ask here, so they agree on the folder. Without a configured one it
// is the system's folder for temporary files.
QString cacheFolder() {
    const QString& chosen = app().localCache.path;
    return chosen.isEmpty() ? QDir::tempPath() : chosen;
}

QString sourceName(const CachedTable& table) {
    return table.derivedFrom.isEmpty() ? table.name : table.derivedFrom;
}

// Reads just the trigger columns, so that a row of the source and one of the copy can be compared
// as wholes. The first field leads the order and the others break ties.
std::optional<Record> newestRow(Database& database, const QString& table, const QStringList& fields) {
    Select newest(table);
    for (const QString& field : fields)
        newest.columns({Term::named(field)}).orderByDescending(Term::named(field));
    return newest.first(database);
}

// What is read from a source, held completely in memory before the copy is written.
struct Content {
    QueryResult result;
    QList<IndexInfo> indexes;
};

void cutTexts(QueryResult& result, const QHash<QString, int>& widths) {
    for (size_t index = 0; index < result.columns.size(); ++index) {
        ColumnSpec& column = result.columns[index];
        // The look-up is by exact letter case, so the keys of `widths` must be spelled as the
        // result names its columns.
        if (!widths.contains(column.name))
            continue;
        // The column's description changes before its values are fitted, so the copy is declared
        // with the same width to which its texts are cut.
        column = {column.name, ColumnType::Text, widths[column.name]};
        for (QList<Value>& row : result.rows)
            row[qsizetype(index)] = column.fit(row[qsizetype(index)]);
    }
}

Content readContent(Database& source, const CachedTable& table) {
    Select all(sourceName(table));
    for (const QString& column : table.columns)
        all.columns({Term::named(column)});
    if (!table.orderBy.isEmpty())
        all.orderBy(Term::named(table.orderBy));
    Content content{all.run(source), source.tableIndexes(sourceName(table))};
    cutTexts(content.result, table.widths);
    return content;
}

// Writes the copy under a unique draft name and renames it at the end, so a failure on the way
// leaves the old copy untouched. The draft lies in the same folder, which keeps the rename within
// one file system.
void writeCopy(const QString& path, const QString& name, const Content& content) {
    const QString draft = path + u'.' + getGuid();
    // Removes a half-written draft after a failure. After the rename there is no file of that name
    // left, and the call does nothing.
    const auto dropDraft = qScopeGuard([&] { QFile::remove(draft); });
    {
        // The inner block ends the connection before the rename, since Windows does not let an
        // open database file be moved.
        const auto copy = openSqlite(draft, OpenMode::CreateIfMissing);
        const Cursor rows = content.result.toCursor(name);
        copyToTable(*copy, name, rows);
        // An index needs all its columns in the copy: when only `code` is kept, one over `code`
        // and `validfrom` is left out.
        for (const IndexInfo& index : content.indexes)
            if (std::ranges::all_of(index.columns, [&](const QString& column) { return rows.has(column); }))
                copy->execute(createIndexStatement(copy->dialect(), name, {index.name, index.columns}));
    }
    // The standard rename replaces an existing file, which `QFile::rename` refuses to do.
    std::filesystem::rename(QFileInfo(draft).filesystemFilePath(), QFileInfo(path).filesystemFilePath());
}

} // namespace

LocalTables::LocalTables(QString folder) : m_folder(std::move(folder)) {
    // The order matters: the folder must be there for the file, and the dates must be loaded
    // before they are saved, or an empty list would replace them.
    attempt([&] { makeFolder(m_folder); });
    loadConfigFile();
    saveConfigFile();
}

bool LocalTables::refreshTable(CachedTable table) {
    // The trimmed lower-case name is the key of the date as well as the name of the file and of
    // the table in it, so `syncDate` normalises its argument the same way.
    table.name = table.name.trimmed().toLower();
    if (!isStale(table) || !loadTable(table))
        return false;
    // The date is set only after a successful copy, so a failed one is due again at the next call.
    m_syncDates[table.name] = today();
    saveConfigFile();
    return true;
}

QDate LocalTables::syncDate(const QString& table) const {
    return m_syncDates.value(table.trimmed().toLower());
}

bool LocalTables::isStale(const CachedTable& table) const {
    const QDate made = syncDate(table.name);
    // The cheap checks come first, and the comparison of rows, which opens the copy, runs only
    // when its file exists. With 7 days a copy made on the 1st is still good on the 8th and too
    // old on the 9th; with 0 it lasts for the day it was made.
    return !made.isValid() || made.daysTo(today()) > table.days || !QFile::exists(tableFile(m_folder, table.name)) ||
           isTableChanged(table);
}

bool LocalTables::isTableChanged(const CachedTable& table) const {
    if (table.triggerFields.isEmpty())
        return false;
    // Starts as true so that a comparison that fails, for instance on a damaged copy, leads to a
    // new copy.
    bool changed = true;
    attempt([&] {
        // Holds the parent copy open for the comparison below; a table without a parent is
        // compared with the work area.
        const auto parent = table.derivedFrom.isEmpty() ? nullptr : open(table.derivedFrom);
        changed = newestRow(*open(table.name), table.name, table.triggerFields) !=
                  newestRow(parent ? *parent : db(), sourceName(table), table.triggerFields);
    });
    return changed;
}

bool LocalTables::loadTable(const CachedTable& table) const {
    notify(table.notice.isEmpty() ? "Osvježavam tabelu " + table.name : table.notice);
    // Takes the notice away on every way out, also when the read throws.
    auto clearNotice = qScopeGuard([] { prompts().clearNotice(); });

    // The work area is read outside `attempt`, so its failure reaches the caller. Reading a parent
    // copy and writing the file are inside, where a failure is logged and answered with false.
    Content content = table.derivedFrom.isEmpty() ? readContent(db(), table) : Content();
    const bool copied = attempt([&] {
        if (!table.derivedFrom.isEmpty())
            content = readContent(*open(table.derivedFrom), table);
        writeCopy(tableFile(m_folder, table.name), table.name, content);
    });
    if (copied && !table.notice.isEmpty()) {
        // Otherwise the guard would clear the closing notice at once instead of leaving it for its
        // second.
        clearNotice.dismiss();
        notify("Učitavanje izmjena završeno. ", 1s);
    }
    return copied;
}

std::unique_ptr<Database> LocalTables::open(const QString& table) const {
    return openSqlite(tableFile(m_folder, table));
}

void LocalTables::loadConfigFile() {
    try {
        const XmlDocument file = XmlDocument::fromFile(QDir(m_folder).filePath(configFile));
        for (const Record& row : rowsFromXml(file.root(), config.columnSpecs()))
            m_syncDates[row[config.tblname]] = row[config.syncdate];
    } catch (const Error&) {
        // Without the dates every table is copied again, which is all the repair that is needed.
    }
}

void LocalTables::saveConfigFile() const {
    QList<Record> rows;
    // The map is sorted by name, so the same dates always give the same bytes, on which the
    // comparison with the file below relies.
    for (const auto& [name, date] : m_syncDates.asKeyValueRange())
        rows << Record{{config.tblname, name}, {config.syncdate, date}};
    const QByteArray content = encodeXmlCp1250(rowsToXml(config.columnSpecs(), rows));
    const QString path = QDir(m_folder).filePath(configFile);
    attempt([&] {
        // Most starts change nothing, and need not wait for the disk.
        if (!QFile::exists(path) || readFile(path) != content)
            writeFile(path, content);
    });
}

void refreshLocalTables() {
    refreshLocalTables(registry().cachedTables());
}

void refreshLocalTables(const std::vector<CachedTable>& tables) {
    LocalTables cache(cacheFolder());
    // Tables are refreshed in list order, so a parent that stands first is already new when the
    // table derived from it is compared and copied. An exception ends the run and leaves the rest
    // as they are.
    for (const CachedTable& table : tables)
        cache.refreshTable(table);
}

std::unique_ptr<Database> openLocalTable(const QString& table) {
    return openSqlite(tableFile(cacheFolder(), table));
}

} // namespace vestar
