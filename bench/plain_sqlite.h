#pragma once

#include "platform/sql/sqlite/sqlite_library.h"

#include <QString>

#include <memory>

namespace vestar {

/// A work area through SQLite's own interface and nothing else, as durable as the program's connection.
///
/// Its collations compare bytes. That is their order too for the keys, numbers and dates that the benchmark reads by
/// and stores, so the indexes stay sound.
class PlainSqlite {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    explicit PlainSqlite(const QString& path);

    // Each throws Error when SQLite refuses.

    Statement prepare(const QString& text);
    /// False after the last row.
    bool step(const Statement& statement);
    void execute(const char* statements);

    qint64 lastKey() const { return sqliteFunctions().sqlite3_last_insert_rowid(m_connection.get()); }

private:
    void check(bool succeeded);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection{nullptr, sqliteFunctions().sqlite3_close_v2};
};

} // namespace vestar
