/*
 * Brings a database up to a schema and fills it from folders of CSV files. createWorkArea() makes
 * what is missing, loads the rows and last stores the schema's digest, which lets
 * missingFromWorkArea() answer from one query the next time. Loading can be repeated because a row
 * without a `cguid` gets one derived from its file and first field, and rows found by it or by a
 * unique index are passed over.
 */
#include "data/database/work_area.h"

#include "data/database/counters.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/resources.h"
#include "platform/files/delimited.h"
#include "platform/files/files.h"
#include "platform/sql/ddl.h"
#include "platform/sql/select.h"
#include "platform/values/format.h"

#include <QCryptographicHash>
#include <QDir>

namespace vestar {
namespace {

/// Gives the rows of one file the same `cguid` at every run, also when their captions have been reworded.
class RowNamer {
public:
    explicit RowNamer(QString source) : m_source(std::move(source)) {}

    QString next(const Record& row) {
        const QString code = toNeutral(row.values().value(0));
        // The count tells rows with the same first field apart: the second "A" of a file hashes
        // its source, "A" and 2. Such rows must keep their order among themselves, while their
        // other columns may change. A row that brings its own `cguid` never gets here and is not
        // counted.
        const QString identity = QString("%1\n%2\n%3").arg(m_source, code, QString::number(++m_seen[code]));
        return QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex().left(32).toUpper();
    }

private:
    QString m_source;
    QHash<QString, int> m_seen;
};

bool takesUniqueValues(Database& database, const Table& table, const Record& row) {
    return std::ranges::any_of(table.tableIndexes(), [&](const Table::Index& index) {
        Record key;
        // A column that the row lacks is looked up by its blank value.
        for (const IndexKey& each : index.columns)
            key.set(each.column->name, row.value(each.column->name, each.column->blank()));
        return index.unique && select(table).where(matches(key)).exists(database);
    });
}

void loadFile(Database& database, const Table& table, const QString& path, const QString& source) {
    QSet<QString> stored;
    for (const Record& row : select(table).columns({table.cguid}).rows(database))
        stored.insert(row[table.cguid]);

    RowNamer namer(source);
    for (Record& row : rowsFromDelimited(decodeText(readFile(path)), table.columnSpecs(), u',', source)) {
        if (row.value(table.cguid.name).text().isEmpty())
            row.set(table.cguid, namer.next(row));
        // A table that was empty before this file takes its rows without a lookup.
        if (stored.isEmpty() || !(stored.contains(row[table.cguid]) || takesUniqueValues(database, table, row)))
            database.execute(insertStatement(database.dialect(), table.layoutName(), row));
    }
}

} // namespace

const DbSchema dbschema;

WorkAreaSchema::WorkAreaSchema(const Schema& schema) : tables{&dbcounters, &dbschema, &commitmarks} {
    tables.add(schema);
    digest = schemaDigest(tables);
}

std::vector<SchemaChange> createWorkArea(Database& database, const Schema& schema, WorkAreaRows rows) {
    const auto [tables, digest] = WorkAreaSchema(schema);

    Transaction transaction(database);
    std::vector<SchemaChange> changes = createMissing(database, tables);
    if (rows != WorkAreaRows::None)
        loadRows(database, resourcePath("starter"));
    if (rows == WorkAreaRows::StarterAndSample)
        loadRows(database, resourcePath("sample"));
    // An unchanged digest survives this, and nothing is inserted below; after a changed one the
    // old mark goes and the new one takes its place, so that one row remains.
    deleteRows(database, dbschema, notEquals(dbschema.digest, digest));
    if (!select(dbschema).exists(database))
        insertRow(database, dbschema, {{dbschema.digest, digest}});
    transaction.commit();
    return changes;
}

std::vector<SchemaChange> missingFromWorkArea(Database& database, const WorkAreaSchema& schema) {
    try {
        if (select(dbschema).where(equals(dbschema.digest, schema.digest)).exists(database))
            return {};
    } catch (const DatabaseError&) {
        // An area made before it kept its mark, or whose mark cannot be read: the catalogue tells, or fails itself.
    }
    return missingFromSchema(database, schema.tables);
}

void loadRows(Database& database, const QString& folder, const QString& onlyModule) {
    const QDir root(folder);
    Transaction transaction(database);
    for (const QString& module :
         root.entryList({onlyModule.isEmpty() ? "*" : onlyModule}, QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        for (const QFileInfo& file : QDir(root.filePath(module)).entryInfoList({"*.csv"}, QDir::Files, QDir::Name)) {
            // Only the folder's own name goes in, not the path to it, so derived ids do not depend
            // on where the folder lies. Renaming the folder, a module or a file would give its
            // rows new ids.
            const QString source = root.dirName() + u'/' + module + u'/' + file.fileName();
            const Table* table = database.schema().find(file.baseName());
            if (!table)
                throw Error(QString("%1: tablica \"%2\" ne postoji, pa se njeni redci ne mogu učitati.")
                                .arg(source, file.baseName()));
            loadFile(database, *table, file.filePath(), source);
        }
    }
    transaction.commit();
}

} // namespace vestar
