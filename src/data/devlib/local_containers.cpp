/*
 * Adds self-filling columns to local SQLite tables and keeps local database files open for reuse.
 * A column is added together with an insert trigger that supplies its value, in one transaction.
 * The open, close and existence functions all build their path in containerPath(), so the same
 * name and folder lead to the same entry in the shared map.
 */
#include "data/devlib/local_containers.h"

#include "platform/settings/settings.h"
#include "platform/sql/ddl.h"
#include "platform/sql/engines.h"

#include <QDir>

namespace vestar {

bool supportAutoInc = false;

namespace {

// Owns the connections. Closing one destroys its Database, so references from openQ7Database() end
// there.
std::map<QString, std::unique_ptr<Database>> openContainers;

QString containerPath(const QString& name, const QString& folder) {
    // The leading "./" keeps the path relative when the folder is empty; "/x.sqlite" alone would
    // count as absolute and bypass the setting. With "/data" and no folder, cleanPath() turns
    // "/data/.//x.sqlite" into "/data/x.sqlite".
    return QDir::cleanPath(QDir(setting("q7.sector", ".")).absoluteFilePath("./" + folder + u'/' + name + ".sqlite"));
}

bool lacks(Database& local, const QString& table, const QString& field) {
    if (local.dialect() != Dialect::Sqlite)
        throw Error("Polje se na ovaj način može dodati samo u lokalnu bazu.");
    // Only the wanted name is lowered, so the comparison relies on stored column names in lower
    // case.
    return std::ranges::none_of(local.storedColumns(table),
                                [&](auto& column) { return column.name == field.toLower(); });
}

// SQLite adds no column whose default is computed.
void fillOnInsert(Database& local, const QString& table, const ColumnSpec& column, const Sql& value) {
    const Sql field = sqlName(column.name);
    // The trigger fires for '' or 0, so a value given in the insert stays. It runs after the
    // insert, when the row id is known.
    local.execute("CREATE TRIGGER " + sqlName("fill_" + table + "__" + column.name) + " AFTER INSERT ON " +
                  sqlName(table) + " WHEN NEW." + field + " IN ('', 0) BEGIN UPDATE " + sqlName(table) + " SET " +
                  field + " = " + value + " WHERE rowid = NEW.rowid; END");
}

} // namespace

void addGuid(Database& local, const QString& table, const QString& field) {
    if (!lacks(local, table, field))
        return;
    const ColumnSpec column{field, ColumnType::Text, 38};
    // Column and trigger must arrive together: if the column stayed alone, lacks() would skip the
    // table next time and new rows would get no value. The 32 hex digits fit the width of 38.
    Transaction transaction(local);
    local.execute(addColumnStatement(local.dialect(), table, column));
    fillOnInsert(local, table, column, "hex(randomblob(16))");
    transaction.commit();
}

void addAutoInc(Database& local, const QString& table, const QString& field, bool candidate) {
    if (!supportAutoInc || !lacks(local, table, field))
        return;
    const ColumnSpec column{field, ColumnType::Integer};
    Transaction transaction(local);
    local.execute(addColumnStatement(local.dialect(), table, column));
    // A row id is a record number: those of deleted rows stay taken.
    local.execute("UPDATE " + sqlName(table) + " SET " + sqlName(field) + " = rowid");
    fillOnInsert(local, table, column, "rowid");
    // Built after the update has given existing rows distinct numbers; rows sharing one default
    // would make a unique index fail.
    if (candidate)
        local.execute(createIndexStatement(local.dialect(), table, {table + "__" + field.left(10), {field}, true}));
    transaction.commit();
}

Database& openQ7Database(const QString& name, const QString& folder) {
    const QString path = containerPath(name, folder);
    // openSqlite() runs before the entry is made, so a failed open leaves nothing in the map.
    if (!openContainers.contains(path))
        openContainers.emplace(path, openSqlite(path));
    return *openContainers[path];
}

bool chkQ7Database(const QString& name, const QString& folder) {
    return QFileInfo(containerPath(name, folder)).isFile();
}

void closeQ7Database(const QString& name, const QString& folder) {
    openContainers.erase(containerPath(name, folder));
}

QString imenikXpath(const QString& folder) {
    return containerPath("imenik", folder);
}

} // namespace vestar
