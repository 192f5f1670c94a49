#pragma once

#include "platform/sql/database.h"

struct sqlite3;
struct sqlite3_stmt;

namespace vestar::sqlite {

/// The connection's last error.
DatabaseError lastError(sqlite3* connection, const QString& statement);

/// Lets statements learn which columns they read. Call it once, before any is prepared.
void watchColumnReads(sqlite3* connection);

/// A prepared statement that can be run any number of times.
class Statement {
public:
    Statement(sqlite3* connection, const QString& text);

    /// The result's columns of a table that `schema` declares take its shapes.
    QueryResult run(const QList<Value>& values, const Schema& schema);

private:
    void prepare(const QString& text);
    QString withExactCalls(const QString& text);
    QString withExactBranches(const QString& text) const;
    /// A text or bytes are bound without a copy: `kept` holds them until the statement is reset.
    void bind(int place, const Value& value, QList<QByteArray>& kept);
    std::vector<ColumnSpec> resultColumns(const Schema& schema) const;

    sqlite3* m_connection;
    QString m_text;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> m_handle;
    /// Of the table columns that it reads, by name; nothing where two of one name differ.
    QHash<QString, std::optional<ColumnType>> m_typesRead;
    QHash<QString, ColumnType> m_aggregates; ///< of its MIN, MAX and SUM results, by name
};

} // namespace vestar::sqlite
