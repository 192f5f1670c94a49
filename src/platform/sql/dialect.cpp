/*
 * Builds SQL for SQLite, PostgreSQL and SQL Server as text together with its bound values, and
 * runs none of it. Functions that take a dialect hide differences in wording, while the update,
 * lock and delete builders give one text for all. Joining pieces in the order they are written
 * keeps the values in step with their placeholders. Each catalogue query gives its columns in the
 * same number and order in every dialect. Dates that are kept as text get their form here too.
 */
#include "platform/sql/dialect.h"

#include "platform/diagnostics/error.h"

#include <QRegularExpression>

namespace vestar {
namespace {

// A bound null has no type, which a server cannot assign to every column.
Sql assigned(const Value& value) {
    // Only a value that is not null becomes a parameter, so the statement's text also depends on
    // which values are null.
    return value.isNull() ? Sql("NULL") : Sql::bound(value);
}

// Throws on an empty condition, because the statement would otherwise reach every row of the
// table. The update, delete and both locking builders pass through here.
Sql requiredWhere(const QString& table, const Sql& condition) {
    if (condition.isEmpty())
        throw Error(QString("Izmjena tablice %1 nema uvjeta.").arg(table));
    return " WHERE " + condition;
}

} // namespace

// Zero or fewer rows means no limit. The select has to begin with SELECT, since SQL Server takes
// its limit there and not at the end.
Sql limited(Dialect dialect, const Sql& select, int rows) {
    if (rows <= 0)
        return select;
    if (dialect != Dialect::SqlServer)
        return select + Sql(QString(" LIMIT %1").arg(rows));

    // TOP must follow DISTINCT, so the pattern takes both words: "SELECT DISTINCT a FROM t" with 5
    // rows becomes "SELECT DISTINCT TOP 5 a FROM t". As the match starts at the beginning of the
    // text, its length is the place to insert.
    static const QRegularExpression start(R"(^\s*SELECT(\s+DISTINCT\b)?)", QRegularExpression::CaseInsensitiveOption);
    QString text = select.text();
    text.insert(start.match(text).capturedLength(), QString(" TOP %1").arg(rows));
    return Sql(text, select.values());
}

// PostgreSQL by itself sorts nulls as the largest, the other two as the smallest. With the added
// words all give null, 1, 2 ascending and 2, 1, null descending.
Sql sortKey(Dialect dialect, const Sql& term, bool descending) {
    if (dialect == Dialect::PostgreSql)
        return term + (descending ? " DESC NULLS LAST" : " NULLS FIRST");
    return descending ? term + " DESC" : term;
}

// An index holds only what the engine works out alike for ever: no function of the locale, the clock or the time
// zone. SQLite keeps a date as its text, "2026-12-31".
Sql computedKey(Dialect dialect, KeyForm form, const Sql& column) {
    const bool server = dialect == Dialect::SqlServer;
    const Sql trimmed = server ? "LTRIM(RTRIM(" + column + "))" : "TRIM(" + column + ")";
    switch (form) {
    case KeyForm::Year:
        // SQLite cuts "2026" from "2026-12-31" and casts it, so that the key is a number as on the
        // servers.
        return dialect == Dialect::Sqlite       ? "CAST(SUBSTR(" + column + ", 1, 4) AS INTEGER)"
               : dialect == Dialect::PostgreSql ? "CAST(EXTRACT(YEAR FROM " + column + ") AS INTEGER)"
                                                : "YEAR(" + column + ")";
    case KeyForm::TrimmedLength: return (server ? "LEN(" : "LENGTH(") + trimmed + ")";
    case KeyForm::Trimmed: return trimmed;
    // A plain column has nothing to compute, so asking for it ends in the throw below.
    case KeyForm::Stored: break;
    }
    throw Error("Stupac indeksa nema izračunatog oblika.");
}

Sql insertStatement(Dialect dialect, const QString& table, const Record& values, const QString& keyColumn) {
    QList<Sql> names, items;
    for (int i = 0; i < values.size(); ++i) {
        names.append(sqlName(values.names()[i]));
        items.append(assigned(values.values()[i]));
    }
    const bool wantsKey = !keyColumn.isEmpty();
    Sql statement = "INSERT INTO " + sqlName(table);
    if (!values.isEmpty())
        statement += " (" + Sql::join(names, ", ") + ")";
    // SQL Server returns the new key through a clause that must stand before VALUES; the other two
    // take theirs at the very end.
    if (wantsKey && dialect == Dialect::SqlServer)
        statement += " OUTPUT INSERTED." + sqlName(keyColumn);
    statement += values.isEmpty() ? Sql(" DEFAULT VALUES") : " VALUES (" + Sql::join(items, ", ") + ")";
    if (wantsKey && dialect != Dialect::SqlServer)
        statement += " RETURNING " + sqlName(keyColumn);
    return statement;
}

// Needs at least one value, as SET takes no empty list. The assigned values are bound before those
// of the condition.
Sql updateStatement(const QString& table, const Record& values, const Sql& condition) {
    QList<Sql> assignments;
    for (int i = 0; i < values.size(); ++i)
        assignments.append(sqlName(values.names()[i]) + " = " + assigned(values.values()[i]));
    return "UPDATE " + sqlName(table) + " SET " + Sql::join(assignments, ", ") + requiredWhere(table, condition);
}

// Setting a column to itself changes no value but takes the write lock, held until the transaction
// ends. The column must be one that may be updated, which an identity column on SQL Server may
// not.
Sql lockStatement(const QString& table, const QString& column, const Sql& condition) {
    const Sql name = sqlName(column);
    return "UPDATE " + sqlName(table) + " SET " + name + " = " + name + requiredWhere(table, condition);
}

// For PostgreSQL, as the other two have no FOR UPDATE. Locking in key order keeps two transactions
// that want the same rows from each holding what the other waits for.
Sql lockingSelect(const QString& table, const QString& key, const Sql& condition) {
    const Sql name = sqlName(key);
    return "SELECT " + name + " FROM " + sqlName(table) + requiredWhere(table, condition) + " ORDER BY " + name +
           " FOR UPDATE";
}

Sql deleteStatement(const QString& table, const Sql& condition) {
    return "DELETE FROM " + sqlName(table) + requiredWhere(table, condition);
}

Sql currentMoment(Dialect dialect) {
    switch (dialect) {
    case Dialect::Sqlite: return "strftime('%Y-%m-%d %H:%M:%S', 'now')";
    // Unlike now(), which stays at the start of the transaction, this moves on with each
    // statement.
    case Dialect::PostgreSql: return "CAST(statement_timestamp() AT TIME ZONE 'UTC' AS TIMESTAMP(0))";
    case Dialect::SqlServer: return "CAST(SYSUTCDATETIME() AS DATETIME2(0))";
    }
    return {};
}

// Serves only levels nested in an open transaction: level 2 uses the savepoint "level_2".
Sql transactionStatement(Dialect dialect, TransactionStep step, int level) {
    Q_ASSERT(level > 1);
    const bool sqlServer = dialect == Dialect::SqlServer;
    const Sql savepoint(QString("level_%1").arg(level));
    switch (step) {
    case TransactionStep::Begin: return (sqlServer ? "SAVE TRANSACTION " : "SAVEPOINT ") + savepoint;
    // SQL Server cannot release a savepoint, so the statement is empty and there is nothing to
    // run.
    case TransactionStep::Commit: return sqlServer ? Sql() : "RELEASE SAVEPOINT " + savepoint;
    case TransactionStep::Rollback: return (sqlServer ? "ROLLBACK TRANSACTION " : "ROLLBACK TO SAVEPOINT ") + savepoint;
    }
    Q_UNREACHABLE();
}

Sql tableNamesQuery(Dialect dialect) {
    // GLOB takes the underscore literally, where LIKE would let it match any character and also
    // drop a table named "sqlitex".
    if (dialect == Dialect::Sqlite)
        return "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'sqlite_*' ORDER BY name";
    return "SELECT TABLE_NAME FROM INFORMATION_SCHEMA.TABLES WHERE TABLE_SCHEMA = " +
           Sql(dialect == Dialect::SqlServer ? "SCHEMA_NAME()" : "current_schema()") + " ORDER BY TABLE_NAME";
}

// One row for each column of an index, in index order, without the primary key. In SQLite and
// PostgreSQL a computed key gives a null column name.
Sql indexColumnsQuery(Dialect dialect, const QString& table) {
    switch (dialect) {
    case Dialect::Sqlite:
        return {"SELECT i.name, i.\"unique\", c.name FROM pragma_index_list(?) i, pragma_index_info(i.name) c "
                "WHERE i.origin <> 'pk' ORDER BY i.name, c.seqno",
                {table}};
    case Dialect::PostgreSql:
        // A computed key has attribute number 0, which matches no column; the left join keeps its
        // row, and the ordinality keeps its place.
        return {"SELECT r.relname, CAST(i.indisunique AS INTEGER), c.attname FROM pg_index i "
                "JOIN pg_class r ON r.oid = i.indexrelid "
                "CROSS JOIN unnest(i.indkey) WITH ORDINALITY k (attnum, place) "
                "LEFT JOIN pg_attribute c ON c.attrelid = i.indrelid AND c.attnum = k.attnum "
                "WHERE i.indrelid = to_regclass(quote_ident(?)) AND NOT i.indisprimary ORDER BY r.relname, k.place",
                {table}};
    case Dialect::SqlServer:
        // Columns that an index merely includes have key ordinal 0 and are left out.
        return {"SELECT i.name, i.is_unique, COL_NAME(k.object_id, k.column_id) FROM sys.indexes i "
                "JOIN sys.index_columns k ON k.object_id = i.object_id AND k.index_id = i.index_id "
                "WHERE i.object_id = OBJECT_ID(?) AND i.is_primary_key = 0 AND k.key_ordinal > 0 "
                "ORDER BY i.name, k.key_ordinal",
                {table}};
    }
    Q_UNREACHABLE();
}

// SQLite gives the declared type whole, such as "VARCHAR(20)", and nulls for the sizes; the
// servers give the bare type with length, precision and scale apart.
Sql columnShapesQuery(Dialect dialect) {
    switch (dialect) {
    case Dialect::Sqlite:
        return "SELECT m.name, c.name, c.type, NULL, NULL, NULL FROM sqlite_master m, pragma_table_info(m.name) c "
               "WHERE m.type = 'table' AND m.name NOT GLOB 'sqlite_*' ORDER BY m.name, c.cid";
    case Dialect::PostgreSql:
    case Dialect::SqlServer:
        return "SELECT TABLE_NAME, COLUMN_NAME, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE "
               "FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_SCHEMA = " +
               Sql(dialect == Dialect::SqlServer ? "SCHEMA_NAME()" : "current_schema()") +
               " ORDER BY TABLE_NAME, ORDINAL_POSITION";
    }
    Q_UNREACHABLE();
}

// The third column is the body of the trigger's function, which only PostgreSQL keeps apart from
// the trigger. For SQLite the table name must come in lower case.
Sql triggersQuery(Dialect dialect, const QString& table) {
    switch (dialect) {
    case Dialect::Sqlite:
        return {
            "SELECT name, sql, NULL FROM sqlite_master WHERE type = 'trigger' AND lower(tbl_name) = ? ORDER BY name",
            {table}};
    case Dialect::PostgreSql:
        return {
            "SELECT t.tgname, pg_get_triggerdef(t.oid, true), p.prosrc FROM pg_trigger t "
            "JOIN pg_proc p ON p.oid = t.tgfoid WHERE t.tgrelid = to_regclass(quote_ident(?)) AND NOT t.tgisinternal "
            "ORDER BY t.tgname",
            {table}};
    case Dialect::SqlServer:
        return {"SELECT name, OBJECT_DEFINITION(object_id), NULL FROM sys.triggers WHERE parent_id = OBJECT_ID(?) "
                "ORDER BY name",
                {table}};
    }
    Q_UNREACHABLE();
}

// Stands in for a missing date; storedMoment() writes it for any value without a valid one.
QDate storedEmptyDate() {
    return QDate(1900, 1, 1);
}

// Midnight is written as the bare date, so that dates and date-times compare as texts.
QString storedMoment(const Value& dateOrDateTime) {
    const QDate date = dateOrDateTime.date();
    if (!date.isValid())
        return storedEmptyDate().toString(Qt::ISODate);
    // A value that is only a date counts as midnight. So 2026-12-31 at 14:05:09 gives "2026-12-31
    // 14:05:09", which sorts after the bare "2026-12-31". The blank between them matches what
    // currentMoment() gives on SQLite.
    const QTime time = dateOrDateTime.is(Value::Type::DateTime) ? dateOrDateTime.dateTime().time() : QTime(0, 0);
    return date.toString(Qt::ISODate) + (time == QTime(0, 0) ? QString() : u' ' + time.toString(Qt::ISODate));
}

} // namespace vestar
