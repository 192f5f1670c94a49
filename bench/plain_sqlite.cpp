/*
 * Runs statements on an SQLite connection and turns a refusal into an Error with SQLite's own
 * message. prepare and step go through a statement row by row, while execute runs a whole text and
 * drops any rows. check reads the connection's latest error, so it has to come right after the
 * call it judges.
 */
#include "plain_sqlite.h"

#include "platform/diagnostics/error.h"

namespace vestar {
namespace {

int compareBytes(void*, int sizeA, const void* a, int sizeB, const void* b) {
    return std::string_view(static_cast<const char*>(a), size_t(sizeA))
        .compare({static_cast<const char*>(b), size_t(sizeB)});
}

} // namespace

PlainSqlite::PlainSqlite(const QString& path) {
    const SqliteFunctions& sqlite = sqliteFunctions();
    sqlite3* connection = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new, empty database.
    const int outcome =
        sqlite.sqlite3_open_v2(path.toUtf8(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // Kept before the check, because SQLite usually gives a handle even when opening fails: the
    // message is read from it, and it still has to be closed.
    m_connection.reset(connection);
    check(outcome == SQLITE_OK);
    for (const char* collation : {"croatian", "decimal"})
        sqlite.sqlite3_create_collation(connection, collation, SQLITE_UTF8, nullptr, compareBytes);
    execute("PRAGMA synchronous = FULL");
}

PlainSqlite::Statement PlainSqlite::prepare(const QString& text) {
    sqlite3_stmt* handle = nullptr;
    check(sqliteFunctions().sqlite3_prepare_v2(m_connection.get(), text.toUtf8(), -1, &handle, nullptr) == SQLITE_OK);
    return {handle, sqliteFunctions().sqlite3_finalize};
}

bool PlainSqlite::step(const Statement& statement) {
    const int outcome = sqliteFunctions().sqlite3_step(statement.get());
    check(outcome == SQLITE_ROW || outcome == SQLITE_DONE);
    return outcome == SQLITE_ROW;
}

void PlainSqlite::execute(const char* statements) {
    check(sqliteFunctions().sqlite3_exec(m_connection.get(), statements, nullptr, nullptr, nullptr) == SQLITE_OK);
}

void PlainSqlite::check(bool succeeded) {
    if (!succeeded)
        throw Error(QString::fromUtf8(sqliteFunctions().sqlite3_errmsg(m_connection.get())));
}

} // namespace vestar
