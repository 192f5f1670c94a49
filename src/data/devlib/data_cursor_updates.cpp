/*
 * Sends a cursor's pending changes to the database and refreshes the rows it wrote. tableUpdate()
 * runs the sequence: it completes new rows, asks targetFor() how each change is to be written,
 * writes through one batch, commits, and then lets reread() fetch the written rows. The first key
 * field of the target links these steps, so its value has to identify a row. The other methods
 * fill default values, build SQL text and archive changes from the same adapter settings.
 */
#include "data/devlib/data_cursor.h"

#include "data/adapter/sql_tokenizer.h"
#include "data/database/db.h"
#include "data/devlib/sql_text.h"
#include "data/maintenance/change_archive.h"
#include "data/maintenance/table_files.h"
#include "platform/expression/expression.h"
#include "platform/values/guid.h"

namespace vestar {
namespace {

const QString serverKey = "uq_id";
const QString clientKey = "cguid";

bool isMissing(const Value& value) {
    return value.isNull() || isEmpty(value);
}

} // namespace

// The database gives `uq_id`, also when rows are found by another key, and any other whole-number key left at 0.
WriteTarget DataCursor::targetFor(const PendingChange& change) const {
    WriteTarget target = olderFormsTarget(m_target, change.state);
    const QString key = target.keyFields.first();
    const Value keyValue = change.row.value(key);
    // A new row with an integer key of 0 leaves the number to the database, while one that already
    // holds 7 keeps it.
    target.generatedKey =
        key == serverKey || (change.state == RowState::New && keyValue.is(Value::Type::Integer) && isEmpty(keyValue));
    // The erase has to come first in the condition: it takes `uq_id` out of the written columns
    // even when the row lacks the field, and its count tells whether the target had that column at
    // all.
    if (key != serverKey && std::erase_if(target.columns, [](auto& column) { return column.name == serverKey; }) &&
        change.row.has(serverKey))
        target.serverSideFields = {serverKey};

    // `!succeeded` is true when the optional holds no outcome, not when it holds false. An insert
    // reported with a result, good or bad, is therefore not logged here.
    target.trace = [](RowState kind, const Sql& statement, std::optional<bool> succeeded) {
        if (kind == RowState::New && !succeeded && db().dialect() != Dialect::Sqlite)
            appendToSqlLog(statement.text());
    };
    return target;
}

WriteTarget olderFormsTarget(WriteTarget target, RowState kind) {
    target.keyOnly = kind == RowState::Deleted;
    return target;
}

void DataCursor::tableUpdate() {
    if (m_target.keyFields.isEmpty())
        return;
    // Tested before cursor() is used, since the cursor may have been closed while the adapter
    // lived on.
    if (m_cursorLifetime.expired())
        throw Error(QString("Alias %1 ne postoji !").arg(m_alias));

    WriteBatch batch(db());
    QList<Value> writtenKeys;
    for (PendingChange& change : changesInWriteOrder(cursor())) {
        // The GUID goes into the change before the write, so the insert carries it; a value that
        // is already there is kept.
        if (change.state == RowState::New && change.row.has(clientKey) && isMissing(change.row.at(clientKey)))
            change.row.set(clientKey, getGuid());
        const Record stored = batch.write(cursor(), targetFor(change), change);
        // Taken from the stored record and not from the change, because the database may have
        // generated the key during the write.
        writtenKeys.append(stored.at(m_target.keyFields.first()));
    }
    batch.commit();

    // Runs after the commit and compares the first key field alone, so rows that share a written
    // value are all read again.
    for (int position = 0; autoRefresh && position < cursor().count(); ++position) {
        if (writtenKeys.contains(cursor().at(position).at(m_target.keyFields.first())))
            reread(position);
    }
}

void DataCursor::reread(int position) const {
    Cursor& rows = cursor();
    const int recno = rows.recnoAt(position);
    Record row = rows.at(position);
    Record stored = rows.storedValues(recno);
    const QString key = m_target.keyFields.first();
    // The adapter's own select list and source are used, so joined columns are refreshed too. The
    // table name qualifies the key, which a joined table may also have.
    const QString statement = QString("SELECT %1 FROM %2 WHERE %3.%4 = ?rowkey").arg(select, from, m_target.table, key);
    const QueryResult result = read(statement, {{"rowkey", row.at(key)}});
    // When the query finds no row the loop does nothing, and the row is accepted with the values
    // it had.
    for (size_t index = 0; !result.rows.isEmpty() && index < result.columns.size(); ++index) {
        const ColumnSpec& column = result.columns[index];
        if (!row.has(column))
            continue;
        const Value& value = result.rows.first().at(qsizetype(index));
        row.set(column.name, rows.column(column.name).fit(value));
        // A date column in the cursor drops the time of a server date-time. For 2013-07-01 14:30
        // the row shows the date, while the stored values keep the full value.
        if (column.type == ColumnType::DateTime && rows.column(column.name).type == ColumnType::Date)
            stored.set(column.name, value);
    }
    rows.accept(recno, row);
    rows.keepStored(recno, std::move(stored));
}

void DataCursor::replaceDefaultValue() {
    Variables names(parameters);
    names.setSession(&m_session);
    // Splitting goes by tokens, so a comma inside a quoted literal does not end an entry.
    for (const SqlTokens& tokens : splitAtCommas(tokenizeSql(defaultValue))) {
        const QString entry = sqlText(tokens);
        // Everything after the first "=" is the expression, so "a=b==c" sets a to the result of
        // "b==c". The row is fetched anew for each entry, which lets an expression use a field
        // that an earlier entry set.
        cursor().set(entry.section(u'=', 0, 0).trimmed(),
                     evaluate(entry.section(u'=', 1), names.setRow(cursor().row())));
    }
}

QString DataCursor::sqlNameList() const {
    QStringList pairs;
    // Columns a and b of table T give "a T.a,b T.b".
    for (const ColumnSpec& column : m_target.columns)
        pairs.append(QString("%1 %2.%1").arg(column.name, m_target.table));
    return pairs.join(u',');
}

QString DataCursor::getImpKey() const {
    if (updateTable.isEmpty())
        return "<NULL>";
    const QStringList key = businessKey(db(), updateTable);
    // value(0) yields an empty text when there is no key. Otherwise each column is wrapped, so a
    // and b give "TRANSFORM(a)+TRANSFORM(b)".
    if (key.isEmpty() || (key.size() == 1 && db().dialect() == Dialect::Sqlite))
        return key.value(0);
    return "TRANSFORM(" + key.join(")+TRANSFORM(") + ")";
}

void DataCursor::sendToArh(const QString& archive) const {
    if (const std::optional<PendingChange> change = currentChange(cursor()))
        sendToArh(*change, archive);
}

void DataCursor::sendToArh(const PendingChange& change, const QString& archive) const {
    if (m_target.keyFields.isEmpty())
        return;
    QStringList columns;
    for (const ColumnSpec& column : m_target.columns)
        columns << column.name;
    // Without an archive name the table's own name with a leading underscore is used.
    archiveChange(archive.isEmpty() ? u'_' + m_target.table : archive, change, columns);
}

} // namespace vestar
