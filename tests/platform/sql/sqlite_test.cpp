/*
 * Runs real SQLite databases to check which files may be opened, which statements and writes are
 * refused, and how rows held in cursors are queried with SQL. The file tests use relative paths in
 * the current directory and expect none of their files there at the start.
 */
#include "platform/files/files.h"
#include "platform/sql/cursor_query.h"
#include "platform/sql/engines.h"
#include "support/test_support.h"

namespace vestar {
namespace {

TEST(Sqlite, AWrongPathNeverBecomesADatabase) {
    // 1,500 bytes, more than the 100 of a SQLite header, so the file is refused for its content
    // and not for its length.
    writeFile("pismo.sqlite", QByteArray("not a database ").repeated(100));

    for (const char* path : {"nema.sqlite", "", ":memory:", "pismo.sqlite"})
        EXPECT_THAT(errorOf([&] { openSqlite(path); }), Holds(path));
    // Neither the missing path nor :memory: left a file behind. The comparison is with the whole
    // directory, so a file from elsewhere would fail it too.
    EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{"pismo.sqlite"});
}

TEST(Sqlite, RefusesASecondStatementAndMissingValues) {
    const auto database = openSqliteInMemory();
    EXPECT_THROW(database->execute("SELECT 1; SELECT 2"), DatabaseError);
    // SQLite itself reads a placeholder without a value as NULL and would return a row.
    EXPECT_THROW(database->query({"SELECT ?, ?", {1}}), DatabaseError);
}

// The open file would take the writes and lose them when it is closed.
TEST(Sqlite, RefusesToWriteToAFileThatIsNoLongerAtItsPath) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"deleted", [] { QFile::remove("rad.sqlite"); }},
        {"moved", [] { QFile::rename("rad.sqlite", "drugdje.sqlite"); }},
    };
    for (const auto& [what, takeAway] : cases) {
        const auto database = openSqlite("rad.sqlite", OpenMode::CreateIfMissing);
        database->execute("CREATE TABLE t (a INTEGER)");
        {
            Transaction transaction(*database);
            database->execute("INSERT INTO t VALUES (1)");
            takeAway();
            EXPECT_THAT(errorOf([&] { transaction.commit(); }), Holds("rad.sqlite\" više nije na svom mjestu")) << what;
        }
        EXPECT_THAT(errorOf([&] { database->execute("INSERT INTO t VALUES (2)"); }), Holds("rad.sqlite")) << what;
        // Clears the moved file, so that each round starts with neither name taken; after the
        // deletion there is nothing to remove.
        QFile::remove("drugdje.sqlite");
    }
}

TEST(CursorQuery, GroupsAndJoinsTheVisibleRows) {
    Cursor items("ca__items", {{"tarbr", ColumnType::Text, 8}, {"masa", ColumnType::Number, 9, 3}});
    items.load({{"0101", 0.1_d}, {"2204", 7}, {"0101", 0.2_d}, {"9999", 1}});
    // Hides the 9999 row, which has a partner in rates and would otherwise form a third group.
    items.setFilter([](const Record& row) { return row.at("masa") != 1; });
    items.moveTo(1);
    Cursor rates("rates", {{"tarbr", ColumnType::Text, 8}, {"od", ColumnType::Date}});
    rates.load({{"0101", QDate(2026, 1, 1)}, {"2204", QDate()}, {"9999", QDate()}});

    const QueryResult result = queryCursors(
        {&items, &rates}, "SELECT i.tarbr, r.tarbr, SUM(masa) AS masa, MIN(od) AS od, COUNT(*) "
                          "FROM ca__items i JOIN rates r ON r.tarbr = i.tarbr GROUP BY i.tarbr ORDER BY 3 DESC");

    EXPECT_EQ(result.records().at(0).names(), QStringList({"tarbr", "tarbr_2", "masa", "od", "count"}));
    // The 0101 rows add up to exactly 0.3, which a sum of binary fractions would miss. The order
    // is by the sum, downwards, so 7 comes first.
    EXPECT_EQ(result.rows,
              QList<QList<Value>>({{"2204", "2204", 7, QDate(), 1}, {"0101", "0101", 0.3_d, QDate(2026, 1, 1), 2}}));
    // The query reads all visible rows, yet leaves the cursor where moveTo put it.
    EXPECT_EQ(items.position(), 1);
}

} // namespace
} // namespace vestar
