/*
 * Opens tables of a second database file as cursors of a session, and checks that an alias with
 * unsaved edits lives until its opens and closes balance.
 */
#include "data/database/local_database.h"
#include "platform/sql/engines.h"
#include "support/test_support.h"

namespace vestar {
namespace {

TEST(LocalDatabases, AliasKeepsItsChangesUntilItsLastClose) {
    openDatabase("other.sqlite", OpenMode::CreateIfMissing)->execute("CREATE TABLE notes AS SELECT 'a' AS note");
    DataSession session;
    LocalDatabase other("other.sqlite", session);
    ASSERT_TRUE(other.openAlias("notes", "n"));
    session["n"].set("note", "b");
    // "N" and "n" are one alias, so this is its second open and the close leaves one.
    EXPECT_TRUE(other.openAlias("notes", "N") && other.closeAlias("n"));
    EXPECT_TRUE(session["n"].hasPendingChanges());
    EXPECT_TRUE(other.closeAlias("n"));
    EXPECT_FALSE(other.closeAlias("n"));
    expectLoggedError("missing");
    EXPECT_FALSE(other.openAlias("missing", "m"));
}

} // namespace
} // namespace vestar
