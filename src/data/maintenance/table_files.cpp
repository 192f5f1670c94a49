#include "data/maintenance/table_files.h"

#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/sql/ddl.h"
#include "platform/sql/engines.h"
#include "platform/sql/select.h"

#include <QDir>
#include <QScopeGuard>

namespace vestar {

namespace {

void copyRow(Database& target, const QString& table, const Record& row, const QStringList& key, CopyMode mode) {
    if (mode != CopyMode::ReplaceAll) {
        Record keyValues;
        for (const QString& column : key)
            keyValues.set(column, row.at(column));
        if (Select(table).where(matches(keyValues)).exists(target)) {
            if (mode == CopyMode::AddAndOverwrite)
                target.execute(updateStatement(table, row, matches(keyValues)));
            return;
        }
    }
    target.execute(insertStatement(target.dialect(), table, row));
}

} // namespace

QString tableFile(const QString& folder, const QString& table) {
    if (!isPlainFileName(table))
        throw Error(QString("Neispravno ime tablice \"%1\".").arg(table));
    return QDir(folder).filePath(table.trimmed().toLower() + ".sqlite");
}

QStringList businessKey(Database& database, const QString& table) {
    for (const IndexInfo& index : database.tableIndexes(table))
        if (index.unique && !index.columns.value(0).startsWith(table + "id", Qt::CaseInsensitive))
            return index.columns;
    return {};
}

void copyTable(const QString& table, const QString& sourceFolder, const QString& targetFolder, CopyMode mode) {
    const QString job = "Prijenos tablice : " + table;
    notify(job + " iz " + sourceFolder + " u " + targetFolder);
    const auto clearNotice = qScopeGuard([] { prompts().clearNotice(); });

    const auto source = openSqlite(tableFile(sourceFolder, table));
    const auto target = openSqlite(tableFile(targetFolder, table));
    const QStringList key = businessKey(*source, table);
    if (key.isEmpty() && mode != CopyMode::ReplaceAll)
        throw Error(QString("Tablica %1 nema ključ po kojem bi se retci usporedili.").arg(table));
    QList<Record> rows = Select(table).orderBy(Term::named("rowid")).rows(*source);

    Transaction transaction(*target);
    if (mode == CopyMode::ReplaceAll)
        target->execute(deleteStatement(table, "1 = 1"));
    for (qsizetype index = 0; index < rows.size(); ++index) {
        if (index % 100 == 0)
            notify(job + QString(" %1/%2 ...").arg(index + 1).arg(rows.size()));
        for (const QString& identity : QStringList{table + "id", "rowguid", "uq_id"})
            rows[index].remove(identity);
        copyRow(*target, table, rows[index], key, mode);
    }
    transaction.commit();
}

void logicToNum(Database& database, const QString& table, const QString& columns) {
    Transaction transaction(database);
    const Cursor shape(table, database.tableColumns(table));
    for (const QString& listed : columns.split(u';', Qt::SkipEmptyParts)) {
        const QString column = listed.trimmed();
        notify(table + u'.' + column + (shape.has(column) ? " ..." : " Ne postoji ! "));
        if (!shape.has(column) || shape.column(column).type != ColumnType::Logical)
            continue;
        const Sql alter = "ALTER TABLE " + sqlName(table);
        const Sql old = sqlName(column + "66");
        database.execute(alter + " RENAME COLUMN " + sqlName(column) + " TO " + old);
        database.execute(addColumnStatement(database.dialect(), table, {column.toLower(), ColumnType::Number, 1, 0}));
        database.execute("UPDATE " + sqlName(table) + " SET " + sqlName(column) + " = CASE WHEN " + old +
                         " = 1 THEN 1 ELSE 0 END");
        database.execute(alter + " DROP COLUMN " + old);
    }
    transaction.commit();
}

} // namespace vestar
