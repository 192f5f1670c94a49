/*
 * Checks SQL text on its way in and out: commands are split into tokens and clauses, rebuilt for a
 * dialect, and given values written as literals. The first two parts compare text alone, while the
 * literals are tried in queries on both engines.
 */
#include "data/adapter/sql_literal.h"
#include "data/adapter/sql_object.h"
#include "data/adapter/sql_tokenizer.h"
#include "data/model/documents.h"

namespace vestar::documents {
namespace {

TEST(SqlTokenizer, LeavesLiteralsAsTheyWereWritten) {
    // The literal contains brackets, doubled quotes, a line break and comment marks, and must pass
    // unchanged, while the real comments go. The bracketed [group] is a name and opens no clause.
    const SelectClauses clauses = splitSelect(
        tokenizeSql("select a.x, sum(b.y) /* from */ into z from a;where k = 'x (y), ''z'';\r\n-- from' -- order\n"
                    "and [group]=?p.q group by a.x order by a.x top 10"));
    EXPECT_EQ(sqlText(clauses.fields), "a.x, sum(b.y)");
    EXPECT_EQ(sqlText(clauses.from), "a");
    EXPECT_EQ(sqlText(clauses.where), "k = 'x (y), ''z'';\r\n-- from' and [group]=?p.q");
    EXPECT_EQ(sqlText(clauses.orderBy), "a.x");
    EXPECT_EQ(clauses.top, 10);
    EXPECT_EQ(splitAtCommas(tokenizeSql("f(a, b), 'c,d', e")).size(), 3);
    EXPECT_TRUE(tokenizeSql("a = 'open").last().unclosed);
}

TEST(SqlObject, RebuildsACommandClauseByClause) {
    // Clauses come out in their fixed order, so a HAVING written first follows GROUP BY. The
    // default ASC is dropped, and even literals are put in upper case.
    const std::pair<const char*, const char*> cases[] = {
        {"select  top 200\tuq_id, puq_id from invhead where code = 'zg 1,b' ORDER BY docdate desc, n asc;",
         "SELECT TOP 200 UQ_ID, PUQ_ID FROM INVHEAD WHERE CODE = 'ZG 1,B' ORDER BY DOCDATE DESC, N"},
        {"select * from m with (nolock) left outer join h x on left(x.a, 2) = m.a join p on p.a = m.a",
         "SELECT * FROM M WITH (NOLOCK) LEFT OUTER JOIN H AS X ON LEFT(X.A, 2) = M.A JOIN P ON P.A = M.A"},
        {"select distinct a from gdhead g, gditem as i, (select a, b from t) as q",
         "SELECT DISTINCT A FROM GDHEAD AS G, GDITEM AS I, (SELECT A, B FROM T) AS Q"},
        {"select a from t where id in (select top 1 p from i group by p order by p) having a > 1 group by a",
         "SELECT A FROM T WHERE ID IN (SELECT TOP 1 P FROM I GROUP BY P ORDER BY P) GROUP BY A HAVING A > 1"}};
    for (const auto& [command, rebuilt] : cases)
        EXPECT_EQ(SqlObject::parse(command).statement(Dialect::SqlServer).text(), rebuilt);

    SqlObject query = SqlObject::parse("select top 5 a, h.b, max(c, d) from t with (nolock) where a = 1 or a = 2");
    query.qualifyFields("t");
    // Each side gets brackets, since AND binds tighter than OR and b = 3 would otherwise limit
    // only a = 2.
    query.where.set("SRCH", "b = 3");
    EXPECT_EQ(query.statement(Dialect::Sqlite).text(),
              "SELECT t.A, H.B, MAX(C, D) FROM T WHERE (A = 1 OR A = 2) AND (b = 3) LIMIT 5");
    EXPECT_EQ(query.fieldTable("b"), "H");
}

struct SqlLiterals : DocumentTest {};
ON_BOTH_ENGINES(SqlLiterals);

TEST_P(SqlLiterals, FindTheValuesThatWereBound) {
    const Record rows[] = {{{head.naziv, "O'Neil \\ ? č"}, {head.mass, -12.5_d}, {head.docdate, QDate(2013, 7, 1)}},
                           {{head.docdate, QDate()}, {head.docislocked, true}}};
    for (const Record& row : rows)
        insertRow(db(), head, row);
    const auto countOf = [](const QString& column, const Value& value) {
        return select(head).where(Sql(column + " = " + sqlEncode(db().dialect(), value))).count(db());
    };
    for (const Record& row : rows) {
        // The empty date is found too, so its literal is not a null, which would equal nothing.
        for (const QString& column : row.names())
            EXPECT_EQ(countOf(column, row.at(column)), 1) << qPrintable(column);
    }
    EXPECT_EQ(countOf("naziv", Value()), 0);
    // The two signs go inside the quotes, and the quote in the value is doubled.
    EXPECT_EQ(sqlEncode(Dialect::SqlServer, "č'", "%", "%"), "N'%č''%'");
}

} // namespace
} // namespace vestar::documents
