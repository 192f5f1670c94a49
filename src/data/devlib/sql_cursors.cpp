/*
 * Runs SQL text through a DataCursor and hands back a cursor, a live adapter or a single value.
 * creCursor() uses a temporary adapter and leaves a detached cursor, whereas creCursorRw() returns
 * the adapter so that the caller can write edits back. sqlSeek() builds on creCursor() with a
 * session of its own.
 */
#include "data/devlib/sql_cursors.h"

#include "data/database/db.h"
#include "platform/environment/prompts.h"

namespace vestar {

int creCursor(DataSession& session, const QString& statement, const QString& alias, const Record& parameters) {
    DataCursor adapter(session, alias);
    adapter.parameters = parameters;
    return adapter.fillDetached(statement).count();
}

std::unique_ptr<DataCursor> creCursorRw(DataSession& session, const QString& statement, const QString& keyField,
                                        const QString& updateTable, const QString& alias, const Record& parameters) {
    auto adapter = std::make_unique<DataCursor>(session, alias);
    // The adapter is configured in full before sqlParser() and initCa() run on it.
    adapter->updateTable = updateTable;
    adapter->keyField = keyField;
    adapter->parameters = parameters;
    adapter->sqlParser(statement);
    adapter->initCa();
    return adapter;
}

void requeryCa(DataSession& session, const QString& alias, bool forceFill) {
    if (DataCursor* adapter = DataCursor::holderOf(session, alias))
        adapter->requeryCa(forceFill);
    else
        tell("Alias " + alias + " ne postoji !", Question::Icon::Stop, "Greška");
}

Value getMaxVal(const QString& field, const QString& table, Decimal add, const Sql& condition) {
    const QueryResult result =
        db().query(Select(table).columns({maxOf(Term::named(field))}).where(condition).sql(db().dialect()),
                   db().tableColumns(table));
    const ColumnSpec& column = result.columns.front();
    // A maximum without grouping gives one row even when no record matches, so first() has a row
    // to read.
    const Value greatest = result.rows.first().first();
    if (column.valueType() != Value::Type::Text)
        return greatest.number() + add;
    // Text that is no number counts as 0. In a width of 5, "   12" plus 1 becomes "   13"; the
    // padding keeps text order equal to number order, as " 9" sorts before "10". A longer number
    // is not cut.
    return (Decimal::parse(greatest.text().trimmed()).value_or(0) + add).toString().rightJustified(column.width);
}

std::optional<Record> sqlSeek(const Value& value, const QString& keyExpression, const QString& table) {
    if (keyExpression.isEmpty() || table.isEmpty()) {
        tell("Pogrešan poziv funkcije !", Question::Icon::Stop);
        return std::nullopt;
    }
    // The session is local, so the alias "seek" cannot clash with a cursor of the caller.
    DataSession scratch;
    // For text, "a+b" becomes "a||b" in the condition and "a,b" in the ordering. For a number the
    // "+" stays an addition.
    const QString key = value.isText() ? QString(keyExpression).replace("+", "||") : keyExpression;
    const QString statement = QString("SELECT TOP 1 * FROM %1 WHERE %2 = ?sought ORDER BY %3")
                                  .arg(table, key, QString(keyExpression).replace(u'+', u','));
    if (creCursor(scratch, statement, "seek", {{"sought", value}}) == 0)
        return std::nullopt;
    return scratch["seek"].row();
}

} // namespace vestar
