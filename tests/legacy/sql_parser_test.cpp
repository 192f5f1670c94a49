/*
 * Checks that a SELECT statement is split into one text per clause and put together again.
 * setSelectInCommand fills the public clause members, a caller may change them, and
 * newSelectCommand joins whatever they hold at that moment. Words outside quotes become upper case
 * and are each followed by one blank, which the expected texts spell out exactly.
 */
#include "legacy/data/sql_parser.h"

#include <gtest/gtest.h>

namespace vestar {
namespace {

TEST(SqlParser, SplitsTheClausesAndJoinsThemInTheirOrder) {
    // Each row gives a statement, its six clauses and the joined result. A clause ends in a blank
    // and the next keyword brings its own, hence the two blanks in "NAZIV  FROM". The third
    // statement has HAVING before GROUP BY, and the join puts GROUP BY first.
    const struct {
        const char* statement;
        const char* select;
        const char* from;
        const char* where;
        const char* groupBy;
        const char* having;
        const char* orderBy;
        const char* joined;
    } cases[] = {
        {"select sifra,naziv from artikli", "SIFRA , NAZIV ", "ARTIKLI ", "", "", "", "",
         "SELECT SIFRA , NAZIV  FROM ARTIKLI "},
        {"SELECT a.sifra FROM artikli a\r\n\tWHERE a.tarifa IN (SELECT tarifa FROM tarife WHERE stopa > 5);",
         "A.SIFRA ", "ARTIKLI A ", "A.TARIFA IN ( SELECT TARIFA FROM TARIFE WHERE STOPA > 5 ) ", "", "", "",
         "SELECT A.SIFRA  FROM ARTIKLI A  WHERE A.TARIFA IN ( SELECT TARIFA FROM TARIFE WHERE STOPA > 5 ) "},
        {"select tarifa, count(*) from artikli having count(*) > 1 group by tarifa order by tarifa desc",
         "TARIFA , COUNT ( * ) ", "ARTIKLI ", "", "TARIFA ", "COUNT ( * ) > 1 ", "TARIFA DESC ",
         "SELECT TARIFA , COUNT ( * )  FROM ARTIKLI  GROUP BY TARIFA  HAVING COUNT ( * ) > 1  ORDER BY TARIFA DESC "},
        // A quoted text is one word, kept as typed: its case, blanks, commas, brackets, ";" and keywords.
        {"select naziv from partneri where naziv = 'Kava  (from, Zagreb); d.o.o.' or grad = \"o'Neil\"", "NAZIV ",
         "PARTNERI ", "NAZIV = 'Kava  (from, Zagreb); d.o.o.' OR GRAD = \"o'Neil\" ", "", "", "",
         "SELECT NAZIV  FROM PARTNERI  WHERE NAZIV = 'Kava  (from, Zagreb); d.o.o.' OR GRAD = \"o'Neil\" "},
        {"select * from partneri where naziv='Mlin ''Order by'' d.d.'", "* ", "PARTNERI ",
         "NAZIV='Mlin ''Order by'' d.d.' ", "", "", "",
         "SELECT *  FROM PARTNERI  WHERE NAZIV='Mlin ''Order by'' d.d.' "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.statement);
        // A new parser for each statement, so no clause can be left over from the one before.
        SqlParser parser;
        parser.setSelectInCommand(c.statement);
        EXPECT_EQ(parser.cselect, c.select);
        EXPECT_EQ(parser.cfrom, c.from);
        EXPECT_EQ(parser.cwhere, c.where);
        EXPECT_EQ(parser.cgroupby, c.groupBy);
        EXPECT_EQ(parser.chaving, c.having);
        EXPECT_EQ(parser.corderby, c.orderBy);
        EXPECT_EQ(parser.cinto, "");
        EXPECT_EQ(parser.newSelectCommand(), c.joined);
    }
}

TEST(SqlParser, LetsACallerChangeOneClause) {
    SqlParser parser;
    parser.setSelectInCommand("select sifra from artikli into cursor pregled");
    EXPECT_EQ(parser.cinto, "CURSOR PREGLED ");
    // The new condition lands between FROM and INTO although the original statement had no WHERE.
    parser.cwhere = "STOPA > 0 ";
    EXPECT_EQ(parser.newSelectCommand(), "SELECT SIFRA  FROM ARTIKLI  WHERE STOPA > 0  INTO CURSOR PREGLED ");

    // Without a text it splits the kept statement again; with neither nothing happens.
    parser.selectParser();
    // Splitting again starts from the statement as it was set, so the condition assigned by hand
    // is lost.
    EXPECT_EQ(parser.cwhere, "");
    SqlParser empty;
    // A marker value: it would be gone if a parser without a statement cleared its clauses.
    empty.cfrom = "X ";
    empty.selectParser();
    EXPECT_EQ(empty.cfrom, "X ");
}

} // namespace
} // namespace vestar
