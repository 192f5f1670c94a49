#include "data/devlib/data_cursor.h"

#include "data/adapter/sql_tokenizer.h"
#include "data/database/db.h"
#include "data/devlib/sql_text.h"
#include "platform/environment/clock.h"
#include "platform/expression/expression.h"
#include "platform/values/guid.h"

#include <QSysInfo>

namespace vestar {
namespace {

const QString serverKey = "uq_id";
const QString clientKey = "cguid";

bool isMissing(const Value& value) {
    return value.isNull() || isEmpty(value);
}

QString machineAndUser() {
    return QSysInfo::machineHostName() + " # " + qEnvironmentVariable("USERNAME", qEnvironmentVariable("USER"));
}

} // namespace

// The database gives `uq_id`, also when rows are found by another key, and any other whole-number key left at 0.
WriteTarget DataCursor::targetFor(const PendingChange& change) const {
    WriteTarget target = m_target;
    const QString key = target.keyFields.first();
    const Value keyValue = change.row.value(key);
    target.generatedKey =
        key == serverKey || (change.state == RowState::New && keyValue.is(Value::Type::Integer) && isEmpty(keyValue));
    if (key != serverKey && std::erase_if(target.columns, [](auto& column) { return column.name == serverKey; }) &&
        change.row.has(serverKey))
        target.serverSideFields = {serverKey};

    target.trace = [](RowState kind, const Sql& statement, std::optional<bool> succeeded) {
        if (kind == RowState::New && !succeeded && db().dialect() != Dialect::Sqlite)
            appendToSqlLog(statement.text());
    };
    return target;
}

void DataCursor::tableUpdate() {
    if (m_target.keyFields.isEmpty())
        return;
    if (m_cursorLifetime.expired())
        throw Error(QString("Alias %1 ne postoji !").arg(m_alias));

    WriteBatch batch(db());
    QList<Value> writtenKeys;
    for (PendingChange& change : changesInWriteOrder(cursor())) {
        if (change.state == RowState::New && change.row.has(clientKey) && isMissing(change.row.at(clientKey)))
            change.row.set(clientKey, getGuid());
        const Record stored = batch.write(cursor(), targetFor(change), change);
        writtenKeys.append(stored.at(m_target.keyFields.first()));
    }
    batch.commit();

    for (int position = 0; autoRefresh && position < cursor().count(); ++position) {
        if (writtenKeys.contains(cursor().at(position).at(m_target.keyFields.first())))
            cursor().accept(cursor().recnoAt(position), reread(cursor().at(position)));
    }
}

Record DataCursor::reread(Record row) const {
    const QString key = m_target.keyFields.first();
    const QString statement = QString("SELECT %1 FROM %2 WHERE %3.%4 = ?rowkey").arg(select, from, m_target.table, key);
    const Record stored = read(statement, {{"rowkey", row.at(key)}}).records().value(0);
    for (const QString& column : stored.names()) {
        if (row.has(column))
            row.set(column, cursor().column(column).fit(stored.at(column)));
    }
    return row;
}

void DataCursor::refreshFieldList() {
    if (!m_target.keyFields.isEmpty() && cursor().hasRow() && cursor().state() != RowState::New)
        cursor().accept(cursor().recno(), reread(cursor().row()));
}

void DataCursor::replaceDefaultValue() {
    Variables names(parameters);
    names.setSession(&m_session);
    for (const SqlTokens& tokens : splitAtCommas(tokenizeSql(defaultValue))) {
        const QString entry = sqlText(tokens);
        cursor().set(entry.section(u'=', 0, 0).trimmed(),
                     evaluate(entry.section(u'=', 1), names.setRow(cursor().row())));
    }
}

QString DataCursor::sqlNameList() const {
    QStringList pairs;
    for (const ColumnSpec& column : m_target.columns)
        pairs.append(QString("%1 %2.%1").arg(column.name, m_target.table));
    return pairs.join(u',');
}

QString DataCursor::getImpKey() const {
    if (updateTable.isEmpty())
        return "<NULL>";
    const bool local = db().dialect() == Dialect::Sqlite;
    for (IndexInfo& index : db().tableIndexes(updateTable)) {
        if (!index.unique || (local && index.columns.first().startsWith(updateTable + "id", Qt::CaseInsensitive)))
            continue;
        if (local && index.columns.size() == 1)
            return index.columns.first();
        return "TRANSFORM(" + index.columns.join(")+TRANSFORM(") + ")";
    }
    return {};
}

void DataCursor::sendToArh(const QString& archive) const {
    if (const std::optional<PendingChange> change = currentChange(cursor()))
        sendToArh(*change, archive);
}

void DataCursor::sendToArh(const PendingChange& change, const QString& archive) const {
    if (m_target.keyFields.isEmpty())
        return;
    Record copy;
    for (const ColumnSpec& column : m_target.columns) {
        if (change.row.has(column))
            copy.set(column.name, change.row.at(column.name));
    }
    QString changed;
    for (const Record values = changedColumns(m_target, change); const QString& column : values.names())
        changed += column + u';';
    copy.set("fildchange", changed);
    if (change.state == RowState::Deleted) {
        const QString user = appSet().korisnik.isEmpty() ? machineAndUser() : appSet().korisnik;
        copy.merge({{"tip_upd", "B"}, {"datum_upd", now()}, {"korisnik", user}});
    }

    const QString table = archive.isEmpty() ? u'_' + m_target.table : archive;
    for (const ColumnSpec& column : db().tableColumns(table)) {
        if (copy.has(column))
            copy.set(column.name, column.fit(copy.at(column.name)));
    }
    db().execute(insertStatement(db().dialect(), table, copy));
}

} // namespace vestar
