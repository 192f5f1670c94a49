#pragma once

#include "platform/sql/sql.h"
#include "platform/values/record.h"

namespace vestar {

enum class Dialect { Sqlite, PostgreSql, SqlServer };

/// The select with at most `rows` rows: TOP or LIMIT. 0 sets no limit.
Sql limited(Dialect dialect, const Sql& select, int rows);

/// One key of an ORDER BY, with nulls counting as smallest on every engine.
Sql sortKey(Dialect dialect, const Sql& term, bool descending);

/// The value that `form` works out of the column, written alike in an index and in a query, so that the query reads
/// it from the index. Throws Error for KeyForm::Stored.
Sql computedKey(Dialect dialect, KeyForm form, const Sql& column);

/// With `keyColumn`, the statement's result is the value that the database gave that column.
Sql insertStatement(Dialect dialect, const QString& table, const Record& values, const QString& keyColumn = {});
// Both throw Error for an empty condition.
Sql updateStatement(const QString& table, const Record& values, const Sql& condition);
/// An update that sets the column to itself, which holds the rows until the transaction ends, on every engine.
Sql lockStatement(const QString& table, const QString& column, const Sql& condition);
/// On PostgreSQL, a select that holds the rows until the transaction ends, taking them in the order of `key`.
Sql lockingSelect(const QString& table, const QString& key, const Sql& condition);
Sql deleteStatement(const QString& table, const Sql& condition);

/// The database's own moment in UTC, to the second, as a value of a statement: on a server the server's clock, on
/// SQLite the clock of the machine whose processes share the file, whatever the program's clock says.
Sql currentMoment(Dialect dialect);

enum class TransactionStep { Begin, Commit, Rollback };
/// The savepoint of a transaction's level 2 or deeper; the driver begins and ends level 1, the transaction itself.
/// Empty where there is nothing to send.
Sql transactionStatement(Dialect dialect, TransactionStep step, int level);

Sql tableNamesQuery(Dialect dialect);
/// A row for each column of each index but the primary key: index name, whether it is unique, column name (null for
/// a value that the index works out of columns).
Sql indexColumnsQuery(Dialect dialect, const QString& table);
/// A row for each column of each table, in the order of tables and then of columns: table name, column name, type
/// name, and the width of a text in characters (null, or -1, where it has no limit) or the digits and decimals of a
/// number (null where it has no limit). SQLite tells no width, only the type that a column was declared with.
Sql columnShapesQuery(Dialect dialect);
/// A row for each trigger of the table: its name, its text as the engine keeps it (on PostgreSQL as it gives it back)
/// and, on PostgreSQL, the body of the function that it runs (null elsewhere).
Sql triggersQuery(Dialect dialect, const QString& table);

/// What stands in a database for the empty date, on every engine: 1 January 1900.
QDate storedEmptyDate();
/// The text of a date or date-time as the engines compare it: "2026-12-31", "2026-12-31 14:05:00".
QString storedMoment(const Value& dateOrDateTime);

} // namespace vestar
