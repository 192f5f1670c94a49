/*
 * Builds statements for SQL Server and compares their text with the exact SQL expected, without a
 * connection. Each case pairs the result of a select, insert, table, index or transaction builder
 * with its text, and one loop at the end compares them all. Only the text is compared, so the
 * values bound to the question marks go unchecked here.
 */
#include "platform/sql/ddl.h"
#include "platform/sql/select.h"
#include "support/test_support.h"

namespace vestar {
namespace {

// A declared table for the case that works on column objects: keyTerm takes them from here, and
// their names come out qualified, as "parts"."n". The other cases name their table and columns by
// plain text.
struct Parts : Table {
    Parts() : Table("parts") {}
    Text n{this, "n", 5};
    DateTime t{this, "t"};
} const parts;

// No SQL Server is at hand, so what it would be sent is checked as text.
TEST(SqlServer, StatementsAreInItsDialect) {
    constexpr Dialect server = Dialect::SqlServer;
    // The cases below pick columns by position, so columns[1] to columns[4] are n, m, x and l; a
    // column put in between shifts them.
    const std::vector<ColumnSpec> columns{{"uq_id", ColumnType::Integer}, {"n", ColumnType::Text, 5},
                                          {"m", ColumnType::Memo},        {"x", ColumnType::Number, 16, 3},
                                          {"l", ColumnType::Logical},     {"t", ColumnType::DateTime}};
    const Term n = Term::named("n");

    // A null value is written as NULL in the text and takes no placeholder, so the insert has one
    // question mark for two columns. The index lists n twice, by trimmed length and trimmed, yet
    // the column appears once in the statement.
    const std::pair<Sql, const char*> cases[] = {
        {Select("t").columns({n}).distinct().where(beginsWith(n, "a")).orderByDescending(n).limit(5).sql(server),
         R"(SELECT DISTINCT TOP 5 "n" AS "n" FROM "t" WHERE "n" LIKE ? ESCAPE '!' ORDER BY "n" DESC)"},
        {insertStatement(server, "t", {{"n", "a"}, {"m", {}}}, "uq_id"),
         R"(INSERT INTO "t" ("n", "m") OUTPUT INSERTED."uq_id" VALUES (?, NULL))"},
        {createTableStatement(server, "t", columns, true),
         R"(CREATE TABLE "t" ("uq_id" BIGINT IDENTITY(1,1) PRIMARY KEY, )"
         R"("n" NVARCHAR(5) COLLATE Croatian_100_CS_AS DEFAULT '', )"
         R"("m" NVARCHAR(MAX) COLLATE Croatian_100_CS_AS DEFAULT '', "x" NUMERIC(16,3) DEFAULT 0, )"
         R"("l" BIT DEFAULT 0, "t" DATETIME2(0) DEFAULT '1900-01-01'))"},
        {addColumnStatement(server, "t", columns[4]), R"(ALTER TABLE "t" ADD "l" BIT DEFAULT 0 WITH VALUES)"},
        // A column keeps its default and stays nullable, as it was made.
        {widenColumnStatement(server, "t", columns[1]),
         R"(ALTER TABLE "t" ALTER COLUMN "n" NVARCHAR(5) COLLATE Croatian_100_CS_AS NULL)"},
        {widenColumnStatement(server, "t", columns[2]),
         R"(ALTER TABLE "t" ALTER COLUMN "m" NVARCHAR(MAX) COLLATE Croatian_100_CS_AS NULL)"},
        {widenColumnStatement(server, "t", columns[3]), R"(ALTER TABLE "t" ALTER COLUMN "x" NUMERIC(16,3) NULL)"},
        // It holds no value worked out of a column in an index, and a query works it out.
        {createIndexStatement(
             server, "t", {"ix", {"t", "n", "n"}, false, {KeyForm::Year, KeyForm::TrimmedLength, KeyForm::Trimmed}}),
         R"(CREATE INDEX "ix" ON "t" ("t", "n"))"},
        {Select("parts")
             .columns({keyTerm(server, parts.n, KeyForm::TrimmedLength)})
             .where(equals(keyTerm(server, parts.t, KeyForm::Year), 2026))
             .sql(server),
         R"(SELECT LEN(LTRIM(RTRIM("parts"."n"))) AS "n" FROM "parts" WHERE YEAR("parts"."t") = ?)"},
        {transactionStatement(server, TransactionStep::Begin, 2), "SAVE TRANSACTION level_2"},
        {transactionStatement(server, TransactionStep::Commit, 2), ""},
        {transactionStatement(server, TransactionStep::Rollback, 2), "ROLLBACK TRANSACTION level_2"},
    };
    for (const auto& [statement, expected] : cases)
        EXPECT_EQ(statement.text(), expected);
}

} // namespace
} // namespace vestar
