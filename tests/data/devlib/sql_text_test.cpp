/*
 * Rewrites statements from the local notation into the dialect of each engine, strips database
 * prefixes and reads items out of connection strings. The work is done on text alone, so no
 * database is needed.
 */
#include "data/devlib/sql_text.h"
#include "platform/files/files.h"
#include "support/test_support.h"

namespace vestar {
namespace {

TEST(SqlText, IsRewrittenForEachDialectButNeverInsideALiteral) {
    // Holds the very things that are rewritten elsewhere, a line end, ||, nvl, TOP and a prefix,
    // so any change inside quotes would show.
    const QString literal = "'a;\n|| nvl( TOP 1 imenik!x'";
    const QString statement = "select top 2 nvl (a, " + literal + ") || Substr(b,1,2) ;\r\n\tfrom t where c == .T. " +
                              "and d in (select TOP 1 d from u where e > {^2013-7-1} or e = {^0-0-0});";

    EXPECT_EQ(removeChr13(statement, Dialect::SqlServer),
              "select top 2 ISNULL (a, " + literal + ") + SUBSTRING(b,1,2) from t where c = 1 " +
                  "and d in (select TOP 1 d from u where e > '2013-07-01' or e = '1900-01-01')");
    // TOP becomes a LIMIT at the end of its own select: 1 before the closing bracket of the
    // subquery, 2 at the end of the whole.
    EXPECT_EQ(removeChr13(statement, Dialect::Sqlite),
              "select COALESCE (a, " + literal + ") || Substr(b,1,2) from t where c = 1 " +
                  "and d in (select d from u where e > '2013-07-01' or e = '1900-01-01' LIMIT 1) LIMIT 2");
}

TEST(SqlText, LosesDatabasePrefixesAndIsLoggedWhileTheLogIsOn) {
    // In "kpi!=1" the mark belongs to the comparison and must stay.
    EXPECT_EQ(removeBskDatabase("from odo!a,(odo!b) where kpi!=1"), "from a,(odo!b) where kpi!=1");
    sqlLog();
    removeBskDatabase("select 'kpi!' from IMENIK!partneri");
    sqlLog();
    removeBskDatabase("select 2");

    EXPECT_EQ(readFile("SqlLog.txt"), "select 'kpi!' from partneri\r;");
    EXPECT_THAT(script().notices, testing::ElementsAre(Holds("status ON"), "SQLlog ima status OFF"));
}

TEST(SqlText, ReadsConnectionItemsAndQualifiesLists) {
    // The name matches whatever its case and the first match wins; the value ends at a second
    // equals sign.
    EXPECT_EQ(getConnStringParam("Driver={SQL Server};;Server=A; driver = X=Y", "DRIVER"), "X");
    EXPECT_EQ(getConnStringParam("Server=A", "PORT"), "");
    EXPECT_EQ(valueToStr("a,b", "?", "T"), "?T.a,?T.b");
}

} // namespace
} // namespace vestar
