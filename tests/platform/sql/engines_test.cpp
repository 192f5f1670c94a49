/*
 * Runs the SQL layer against SQLite and a PostgreSQL server through the same tests, so that
 * statements, types, ordering, transactions and schema upgrades behave alike on both. The fixture
 * opens a database with its tables for each test; tests that need a second point of view open an
 * observer on the same area. Many server tests break a connection on purpose and then look at
 * three things: what was told, what the observer finds stored, and whether the transaction depth
 * is back at 0. For a lost commit, the mark stored with it decides whether the step stood. The
 * last tests check connection texts and need no server.
 */
#include "platform/settings/settings.h"
#include "platform/sql/ddl.h"
#include "platform/sql/engines.h"
#include "platform/sql/odbc/connection_text.h"
#include "platform/sql/select.h"
#include "support/answer_loss.h"
#include "support/both_engines.h"
#include "support/server_ends.h"
#include "support/silent_server.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTemporaryFile>

#include <thread>

namespace vestar {
namespace {

using testing::ElementsAre;

// One column of each kind, so that a single row can carry every type through the engine. The
// number has 20 digits, more than a double holds, and the column named order is an SQL keyword,
// which works only if names are quoted.
struct Goods : Table {
    Goods() : Table("goods") {}
    Text naziv{this, "naziv", 30, {.indexed = true}};
    Memo opis{this, "opis"};
    Number iznos{this, "iznos", 20, 3};
    Integer order{this, "order"};
    Logical aktivan{this, "aktivan"};
    Date datum{this, "datum"};
    DateTime vrijeme{this, "vrijeme"};
    Blob slika{this, "slika"};
} const goods;

struct Parts : Table {
    Parts() : Table("parts") {}
    Text sifra{this, "sifra", 5, {.uniqueIndex = true}};
} const parts;

/// Whose keys say in words of their own that another row holds them.
struct Seats : Table {
    // The first two keys have words of their own and the one on ulaznica has none, so that both
    // ways of telling a refusal can be compared. The guest's key is over the trimmed text, so "
    // Ana" and "Ana" count as the same guest.
    Seats() : Table("seats") {
        addIndex({{&red, &mjesto}, true, "To mjesto u tom redu već je zauzeto."});
        addIndex({{{&gost, KeyForm::Trimmed}}, true, "Taj gost već ima mjesto."});
    }
    Text red{this, "red", 2};
    Text mjesto{this, "mjesto", 3};
    Text gost{this, "gost", 20};
    Text ulaznica{this, "ulaznica", 8, {.uniqueIndex = true}};
} const seats;

QStringList descriptions(const std::vector<SchemaChange>& changes) {
    QStringList said;
    for (const SchemaChange& change : changes)
        said << change.description();
    return said;
}

struct Engines : BothEngines {
    // commitmarks is opened with the tables because a writing transaction stores its mark there in
    // the same commit.
    void prepare() override { database = open({&goods, &parts, &commitmarks}); }

    // Inserts one row for each value and sets just this column, so the rest of the row takes its
    // blank values. On a fresh table the rows get the keys 1, 2, 3 in this order.
    void add(const DeclaredColumn& column, const QList<Value>& values) {
        for (const Value& value : values)
            insertRow(*database, goods, {{column.name, value}});
    }

    QList<Value> firstColumn(const Sql& statement) {
        QList<Value> values;
        for (const QList<Value>& row : database->query(statement).rows)
            values.append(row[0]);
        return values;
    }

    QList<Value> names(const Sql& condition = {}) {
        return firstColumn(
            select(goods).columns({goods.naziv}).where(condition).orderBy(goods.naziv).sql(database->dialect()));
    }

    std::unique_ptr<Database> database;
};
ON_BOTH_ENGINES(Engines);

TEST_P(Engines, EveryTypeComesBackAsItWasStored) {
    // Values that a careless binding would damage: quotes, a question mark and a comment sign in a
    // text, a number beyond the precision of a double, 2^53 + 1 as a whole number, and bytes that
    // include zero.
    const Record full{{goods.naziv, "Čačak 'đž' ?; --"},
                      {goods.opis, QString("šuma\r\nred\n\\ € ").repeated(9000) + "kraj"},
                      {goods.iznos, -12345678901234567.891_d},
                      {goods.order, 9'007'199'254'740'993},
                      {goods.aktivan, true},
                      {goods.datum, QDate(2026, 2, 28)},
                      {goods.vrijeme, QDateTime({2026, 12, 31}, {23, 59, 58})},
                      {goods.slika, QByteArray("\0\xff\n\\", 4).repeated(20'000)}};
    // The key columns are taken out of the expected records, because insertRow() is given none
    // here and their values are not known beforehand; of the cguid only the length is checked.
    Record blank = goods.blankRow(), nulls;
    for (const char* key : {"uq_id", "cguid", "puq_id", "pcguid"})
        blank.remove(key);
    for (const QString& name : blank.names())
        nulls.set(name, {});

    // A column that is not mentioned gets its blank value, while one that is set to null stays
    // null: the third case writes nothing and expects the blank record, the fourth writes nulls
    // and expects nulls.
    const std::pair<Record, Record> cases[] = {{full, full}, {blank, blank}, {{}, blank}, {nulls, nulls}};
    for (const auto& [written, expected] : cases) {
        const qint64 key = insertRow(*database, goods, written);
        const QueryResult read = database->query({"SELECT * FROM goods WHERE uq_id = ?", {key}});
        EXPECT_TRUE(read.columns == goods.columnSpecs());
        const Record row = read.records().at(0);
        EXPECT_EQ(row[goods.cguid].size(), 32);
        for (const QString& name : expected.names()) {
            EXPECT_TRUE(row.at(name) == expected.at(name)) << qPrintable(name) << " of row " << key;
            // What was read must also find its row again as a condition. Null is the exception,
            // since a comparison with null matches no row.
            EXPECT_EQ(
                select(goods).where(equals(goods.uq_id, key) && matches({{name, row.at(name)}})).exists(*database),
                !row.at(name).isNull())
                << qPrintable(name) << " of row " << key;
        }
    }
}

TEST_P(Engines, DecimalsAreExactInHandWrittenSql) {
    // The last two numbers differ only in the third decimal. As doubles they would be the same
    // number, and both their order and the comparisons below would fail.
    add(goods.iznos, {10, 0.1_d, -2, 9.5_d, 0.2_d, 12345678901234567.892_d, 12345678901234567.891_d});

    EXPECT_THAT(firstColumn("SELECT iznos FROM goods ORDER BY iznos"),
                ElementsAre(-2, 0.1_d, 0.2_d, 9.5_d, 10, 12345678901234567.891_d, 12345678901234567.892_d));
    // The sum of 0.1 and 0.2 must be exactly 0.3, and 0.1 * 10.05 = 1.005 must round to 1.01,
    // which binary fractions would miss. The variants in small letters or with line breaks guard
    // against a statement being recognised only in one spelling, and the quoted 'MAX(iznos)' must
    // stay a text. A sum over no rows is null, not 0.
    const std::pair<Sql, Value> cases[] = {
        {"SELECT SUM(iznos) FROM goods WHERE iznos BETWEEN 0 AND 1", 0.3_d},
        {"SELECT SUM(iznos) AS total FROM goods", 24691357802469153.583_d},
        {"SELECT COUNT(*) FROM goods WHERE iznos > 9", 4},
        {"SELECT COUNT(*) FROM goods WHERE iznos = 0.10", 1},
        {{"SELECT COUNT(*) FROM goods WHERE iznos > ?", {12345678901234567.891_d}}, 1},
        {{"SELECT COUNT(*) FROM goods WHERE iznos < 1 HAVING SUM(iznos) = ?", {-1.7_d}}, 3},
        {"SELECT COUNT(*) FROM goods WHERE COALESCE(iznos, 0) < 1", 3},
        {"SELECT MAX(g.iznos) AS najvise FROM goods g WHERE iznos < 11 HAVING MIN(iznos) < 0", 10},
        {"SELECT COUNT(*) FROM goods g WHERE CASE WHEN aktivan = 0 THEN g.iznos ELSE 0 END < 1", 3},
        {"SELECT 'MAX(iznos)' FROM goods WHERE iznos = 10", "MAX(iznos)"},
        {"SELECT MAX(iznos) FROM goods", 12345678901234567.892_d},
        {"select max (iznos) from goods", 12345678901234567.892_d},
        {"SELECT SUM(\n  iznos) FROM goods WHERE iznos BETWEEN 0 AND 1", 0.3_d},
        {"SELECT COUNT(*) FROM goods g WHERE CASE WHEN aktivan = 0\nthen g.iznos ELSE 0 END < 1", 3},
        {"SELECT SUM(iznos * 3) FROM goods WHERE iznos BETWEEN 0 AND 1", 0.9_d},
        {"SELECT iznos / 4 FROM goods WHERE iznos = 10", 2.5_d},
        {"SELECT ROUND(iznos * 10.05, 2) FROM goods WHERE iznos = 0.1", 1.01_d},
        {"SELECT SUM(iznos) FROM goods WHERE iznos = 77", {}},
    };
    for (const auto& [statement, expected] : cases)
        EXPECT_EQ(database->value(statement), expected) << qPrintable(statement.text());
}

TEST_P(Engines, TextsFollowTheCroatianAlphabet) {
    add(goods.naziv, {"Žaba", "čaj", "Zora", "ćup", "Dom", "đak", "cvijet", "Šuma", "sol", "Ema"});

    // Č and ć follow c, đ follows d, š follows s and ž follows z. Capital and small letters sort
    // together, so "Dom" comes before "đak", where an order by character codes would put all
    // capitals first.
    const auto alphabet = ElementsAre("cvijet", "čaj", "ćup", "Dom", "đak", "Ema", "sol", "Šuma", "Zora", "Žaba");
    EXPECT_THAT(names(), alphabet);
    EXPECT_THAT(firstColumn("SELECT naziv FROM goods ORDER BY UPPER(naziv)"), alphabet);
    EXPECT_THAT(names(between(goods.naziv, "č", "d")), ElementsAre("čaj", "ćup"));
    // Letters are not reduced to their plain form: "ćup" in capitals is "ĆUP", so "CUP" does not
    // find it.
    EXPECT_THAT(names(isIn(upper(goods.naziv), {"ĐAK", "ČAJ", "CUP"})), ElementsAre("čaj", "đak"));
    // Sorting mixes the cases but conditions do not: "Žaba" does not begin with a small ž, and
    // "Dom" is not "dom".
    EXPECT_THAT(names(beginsWith(goods.naziv, "ž") || equals(goods.naziv, "dom")), ElementsAre());
}

// Such as the service's ids: small letters among digits, and one capital.
TEST_P(Engines, KeysOfSmallLettersAndDigitsFollowTheAlphabetToo) {
    add(goods.naziv, {"b2", "Ac", "a9", "ab", "a10", "ba", "abc"});

    // Digits come before letters and are compared one by one, not as numbers, so "a10" stands
    // before "a9". "Ac" follows "abc" because the second letter decides before the case does.
    EXPECT_THAT(names(), ElementsAre("a10", "a9", "ab", "abc", "Ac", "b2", "ba"));
}

TEST_P(Engines, ConditionsTakeWhatIsTypedLiterally) {
    add(goods.naziv, {"100%", "1000", "a_b", "axb", "a!b", "[x]", "O'Neil", "c:\\d"});

    // Percent signs, underscores, brackets, backslashes and quotes are ordinary characters here:
    // "a_" must find "a_b" but not "axb". Trailing blanks are ignored when comparing. An empty
    // condition drops out of a combination, so noRows() || Sql() finds nothing instead of
    // everything, and the last case shows that an OR keeps its parentheses inside an AND.
    const std::pair<Sql, QList<Value>> cases[] = {
        {contains(goods.naziv, "0%"), {"100%"}},
        {beginsWith(goods.naziv, "a_"), {"a_b"}},
        {endsWith(goods.naziv, "!b"), {"a!b"}},
        {contains(goods.naziv, "[x"), {"[x]"}},
        {contains(goods.naziv, "\\"), {"c:\\d"}},
        {equals(goods.naziv, "O'Neil  "), {"O'Neil"}},
        {equals(goods.naziv, "' OR ''='"), {}},
        {equals(goods.naziv, Value()) || isIn(goods.naziv, {}), {}},
        {(noRows() && equals(goods.naziv, "1000")) || noRows() || equals(goods.naziv, "axb"), {"axb"}},
        {noRows() || Sql(), {}},
        {(equals(goods.naziv, "axb") || equals(goods.naziv, "1000")) && !beginsWith(goods.naziv, "a") && Sql(),
         {"1000"}},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(names(condition), expected) << qPrintable(condition.text());
    // Names and operators go into the statement as text and cannot be bound as values, so anything
    // that is not a plain name or a known operator has to throw.
    EXPECT_THROW(Term::named("naziv\" OR \"1"), Error);
    EXPECT_THROW(compares(goods.naziv, "= '' OR naziv =", "x"), Error);
}

TEST_P(Engines, DatesCompareWithDateTimes) {
    const QDate day(2026, 3, 9);
    // A midnight, a morning, a blank and a null. The day compares as its midnight: the first row
    // equals it, the second is greater, and the other two count as blank.
    add(goods.vrijeme, {day.startOfDay(), QDateTime(day, {8, 0}), QDateTime(), Value()});

    EXPECT_EQ(select(goods).where(equals(goods.vrijeme, day)).count(*database), 1);
    EXPECT_EQ(select(goods).where(greaterThan(goods.vrijeme, day)).count(*database), 1);
    EXPECT_EQ(select(goods).where(isBlank(goods.vrijeme)).count(*database), 2);
    EXPECT_EQ(database->value("SELECT MAX(vrijeme) AS zadnje FROM goods"), QDateTime(day, {8, 0}));
    // Ascending order brings a null first on both engines, although PostgreSQL by itself puts
    // nulls last.
    EXPECT_TRUE(select(goods).columns({goods.vrijeme}).orderBy(goods.vrijeme).value(*database).isNull());
}

TEST_P(Engines, BuilderJoinsGroupsAndLimits) {
    // The column stores three decimals, so 1.0005 is kept as 1.001, and the group's sum becomes
    // 1.001 + 2 = 3.001.
    const qint64 vino = insertRow(*database, goods, {{goods.naziv, "vino"}, {goods.iznos, 1.0005_d}});
    insertRow(*database, goods, {{goods.naziv, "vino"}, {goods.iznos, 2}});
    insertRow(*database, goods, {{goods.naziv, "med"}, {goods.iznos, 10}});
    insertRow(*database, parts, {{parts.puq_id, vino}, {parts.sifra, "boca-duga"}});

    const auto totals = select(goods)
                            .columns({goods.naziv, sumOf(goods.iznos), countAs("broj")})
                            .groupBy({goods.naziv})
                            .orderBy(sumOf(goods.iznos));
    EXPECT_THAT(totals.rows(*database), ElementsAre(Record{{"naziv", "vino"}, {"iznos", 3.001_d}, {"broj", 2}},
                                                    Record{{"naziv", "med"}, {"iznos", 10}, {"broj", 1}}));
    // The count is that of the rows the query gives, here the two groups, not that of the three
    // goods.
    EXPECT_EQ(totals.count(*database), 2);

    const Cursor joined = select(goods)
                              .columnsOf(goods)
                              .columnsOf(parts)
                              .leftJoin(parts, equals(parts.puq_id, goods.uq_id))
                              .orderByDescending(parts.sifra)
                              .limit(2)
                              .cursor(*database);
    EXPECT_EQ(joined.alias(), "ca__goods");
    EXPECT_EQ(joined.count(), 2);
    // The text was cut to the five characters of its column when it was stored. Only the first
    // wine has a part, so descending order by sifra must bring it to the top, before the goods
    // that the left join leaves without one.
    EXPECT_EQ(joined[parts.sifra], "boca-");
    EXPECT_EQ(joined[goods.uq_id], vino);
}

TEST_P(Engines, WritesCountRowsAndKeysAreNeverReused) {
    add(goods.naziv, {"a", "a", "b"});

    EXPECT_EQ(updateRows(*database, goods, {{goods.naziv, "a"}}, equals(goods.naziv, "a")), 2);
    EXPECT_EQ(updateRows(*database, goods, {{goods.naziv, "c"}}, equals(goods.naziv, "x")), 0);
    // An empty condition would delete the whole table, so it is refused.
    EXPECT_THROW(deleteRows(*database, goods, matches({})), Error);
    EXPECT_THROW(insertRow(*database, goods, {{"nazv", "a"}}), Error);
    // SQLite may read an unknown name in double quotes as a text and answer without an error; here
    // it must fail as it does on a server.
    EXPECT_THROW(database->query("SELECT \"nazv\" FROM goods"), DatabaseError);
    // The highest key is the telling one: an engine that takes the largest key plus one would give
    // 3 again, where 4 is wanted.
    EXPECT_EQ(deleteRows(*database, goods, equals(goods.uq_id, 3)), 1);
    EXPECT_EQ(insertRow(*database, goods, {}), 4);
}

TEST_P(Engines, TransactionsNestAndSurviveARefusedStatement) {
    const auto observer = open();
    Transaction outer(*database);
    add(goods.naziv, {"kept"});
    {
        // The inner transaction commits, yet its row goes too, because the one around it ends
        // without a commit. Transactions are undone in the reverse order of their declaration, so
        // the order of these two lines matters.
        Transaction undone(*database);
        Transaction inner(*database);
        add(goods.naziv, {"undone"});
        inner.commit();
    }
    insertRow(*database, parts, {{parts.sifra, "x"}});
    // On PostgreSQL a failed statement spoils its whole transaction unless it is rolled back to a
    // savepoint. The outer one must stay usable here, and its commit must still store "kept".
    EXPECT_THROW(insertRow(*database, parts, {{parts.sifra, "x"}}), DatabaseError);
    // The observer has its own connection, so it sees nothing until the outermost commit.
    EXPECT_EQ(select(goods).count(*observer), 0);
    outer.commit();

    EXPECT_THAT(names(), ElementsAre("kept"));
    EXPECT_EQ(select(goods).count(*observer), 1);
    EXPECT_EQ(database->transactionDepth(), 0);
}

TEST_P(Engines, NothingIsStoredOnceATransactionIsLost) {
    // On the server the session ends itself. SQLite has no connection to lose, so the transaction
    // is rolled back behind the back of its object, which has the same effect: the object believes
    // in a transaction that the engine no longer has.
    const auto loseConnection = [&] {
        if (onServer())
            EXPECT_THROW(database->query("SELECT pg_terminate_backend(pg_backend_pid())"), DatabaseError);
        else if (database->transactionDepth() > 0)
            database->execute("ROLLBACK");
    };
    {
        Transaction transaction(*database);
        add(goods.naziv, {"before"});
        loseConnection();
        // Were this insert let through, it would be stored on its own, outside any transaction,
        // although the step it belongs to has failed.
        EXPECT_THROW(add(goods.naziv, {"after"}), DatabaseError);
        EXPECT_THROW(transaction.commit(), DatabaseError);
    }
    // The lost transaction is over by now, so this write stands alone on a working connection. The
    // reading after the second loss must then find it, and only it.
    add(goods.naziv, {"next"});
    loseConnection();
    EXPECT_THAT(names(), ElementsAre("next"));
}

// Whatever failed, and however the step took it, the next statements go on: each with values, for the driver prepares
// those, and many, for a statement may reuse what an earlier one left behind.
TEST_P(Engines, AFailureIsItsStepsAloneAndTheConnectionServesEveryNextStatement) {
    const auto duplicate = [&] { insertRow(*database, parts, {{parts.sifra, "x"}}); };
    // The returned object keeps the server failing for as long as it lives, so each case holds it
    // in a local variable; the failures stop when the case returns.
    const auto endedAtCommit = [&](int times) {
        return std::make_unique<ServerEnds>(
            *database, "goods", Ending{.operation = "INSERT", .times = times, .sqlState = "40001", .atCommit = true});
    };
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a statement that fails and is caught", [&] { EXPECT_THROW(duplicate(), DatabaseError); }},
        {"a failed statement rolled back",
         [&] {
             Transaction transaction(*database);
             add(goods.naziv, {"undone"});
             EXPECT_THROW(duplicate(), DatabaseError);
         }},
        {"a commit that fails once",
         [&] {
             const auto ends = endedAtCommit(1);
             Transaction transaction(*database);
             add(goods.naziv, {"undone"});
             EXPECT_THROW(transaction.commit(), DatabaseError);
         }},
        {"a step done again whose commit fails at every try",
         [&] {
             const auto ends = endedAtCommit(stepAttempts);
             const QString told = errorOf([&] { inTransaction(*database, [&] { add(goods.naziv, {"undone"}); }); });
             EXPECT_THAT(told, Holds("Ponovite ga.")) << told.toStdString();
         }},
    };
    insertRow(*database, parts, {{parts.sifra, "x"}});
    for (const auto& [name, fail] : cases) {
        SCOPED_TRACE(name);
        // The name decides whether a case runs: those with "commit" in it are left out on SQLite.
        // Renaming a case can therefore change where it runs.
        const bool needsServer = QString(name).contains("commit");
        if (needsServer && !onServer())
            continue;
        fail();
        EXPECT_EQ(database->transactionDepth(), 0);
        // A single statement could succeed by luck. A hundred rounds of an insert and a bound
        // query also go through statements that the driver prepared before the failure and might
        // use again.
        for (int i = 0; i < 100; ++i) {
            const QString name = QString("n%1").arg(i);
            ASSERT_NO_THROW(add(goods.naziv, {name})) << i;
            ASSERT_NO_THROW(EXPECT_EQ(select(goods).where(equals(goods.naziv, name)).count(*database), 1)) << i;
        }
        EXPECT_EQ(select(goods).where(equals(goods.naziv, "undone")).count(*database), 0);
        database->execute("DELETE FROM goods");
    }
}

// As a server that is restarted at night, with the workstation left open: what could not have changed anything yet
// goes on a new connection, and a step that had sent something is refused in words, with nothing of it stored.
TEST_P(Engines, AConnectionThatTheServerClosedIsTakenAnew) {
    if (!onServer())
        GTEST_SKIP() << "only a server closes a connection";
    const auto observer = open();
    // The observer ends the other connection from outside, so the database learns of it only with
    // its next statement, as it would after a restart of the server.
    const auto closeConnection = [&] { vestar::closeConnection(*database, *observer); };
    const auto stored = [&] {
        QStringList kept;
        for (const Record& row : select(goods).orderBy(goods.naziv).rows(*observer))
            kept << row[goods.naziv];
        return kept;
    };
    // Each case names what is told, where an empty text means that the step must succeed, and what
    // the observer must then find stored. The cases differ in one question: could the server
    // already have carried something out when the connection went?
    const struct {
        const char* name;
        std::function<void()> step;
        const char* told; ///< empty where nothing is to be told
        QStringList stored;
    } cases[] = {
        {"a read", [&] { EXPECT_THAT(names(), ElementsAre("a")); }, "", {"a"}},
        {"the begin of a step", [&] { inTransaction(*database, [&] { add(goods.naziv, {"b"}); }); }, "", {"a", "b"}},
        {"the begin of a nested step",
         [&] {
             Transaction outer(*database);
             inTransaction(*database, [&] { add(goods.naziv, {"b"}); });
             outer.commit();
         },
         "",
         {"a", "b"}},
        {"a step that has written",
         [&] {
             Transaction transaction(*database);
             add(goods.naziv, {"b"});
             closeConnection();
             add(goods.naziv, {"c"});
         },
         "Veza s bazom podataka prekinuta je usred posla, pa od njega ništa nije snimljeno. Ponovite ga.",
         {"a"}},
        // Done again where it is asked, as the store of what a service answered is, and otherwise told.
        {"a step that has written, done again where the server did not take it",
         [&] {
             // The connection is closed only on the first try: exchange() returns the old value,
             // false, and leaves true behind, so the second try writes both rows undisturbed.
             bool closed = false;
             inTransaction(
                 *database,
                 [&] {
                     add(goods.naziv, {"b"});
                     if (!std::exchange(closed, true))
                         closeConnection();
                     add(goods.naziv, {"c"});
                 },
                 DoneAgain::WhereNotTaken);
         },
         "",
         {"a", "b", "c"}},
        {"a step that has written, run by inTransaction()",
         [&] {
             // The same step as the one before, but without the choice to do it again:
             // inTransaction() alone does not repeat a step that had written when its connection
             // went.
             bool closed = false;
             inTransaction(*database, [&] {
                 add(goods.naziv, {"b"});
                 if (!std::exchange(closed, true))
                     closeConnection();
                 add(goods.naziv, {"c"});
             });
         },
         "prekinuta je usred posla, pa od njega ništa nije snimljeno",
         {"a"}},
        // The commit may have gone through before the connection did: its mark, looked for, is not there.
        {"a step's commit",
         [&] {
             Transaction transaction(*database);
             add(goods.naziv, {"b"});
             closeConnection();
             transaction.commit();
         },
         "pokazala je da podaci nisu snimljeni",
         {"a"}},
        {"a step's commit that wrote nothing",
         [&] {
             Transaction transaction(*database);
             // With nothing written there is nothing that could have been lost, so the commit may
             // succeed although its connection is gone.
             EXPECT_THAT(names(), ElementsAre("a"));
             closeConnection();
             transaction.commit();
         },
         "",
         {"a"}},
        {"a write outside a transaction",
         [&] { add(goods.naziv, {"b"}); },
         "provjerite jesu li podaci ipak snimljeni",
         {"a"}},
    };
    add(goods.naziv, {"a"});
    for (const auto& [name, step, told, kept] : cases) {
        SCOPED_TRACE(name);
        closeConnection();
        // A read, or the begin of a step, silently takes a new connection. A write outside a
        // transaction cannot: the server may have stored it before the connection went, so the
        // operator is asked to look.
        if (QString(told).isEmpty())
            EXPECT_NO_THROW(step());
        else
            EXPECT_THAT(errorOf(step), Holds(told));
        EXPECT_EQ(database->transactionDepth(), 0);
        EXPECT_EQ(stored(), kept);
        // Leaves the one row that all cases start from.
        database->execute("DELETE FROM goods WHERE naziv <> 'a'");
    }
}

// The server stores a step's commit and its connection ends before the answer comes: on a new connection the step
// looks for the mark that only its commit stores, and goes on from what it finds.
TEST_P(Engines, AStepWhoseCommitsAnswerWasLostIsFoundByItsMark) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    const auto observer = open();
    // The workstation gets a login of its own, so that it alone can be shut out with refuse()
    // while the observer and the fixture's database go on working.
    OwnLogin login(*observer, location());
    const auto workstation = openOdbc(login.location());
    const auto stored = [&] {
        QStringList kept;
        for (const Record& row : select(goods).orderBy(goods.naziv).rows(*observer))
            kept << row[goods.naziv];
        return kept;
    };
    const auto addB = [&] {
        Transaction transaction(*workstation);
        insertRow(*workstation, goods, {{goods.naziv, "b"}});
        transaction.commit();
    };
    add(goods.naziv, {"a"});

    {
        SCOPED_TRACE("stored");
        AnswerLoss loss(*workstation, location());
        // The commit's answer is lost, but the mark is found on a new connection, so the step
        // simply counts as done and is not repeated; a repeat would leave "b" twice.
        EXPECT_NO_THROW(addB());
        EXPECT_TRUE(loss.happened());
        EXPECT_EQ(workstation->transactionDepth(), 0);
        EXPECT_EQ(stored(), QStringList({"a", "b"}));
        EXPECT_THAT(names(), ElementsAre("a", "b"));
    }
    database->execute("DELETE FROM goods WHERE naziv <> 'a'");
    {
        SCOPED_TRACE("stored while the server is still gone");
        AnswerLoss loss(*workstation, location());
        // From here on a new connection is refused, so the mark cannot be looked for right after
        // the loss. The outcome must then be told as unknown, neither as stored nor as failed.
        login.refuse();
        expectLoggedError("server closed the connection unexpectedly");
        QString mark;
        try {
            addB();
            ADD_FAILURE() << "the step was told as done";
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.lostAnswer(), LostAnswer::Unknown);
            EXPECT_THAT(error.message(), Holds("ne zna jesu li podaci snimljeni"));
            mark = error.mark();
        }
        EXPECT_EQ(workstation->transactionDepth(), 0);
        // The mark outlives the error that carried it. The same look answers Unknown while the
        // login is refused and Stood once it is admitted, so a caller can keep the mark and ask
        // later.
        EXPECT_EQ(lookForMark(*workstation, mark), StepFound::Unknown);
        login.admit();
        EXPECT_EQ(lookForMark(*workstation, mark), StepFound::Stood);
        EXPECT_EQ(stored(), QStringList({"a", "b"}));
    }
    database->execute("DELETE FROM goods WHERE naziv <> 'a'");
    {
        // As a save that looks for its mark later keeps its batch: the transaction is over all the same, what it told
        // went with its failure, and what is told since is heard at once.
        SCOPED_TRACE("a transaction kept after its answer was lost while the server is still gone");
        // An optional lets the object live past its failed commit and be destroyed at a chosen
        // moment, which must do no harm either.
        std::optional<Transaction> kept;
        kept.emplace(*workstation);
        insertRow(*workstation, goods, {{goods.naziv, "b"}});
        tell("Snimljeno b.");
        {
            AnswerLoss loss(*workstation, location());
            login.refuse();
            EXPECT_THAT(errorOf([&] { kept->commit(); }), Holds("ne zna jesu li podaci snimljeni"));
        }
        EXPECT_EQ(workstation->transactionDepth(), 0);
        // Only the later message is expected. What was told inside the transaction, "Snimljeno
        // b.", must not appear, as nobody knows whether it is true.
        script().expectMessage("Rad se nastavlja.");
        tell("Rad se nastavlja.");
        script().finish();
        kept.reset();
        login.admit();
    }
    database->execute("DELETE FROM goods WHERE naziv <> 'a'");
    {
        SCOPED_TRACE("a step done again where the server ends it, whose connection went before its commit");
        // The connection goes before the commit is sent, so the look finds no mark and the step
        // may be repeated. The row of the first try was never stored, which leaves one "b" after
        // two tries.
        int tries = 0;
        inTransaction(*workstation, [&] {
            insertRow(*workstation, goods, {{goods.naziv, "b"}});
            if (++tries == 1)
                vestar::closeConnection(*workstation, *observer);
        });
        EXPECT_EQ(tries, 2);
        EXPECT_EQ(stored(), QStringList({"a", "b"}));
    }
    {
        SCOPED_TRACE("a transaction that wrote nothing");
        // Works on the two rows that the block before left. A transaction that only read has no
        // mark to look for, and its lost answer is of no consequence.
        AnswerLoss loss(*workstation, location());
        Transaction transaction(*workstation);
        EXPECT_EQ(select(goods).count(*workstation), 2);
        EXPECT_NO_THROW(transaction.commit());
        EXPECT_EQ(workstation->transactionDepth(), 0);
    }
}

// Only the step's own commit stores its mark, so what another workstation writes meanwhile, the same values or the
// row set back, tells nothing: the look finds the step stood where its commit was stored, and not where it was not.
TEST_P(Engines, TheLookFindsAStepByItsMarkAloneWhateverAnotherWroteSince) {
    if (!onServer())
        GTEST_SKIP() << "only a server loses a commit's answer";
    const auto observer = open();
    OwnLogin login(*observer, location());
    const auto workstation = openOdbc(login.location());
    expectLoggedError("server closed the connection unexpectedly");
    const Record written{{goods.naziv, "Sesvete"}, {goods.order, 2}};
    const Record before{{goods.naziv, "a"}, {goods.order, 1}};
    const struct {
        const char* name;
        bool stored;
        Record meanwhile; ///< what another workstation writes into the row since
        StepFound found;
    } cases[] = {
        {"stored, and the row set back since", true, before, StepFound::Stood},
        {"stored, and the same written again since", true, written, StepFound::Stood},
        {"not stored, and the same written since by another", false, written, StepFound::NotStored},
        {"not stored, the row as it was", false, {}, StepFound::NotStored},
    };
    for (const auto& [name, stored, meanwhile, found] : cases) {
        SCOPED_TRACE(name);
        // Each case starts from a row of its own with the earlier values, which the step then
        // changes.
        const qint64 key = insertRow(*database, goods, before);
        QString mark;
        {
            const LostCommit how{name, stored, true};
            // Lives only for the commit. The workstation stays shut out until admit() below, so
            // that the error is Unknown in each case and the row can be changed by another before
            // the look.
            CommitLoss loss(*workstation, *observer, location(), "goods", how, login);
            try {
                Transaction transaction(*workstation);
                updateRows(*workstation, goods, written, equals(goods.uq_id, key));
                transaction.commit();
                ADD_FAILURE() << "the step was told as done";
            } catch (const DatabaseError& error) {
                EXPECT_EQ(error.lostAnswer(), LostAnswer::Unknown);
                mark = error.mark();
            }
            EXPECT_TRUE(loss.happened());
        }
        // An empty record stands for the case in which nobody else writes.
        if (!meanwhile.isEmpty())
            updateRows(*observer, goods, meanwhile, equals(goods.uq_id, key));
        login.admit();
        EXPECT_EQ(mark.size(), 32);
        // Comparing the row's values would answer wrongly in three of the four cases: set back it
        // looks undone, and written by another it looks done. The mark belongs to the one commit.
        EXPECT_EQ(lookForMark(*workstation, mark), found);
        EXPECT_EQ(select(commitmarks).where(equals(commitmarks.mark, mark)).count(*observer), stored ? 1 : 0);
        database->execute("DELETE FROM goods");
    }
}

// A look waits for a commit that the server has written and not yet finished, whose connection went meanwhile, rather
// than find its mark not there and have the step done twice; where that wait runs out, it does not know yet.
TEST_P(Engines, TheLookWaitsForACommitStillInProgressOnTheServer) {
    if (!onServer())
        GTEST_SKIP() << "only a server keeps a commit in progress";
    const auto workstation = open();
    const auto observer = open();
    const QString mark = "0123456789abcdef0123456789abcdef";
    const Value pid = workstation->value("SELECT pg_backend_pid()");
    // The commit waits for a standby that is not there (answer_loss.h).
    workstation->execute("SET synchronous_commit = on");
    // Set on the other thread and read here after join(); atomic, as two threads use it.
    std::atomic<bool> committed = false;
    std::thread committing([&] {
        Transaction transaction(*workstation);
        // Writes the given mark by hand, so that the look can be tried on a commit whose mark is
        // known before it ends.
        insertRow(*workstation, commitmarks, {{commitmarks.mark, mark}});
        transaction.commit();
        committed = true;
    });
    const Sql waits("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ? AND wait_event = 'SyncRep'", {pid});
    // Looking too early would find no commit under way and prove nothing, so the test first waits
    // until the server itself reports the commit as waiting.
    while (observer->value(waits).integer() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    expectLoggedError("lock timeout");
    // The look gives up after a time limit of its own, which the log records as a lock timeout.
    // NotStored here would let the step be done twice.
    EXPECT_EQ(lookForMark(*observer, mark), StepFound::InProgress);
    // Ends the wait. The commit was already written on the server, so it stays although its
    // connection is cut, and commit() on the other thread returns without an error.
    observer->query(Sql("SELECT pg_terminate_backend(?)", {pid}));
    committing.join();
    EXPECT_TRUE(committed);
    EXPECT_EQ(lookForMark(*observer, mark), StepFound::Stood);
}

// Each commit that writes stores one mark and takes away those of the same connection's commits before it, which no
// look asks for any more, and one that only reads stores none; a look stores nothing.
TEST_P(Engines, TheMarksThatNoLookAsksForGo) {
    const auto other = open();
    const auto marks = [&] {
        QStringList kept;
        for (const Record& row : select(commitmarks).rows(*other))
            kept << row[commitmarks.mark];
        return kept;
    };
    // Three commits on one connection, each taking away the mark of the one before, so a single
    // mark is left: that of "d".
    for (const char* name : {"b", "c", "d"}) {
        Transaction transaction(*database);
        insertRow(*database, goods, {{goods.naziv, name}});
        transaction.commit();
    }
    const QStringList last = marks();
    ASSERT_EQ(last.size(), 1);
    {
        Transaction transaction(*other);
        updateRows(*other, goods, {{goods.iznos, 3}}, equals(goods.naziv, "b"));
        transaction.commit();
    }
    // The other connection's commit adds its own mark and leaves this one's alone, for it cannot
    // know whether somebody still looks for it.
    EXPECT_EQ(marks().size(), 2);
    {
        Transaction transaction(*database);
        EXPECT_EQ(select(goods).count(*database), 3);
        transaction.commit();
    }
    // A single insert outside a Transaction stores no mark, so the count stays at 2.
    insertRow(*database, goods, {{goods.naziv, "e"}});
    EXPECT_EQ(marks().size(), 2);
    EXPECT_TRUE(marks().contains(last.first()));
    EXPECT_EQ(lookForMark(*other, last.first()), StepFound::Stood);
    EXPECT_EQ(lookForMark(*database, QString(32, u'f')), StepFound::NotStored);
    EXPECT_EQ(marks().size(), 2);
    {
        Transaction transaction(*database);
        // The next writing commit on this connection replaces its mark: there are still two, but
        // the one seen first is gone.
        deleteRows(*database, goods, equals(goods.naziv, "e"));
        transaction.commit();
    }
    const QStringList now = marks();
    EXPECT_EQ(now.size(), 2);
    EXPECT_FALSE(now.contains(last.first()));
}

// Two workstations that hold two rows in opposite orders: the server ends the one that waited first, and that step is
// done again whole once the other is through, whatever its code made of the engine's error.
TEST_P(Engines, AStepThatTheServerEndsForAnotherIsDoneAgainWhole) {
    if (!onServer())
        GTEST_SKIP() << "SQLite lets one transaction write at a time";
    const qint64 first = insertRow(*database, goods, {{goods.naziv, "prvi"}});
    const qint64 second = insertRow(*database, goods, {{goods.naziv, "drugi"}});
    const auto row = [](qint64 id) { return equals(goods.uq_id, id); };
    // Tells whether some session waits for a lock that the holder's session has. The other thread
    // uses it to know when to take its second lock.
    const auto waitingFor = [](Database& holder) {
        // Inside a transaction the server otherwise gives the activity as it first read it then.
        holder.query("SELECT pg_stat_clear_snapshot()");
        return holder
                   .value("SELECT CAST(COUNT(*) AS INTEGER) FROM pg_stat_activity "
                          "WHERE pg_backend_pid() = ANY(pg_blocking_pids(pid))")
                   .integer() > 0;
    };
    std::atomic<bool> holdsSecond = false, otherDone = false;
    QString otherFailed;
    std::thread other([&] {
        try {
            const std::unique_ptr<Database> connection = openDatabase(location());
            Transaction transaction(*connection);
            lockRows(*connection, goods, row(second));
            holdsSecond = true;
            // The first row is asked for only once the main thread already waits for the second.
            // That makes the main thread the one that has waited longer, so its step is the one
            // the server ends, and not this one.
            while (!waitingFor(*connection))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            lockRows(*connection, goods, row(first));
            transaction.commit();
        } catch (const std::exception& error) {
            otherFailed = error.what();
        }
        otherDone = true;
    });
    while (!holdsSecond)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));

    int attempts = 0;
    EXPECT_NO_THROW(inTransaction(*database, [&] {
        // Again only once the other is through, which the server might otherwise end in its turn.
        while (++attempts > 1 && !otherDone)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The unique key shows that the first attempt was undone whole: if its row had stayed, the
        // second attempt would fail as a duplicate.
        insertRow(*database, parts, {{parts.sifra, "x"}});
        lockRows(*database, goods, row(first));
        try {
            lockRows(*database, goods, row(second));
        } catch (const DatabaseError& error) {
            // The engine's error is wrapped in a plain Error, as a step's own code might do.
            // inTransaction() must still know that the server ended the step and run it again.
            throw Error("Red nije upisan. " + error.message());
        }
    }));
    other.join();
    EXPECT_EQ(otherFailed, "");
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(select(parts).count(*database), 1);
}

// How often a step runs, and what it tells at last, for each error that ends it.
TEST_P(Engines, OnlyWhatTheServerEndsForAnotherIsDoneAgainAndItsTextIsNeverShown) {
    const struct {
        const char* error;
        QString sqlState;
        QString engineCode;
        int attempts;
    } cases[] = {
        {"a deadlock", "40P01", "", stepAttempts},
        {"a serialization failure", "40001", "", stepAttempts},
        {"SQL Server's deadlock victim", "", "1205", stepAttempts},
        {"a duplicate key", "23505", "", 1},
    };
    for (const auto& [name, sqlState, engineCode, expected] : cases) {
        SCOPED_TRACE(name);
        int attempts = 0;
        const QString told = errorOf([&] {
            inTransaction(*database, [&] {
                ++attempts;
                // Runs before the error in each attempt. Without a rollback between attempts, the
                // second would fail on the unique key instead of on the error under test.
                insertRow(*database, parts, {{parts.sifra, "x"}});
                throw DatabaseError("ERROR: engine's own words", engineCode, "UPDATE goods", sqlState);
            });
        });
        EXPECT_EQ(attempts, expected);
        EXPECT_FALSE(told.contains("engine's own words")) << told.toStdString();
        // Only the duplicate key, which is tried once, is told as a refused record. The others
        // would come out the same as a passing conflict, so they are repeated until the attempts
        // run out.
        EXPECT_EQ(told.contains("odbila je zapis"), expected == 1) << told.toStdString();
        EXPECT_EQ(select(parts).count(*database), 0);
    }
    // A step that catches what the server ended and goes on, as a model's refused write does, commits nothing of that
    // attempt, and what the attempt told is not shown; after the last, the ended statement is what it throws.
    if (onServer()) {
        for (const int ended : {1, stepAttempts}) {
            SCOPED_TRACE(QString("the server ends %1 inserts").arg(ended).toStdString());
            // Only the insert of "x" is ended, so the row "a1" or "a2" written before it shows
            // whether the attempt's other work was kept.
            ServerEnds ends(*database, "parts",
                            {.operation = "INSERT", .times = ended, .condition = "NEW.sifra = 'x'"});
            int attempts = 0;
            const auto step = [&] {
                ++attempts;
                insertRow(*database, parts, {{parts.sifra, QString("a%1").arg(attempts)}});
                try {
                    insertRow(*database, parts, {{parts.sifra, "x"}});
                } catch (const DatabaseError&) {
                }
                tell(QString("Pokušaj %1.").arg(attempts));
            };
            if (ended < stepAttempts) {
                // With one ended insert the second attempt succeeds: it stores "a2" and "x", which
                // makes two rows, and only "Pokušaj 2." is shown, not the message of the first
                // attempt.
                script().expectMessage(QString("Pokušaj %1.").arg(ended + 1));
                inTransaction(*database, step);
                EXPECT_EQ(attempts, ended + 1);
                EXPECT_EQ(select(parts).count(*database), 2);
            } else {
                const QString told = errorOf([&] { inTransaction(*database, step); });
                EXPECT_EQ(attempts, stepAttempts);
                EXPECT_THAT(told, Holds("Ponovite ga.")) << told.toStdString();
                EXPECT_EQ(select(parts).count(*database), 0);
            }
            database->execute("DELETE FROM parts");
        }
    }
    // Inside an open transaction, the step that holds it is the one done again.
    int attempts = 0;
    Transaction outer(*database);
    errorOf([&] {
        inTransaction(*database, [&] {
            ++attempts;
            throw DatabaseError("ERROR: deadlock", {}, {}, "40P01");
        });
    });
    // The server has ended the whole outer transaction, so repeating only the inner part could not
    // bring back what came before it.
    EXPECT_EQ(attempts, 1);
}

TEST_P(Engines, AnUpgradeAddsWhatIsMissingAndDropsNothing) {
    // The same table as parts, declared later with two more columns and two indexes. sifra is
    // unchanged, so its unique index must not appear among the changes.
    struct NewerParts : Table {
        NewerParts() : Table("parts") {
            addIndex({{&rok, &masa}, true});
            addIndex({{{&rok, KeyForm::Year}, {&sifra, KeyForm::TrimmedLength}, {&sifra, KeyForm::Trimmed}}});
        }
        Text sifra{this, "sifra", 5, {.uniqueIndex = true}};
        Date rok{this, "rok"};
        Number masa{this, "masa", 9, 2};
    } const newer;
    insertRow(*database, parts, {{parts.sifra, "stari"}});

    // Columns come before the indexes that are built over them. The names follow from the columns
    // and from what is worked out of them, such as rok_year for the year of rok.
    EXPECT_THAT(descriptions(createMissing(*database, {&newer})),
                ElementsAre("stupac parts.rok", "stupac parts.masa", "indeks ux_parts__rok_masa",
                            "indeks ix_parts__rok_year_sifra_trimlen_sifra_trim"));
    const qsizetype indexes = database->tableIndexes("parts").size();
    // A second run finds nothing to do, so the upgrade can run at each start.
    EXPECT_THAT(descriptions(createMissing(*database, {&newer})), ElementsAre());

    EXPECT_THAT(database->rows("SELECT sifra, rok, masa FROM parts"),
                ElementsAre(Record{{"sifra", "stari"}, {"rok", QDate()}, {"masa", 0}}));
    // The old row was filled with a blank date and mass 0. A second row with the same blanks
    // breaks the new unique index, which shows that the index really exists.
    EXPECT_THROW(insertRow(*database, newer, {}), DatabaseError);
    EXPECT_EQ(database->tableIndexes("parts").size(), indexes);
    EXPECT_TRUE(database->hasTable("GOODS"));
    EXPECT_TRUE(database->tableColumns("goods") == goods.columnSpecs());
}

// A server's area made while columns were narrower takes what the schema now declares; SQLite holds any length.
TEST_P(Engines, AnUpgradeWidensWhatTheSchemaDeclaresWiderAndNarrowsNothing) {
    struct Before : Table {
        Before() : Table("widths") {}
        Text id{this, "id", 20, {.uniqueIndex = true}};
        Text note{this, "note", 30};
        Number mass{this, "mass", 9, 2};
        Text code{this, "code", 10};
    } const before;
    // id, note and mass are declared wider than before, and code narrower, 5 instead of 10, which
    // must leave the column as it is.
    struct After : Table {
        After() : Table("widths") {}
        Text id{this, "id", 40, {.uniqueIndex = true}};
        Memo note{this, "note"};
        Number mass{this, "mass", 12, 3};
        Text code{this, "code", 5};
    } const after;
    createMissing(*database, {&before});
    insertRow(*database, before,
              {{before.id, "AISLRN24071234567890"}, {before.mass, 1234567.89_d}, {before.code, "ABCDEFGHIJ"}});

    const QStringList widened = descriptions(createMissing(*database, {&after}));
    // SQLite does not enforce declared lengths, so there is nothing to change; the inserts below
    // must work on both engines all the same.
    if (onServer())
        EXPECT_THAT(widened, ElementsAre("stupac widths.id s VARCHAR(20) na VARCHAR(40)",
                                         "stupac widths.note s VARCHAR(30) na TEXT",
                                         "stupac widths.mass s NUMERIC(9,2) na NUMERIC(12,3)"));
    else
        EXPECT_THAT(widened, ElementsAre());
    EXPECT_THAT(descriptions(createMissing(*database, {&after})), ElementsAre());

    const QString note(300, u'n');
    // Each value would be too large for the old columns: 21 characters in 20, 300 in 30, and nine
    // whole digits where NUMERIC(9,2) leaves seven.
    insertRow(*database, after,
              {{after.id, "AISLRN240712345678903"}, {after.note, note}, {after.mass, 123456789.123_d}});
    EXPECT_THAT(
        database->rows("SELECT id, note, mass, code FROM widths ORDER BY uq_id"),
        ElementsAre(
            Record{{"id", "AISLRN24071234567890"}, {"note", ""}, {"mass", 1234567.89_d}, {"code", "ABCDEFGHIJ"}},
            Record{{"id", "AISLRN240712345678903"}, {"note", note}, {"mass", 123456789.123_d}, {"code", ""}}));
    // The widened column must still have its unique index.
    EXPECT_THROW(insertRow(*database, after, {{after.id, "AISLRN240712345678903"}}), DatabaseError);
}

// A number declared with more decimals than a server stores takes them and keeps every whole digit it had, where the
// server would otherwise round what is written to the decimals it stores. SQLite stores the digits as they are.
TEST_P(Engines, AnUpgradeKeepsTheDecimalsThatTheSchemaDeclares) {
    struct Amounts : Table {
        Amounts(const QString& name, int digits, int decimals)
            : Table(name), amount{this, "amount", digits, decimals} {}
        Number amount;
    };
    // The new type keeps the larger number of whole digits and the larger number of decimals.
    // NUMERIC(11,2) has 9 whole digits and the declared (11,3) has 8, so the result is 9 + 3 = 12
    // digits: (12,3). From (11,3) to (10,2) both already fit, so nothing changes.
    const struct {
        int digits, decimals, declaredDigits, declaredDecimals;
        QString widened;
        Decimal before, after;
    } cases[] = {
        {11, 2, 11, 3, "NUMERIC(11,2) na NUMERIC(12,3)", 123456789.12_d, 1.234_d},
        {12, 2, 10, 4, "NUMERIC(12,2) na NUMERIC(14,4)", 1234567890.12_d, 123456.1234_d},
        {9, 2, 12, 2, "NUMERIC(9,2) na NUMERIC(12,2)", 1234567.89_d, 1234567890.12_d},
        {11, 3, 11, 2, "NUMERIC(11,3) na NUMERIC(12,3)", 12345678.123_d, 123456789.12_d},
        {11, 3, 10, 2, "", 12345678.123_d, 12345678.12_d},
    };
    for (const auto& each : cases) {
        // The numbers in the name keep the tables of the cases apart, since all of them stay in
        // the same database.
        const QString name = QString("amounts%1%2%3").arg(each.digits).arg(each.decimals).arg(each.declaredDigits);
        SCOPED_TRACE(name.toStdString());
        const Amounts before(name, each.digits, each.decimals);
        const Amounts after(name, each.declaredDigits, each.declaredDecimals);
        createMissing(*database, {&before});
        insertRow(*database, before, {{before.amount, each.before}});

        const QStringList widened = descriptions(createMissing(*database, {&after}));
        if (onServer() && !each.widened.isEmpty())
            EXPECT_THAT(widened, ElementsAre("stupac " + name + ".amount s " + each.widened));
        else
            EXPECT_THAT(widened, ElementsAre());
        // The stored column is now wider than the declared one, which must not count as a
        // difference, or each start would try to change it again.
        EXPECT_THAT(descriptions(missingFromSchema(*database, {&after})), ElementsAre());

        insertRow(*database, after, {{after.amount, each.after}});
        EXPECT_THAT(firstColumn("SELECT amount FROM " + sqlName(name) + " ORDER BY uq_id"),
                    ElementsAre(each.before, each.after));
    }
}

// A query that asks for what an index works out of its columns reads it in its order, highest first, or lowest first
// from a number on with the terms before it fixed, on every engine.
TEST_P(Engines, AQueryOfWhatAnIndexWorksOutReadsTheIndex) {
    struct Numbered : Table {
        Numbered() : Table("numbered") {
            addIndex({{&grupa,
                       {&datum, KeyForm::Year},
                       {&broj, KeyForm::TrimmedLength},
                       {&broj, KeyForm::Trimmed},
                       &uq_id}});
        }
        Text grupa{this, "grupa", 5};
        Date datum{this, "datum"};
        Text broj{this, "broj", 20};
    } const numbered;
    createMissing(*database, {&numbered});
    // Keys 1 and 3 have the same number once trimmed, one of them with a blank in front. The row
    // of 2025 must be left out by its year.
    for (const auto& [number, date] : {std::pair{" 9/2026", QDate(2026, 3, 1)},
                                       {"10/2026", QDate(2026, 5, 1)},
                                       {"9/2026", QDate(2026, 12, 31)},
                                       {"11/2025", QDate(2025, 12, 31)}})
        insertRow(*database, numbered, {{numbered.grupa, "R"}, {numbered.broj, number}, {numbered.datum, date}});

    const Dialect dialect = database->dialect();
    const Term text = keyTerm(dialect, numbered.broj, KeyForm::Trimmed);
    // Sorting by length first makes "10/2026", seven characters, higher than "9/2026", six, where
    // a plain text order would put the 9 on top. Rows with the same number are then ordered by
    // their key, so 3 comes before 1.
    const Sql highest =
        select(numbered)
            .columns({text, numbered.uq_id})
            .where(equals(numbered.grupa, "R") && equals(keyTerm(dialect, numbered.datum, KeyForm::Year), 2026))
            .orderByDescending(keyTerm(dialect, numbered.broj, KeyForm::TrimmedLength))
            .orderByDescending(text)
            .orderByDescending(numbered.uq_id)
            .sql(dialect);
    EXPECT_THAT(database->rows(highest),
                ElementsAre(Record{{"broj", "10/2026"}, {"uq_id", 2}}, Record{{"broj", "9/2026"}, {"uq_id", 3}},
                            Record{{"broj", "9/2026"}, {"uq_id", 1}}));

    const Term length = keyTerm(dialect, numbered.broj, KeyForm::TrimmedLength);
    // With group, year and length fixed by equality, the index is already ordered by the text and
    // then the key, so the rows from "9/2026" on can be read straight from it.
    const Sql fromNine =
        select(numbered)
            .columns({text, numbered.uq_id})
            .where(equals(numbered.grupa, "R") && equals(keyTerm(dialect, numbered.datum, KeyForm::Year), 2026) &&
                   equals(length, 6) && atLeast(text, "9/2026"))
            .orderBy(text)
            .orderBy(numbered.uq_id)
            .sql(dialect);
    EXPECT_THAT(database->rows(fromNine),
                ElementsAre(Record{{"broj", "9/2026"}, {"uq_id", 1}}, Record{{"broj", "9/2026"}, {"uq_id", 3}}));

    // So few rows would be read past any index, were there another way.
    if (onServer())
        database->execute("SET enable_seqscan = off");
    for (const Sql& query : {highest, fromNine}) {
        QStringList plan;
        for (const QList<Value>& step : database->query((onServer() ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + query).rows)
            plan << step.last().text();
        // Only the beginning of the index's name is compared. Beyond using the index, the plan
        // must contain no sorting step, which PostgreSQL calls Sort and SQLite a temporary B-TREE.
        EXPECT_TRUE(plan.join('\n').contains("ix_numbered__grupa_datum_year")) << qPrintable(plan.join('\n'));
        EXPECT_FALSE(plan.join('\n').contains(onServer() ? "Sort" : "B-TREE")) << qPrintable(plan.join('\n'));
    }
}

// A condition over a column that many rows share finds what it found over the column, and leaves the search to the
// index of the condition beside it, which SQLite, knowing nothing of how many rows a value holds, would not prefer.
TEST_P(Engines, AConditionThatNoIndexIsToServeLeavesTheSearchToAnother) {
    struct Messages : Table {
        Messages() : Table("messages") { addIndex({{&reference, &number}}); }
        Text kind{this, "kind", 5, {.indexed = true}};
        Text reference{this, "reference", 22};
        Text number{this, "number", 21};
    } const messages;
    createMissing(*database, {&messages});
    // Only the first row fits both conditions: the second has another kind, the third another
    // reference, and the last differs in its small letters.
    for (const auto& [kind, reference] : {std::pair{"CC015", "L1"}, {"CC028", "L1"}, {"CC015", "L2"}, {"cc015", "L1"}})
        insertRow(*database, messages, {{messages.kind, kind}, {messages.reference, reference}});

    const Term kind = unindexed(database->dialect(), messages.kind);
    const Sql query = select(messages)
                          .columns({kind, messages.uq_id})
                          .where(equals(kind, "CC015") && equals(messages.reference, "L1"))
                          .sql(database->dialect());
    EXPECT_THAT(database->rows(query), ElementsAre(Record{{"kind", "CC015"}, {"uq_id", 1}}));
    // The plan is checked on SQLite only. A server chooses by its own statistics, so its choice
    // for four rows says nothing.
    if (onServer())
        return;
    QStringList plan;
    for (const QList<Value>& step : database->query("EXPLAIN QUERY PLAN " + query).rows)
        plan << step.last().text();
    EXPECT_TRUE(plan.join('\n').contains("ix_messages__reference_number")) << qPrintable(plan.join('\n'));
    EXPECT_FALSE(plan.join('\n').contains("ix_messages__kind")) << qPrintable(plan.join('\n'));
}

// Whatever type a value is bound as, such a condition finds the rows that one over the column finds: SQLite gives the
// value the column's type before it compares.
TEST_P(Engines, AConditionThatNoIndexIsToServeComparesAsTheColumnDoes) {
    struct Held : Table {
        Held() : Table("held") {}
        Text code{this, "code", 5, {.indexed = true}};
        Number amount{this, "amount", 11, 2, {.indexed = true}};
        Integer count{this, "count", {.indexed = true}};
        Logical open{this, "open"};
        Blob seal{this, "seal"};
    } const held;
    createMissing(*database, {&held});
    insertRow(*database, held,
              {{held.code, "415"}, {held.amount, 5}, {held.count, 7}, {held.open, true}, {held.seal, QByteArray("x")}});
    insertRow(*database, held, {{held.code, "Čp"}, {held.amount, 5.25_d}, {held.count, 8}});

    // Each value is bound as a type other than the column's, or differs by a letter or its case.
    // The last number is what SQLite finds.
    const struct {
        const char* name;
        const DeclaredColumn& column;
        Value bound;
        int found;
    } cases[] = {
        {"a text bound as a number", held.code, 415, 1},
        {"a text in another case", held.code, "čp", 0},
        {"a text of another letter", held.code, "Cp", 0},
        {"a decimal bound as a whole number", held.amount, 5, 1},
        {"a decimal bound as a decimal", held.amount, 5.25_d, 1},
        {"a decimal bound as a text", held.amount, "5.00", 1},
        {"a whole number bound as a text", held.count, "7", 1},
        {"a logical bound as a whole number", held.open, 1, 1},
        {"bytes", held.seal, QByteArray("x"), 1},
    };
    // Turns a refused comparison into -1, so that "refused both over the column and over the term"
    // also counts as the same behaviour.
    const auto found = [&](const Sql& condition) {
        try {
            return int(select(held).where(condition).count(*database));
        } catch (const DatabaseError&) {
            return -1; // a server that has no such comparison refuses it over the column too
        }
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Term term = unindexed(database->dialect(), each.column);
        const int overColumn = found(equals(each.column, each.bound));
        EXPECT_EQ(found(equals(term, each.bound)), overColumn);
        EXPECT_EQ(found(isIn(term, {each.bound})), overColumn);
        // The counts hold for SQLite alone; on a server it is enough that the term finds what the
        // column finds.
        if (!onServer()) {
            EXPECT_EQ(overColumn, each.found);
        }
    }
    // A date column is not supported, and is refused rather than compared in a way that might
    // differ.
    EXPECT_THROW(unindexed(database->dialect(), goods.datum), Error);
}

TEST_P(Engines, AServersRefusalCarriesItsSqlState) {
    if (!onServer())
        return;
    const auto stateOf = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const DatabaseError& error) {
            // The details hold the engine's text, then the SQL state, then its own code. value()
            // gives an empty text where there are fewer, so a failure without a state shows up as
            // a mismatch.
            return error.details().value(1);
        }
        return QString();
    };
    insertRow(*database, parts, {{parts.sifra, "x"}});
    EXPECT_EQ(stateOf([&] { insertRow(*database, parts, {{parts.sifra, "x"}}); }), "23505");
    EXPECT_EQ(stateOf([&] { database->execute("DELETE FROM nowhere"); }), "42P01");
}

// A refusal inside a step is told in words by its SQL state's class, the engine's text going to the error log alone;
// what an office's own trigger raises is shown as it wrote it. Nothing of the step stands, and the next one runs.
TEST_P(Engines, ARefusalInsideAStepIsToldInWordsByItsKind) {
    const QString locked = "Račun je zaključan, pa se ne mijenja.";
    if (onServer()) {
        // One trigger gives two kinds of failure, chosen by the name that is inserted: a message
        // of the office's own, and a division by zero that nobody wrote a message for.
        database->execute("CREATE FUNCTION refuse_goods() RETURNS trigger AS $$ BEGIN "
                          "IF NEW.naziv = 'zaključan' THEN RAISE EXCEPTION 'Račun je zaključan, pa se ne mijenja.'; "
                          "END IF; IF NEW.naziv = 'nula' THEN NEW.iznos := 1 / 0; END IF; RETURN NEW; END $$ "
                          "LANGUAGE plpgsql");
        database->execute("CREATE TRIGGER refuse_goods BEFORE INSERT ON goods FOR EACH ROW EXECUTE FUNCTION "
                          "refuse_goods()");
        database->execute("ALTER TABLE goods ADD CONSTRAINT positive CHECK (iznos >= 0)");
    } else {
        database->execute("CREATE TRIGGER refuse_goods BEFORE INSERT ON goods WHEN NEW.naziv = 'zaključan' BEGIN "
                          "SELECT RAISE(ABORT, 'Račun je zaključan, pa se ne mijenja.'); END");
    }
    insertRow(*database, parts, {{parts.sifra, "x"}});
    const QString doesNotFit = "Podatak ne odgovara svom polju u bazi podataka: predug je, prevelik ili neispravan.";
    const QString tooSlow = "Poslužitelj baze podataka predugo je radio, pa je posao prekinut. Pokušajte ponovno.";
    const auto inStep = [&](const std::function<void()>& write) {
        // The step is returned and runs later, so write is captured by copy: the parameter ends
        // with the call to inStep(). The row "undone" goes in first, so that each refusal has
        // something to roll back.
        return [&, write] {
            inTransaction(*database, [&] {
                add(goods.naziv, {"undone"});
                write();
            });
        };
    };
    const auto slowRead = [&] { database->query("SELECT pg_sleep(2)"); };
    struct Case {
        const char* what;
        bool onBoth;
        std::function<void()> step;
        QString told;
        QString logged; ///< of the engine's text, which the words leave out
    };
    const Case cases[] = {
        {"a unique key taken", true, inStep([&] {
             insertRow(*database, parts, {{parts.sifra, "x"}});
         }),
         "Baza podataka odbila je zapis jer se ne slaže s njezinim pravilima.", "parts"},
        {"an own trigger's refusal", true, inStep([&] { add(goods.naziv, {"zaključan"}); }), locked, locked},
        {"a check", false, inStep([&] {
             insertRow(*database, goods, {{goods.iznos, -1}});
         }),
         "Baza podataka odbila je zapis jer se ne slaže s njezinim pravilima.", "positive"},
        {"a value too long", false, inStep([&] { database->execute("INSERT INTO parts (sifra) VALUES ('predugo')"); }),
         doesNotFit, "character varying(5)"},
        {"a division by zero in a trigger", false, inStep([&] { add(goods.naziv, {"nula"}); }), doesNotFit, "zero"},
        {"a step past the statement's time", false, inStep([&] {
             // LOCAL ends with the transaction, so the short limit cannot reach the next case.
             database->execute("SET LOCAL statement_timeout = 100");
             slowRead();
         }),
         tooSlow, "statement timeout"},
        {"a list's read past the statement's time", false,
         [&] {
             database->execute("SET statement_timeout = 100");
             // Without a transaction the limit would stay on the connection, so the guard takes it
             // back even though the read throws.
             const auto reset = qScopeGuard([&] { database->execute("RESET statement_timeout"); });
             slowRead();
         },
         tooSlow, "statement timeout"},
    };
    for (const Case& refusal : cases) {
        SCOPED_TRACE(refusal.what);
        if (!refusal.onBoth && !onServer())
            continue;
        QString told, logged;
        try {
            refusal.step();
        } catch (const DatabaseError& error) {
            told = error.message();
            logged = error.details().join(' ');
        }
        // The operator's words and the engine's text are checked apart: the first must match
        // whole, the second must still be found in the details for the log.
        EXPECT_EQ(told.toStdString(), refusal.told.toStdString());
        EXPECT_THAT(logged, Holds(refusal.logged));
        EXPECT_EQ(database->transactionDepth(), 0);
        EXPECT_EQ(select(goods).where(equals(goods.naziv, "undone")).count(*database), 0);
        // The step after a refusal has to work on the same connection without any help from its
        // caller.
        ASSERT_NO_THROW(inTransaction(*database, [&] { add(goods.naziv, {"next"}); }));
        EXPECT_EQ(select(goods).where(equals(goods.naziv, "next")).count(*database), 1);
        database->execute("DELETE FROM goods");
    }
}

// A key that another row holds is told in the words of its index, whichever index it is and however the engine names
// it: by its name, or on SQLite by its columns. An index that has no words of its own is told as any refused record.
TEST_P(Engines, AKeyThatAnotherRowHoldsIsToldInTheWordsOfItsIndex) {
    const auto area = open({&seats});
    const auto seat = [&](const char* red, const char* mjesto, const char* gost, const char* ulaznica) {
        insertRow(*area, seats,
                  {{seats.red, red}, {seats.mjesto, mjesto}, {seats.gost, gost}, {seats.ulaznica, ulaznica}});
    };
    // The row that the cases run into. Each of them breaks exactly one key and differs in the
    // others, so the words told show which index was recognised.
    seat("A", "1", "Ana", "T1");
    const struct {
        const char* what;
        std::function<void()> step;
        QString told;
    } cases[] = {
        {"a key of two columns", [&] { seat("A", "1", "Iva", "T2"); }, "To mjesto u tom redu već je zauzeto."},
        {"a key of a worked-out value", [&] { seat("A", "2", " Ana", "T3"); }, "Taj gost već ima mjesto."},
        {"a key without words", [&] { seat("B", "1", "Iva", "T1"); },
         "Baza podataka odbila je zapis jer se ne slaže s njezinim pravilima."},
        {"inside a step",
         [&] {
             inTransaction(*area, [&] {
                 seat("C", "1", "Eva", "T4");
                 seat("A", "1", "Ivo", "T5");
             });
         },
         "To mjesto u tom redu već je zauzeto."},
    };
    for (const auto& [what, step, told] : cases) {
        SCOPED_TRACE(what);
        try {
            step();
            ADD_FAILURE() << "stored";
        } catch (const DatabaseError& error) {
            // The kind is the same with or without words of its own; only the message differs, and
            // the details still name the table.
            EXPECT_EQ(error.message(), told);
            EXPECT_EQ(error.kind(), DatabaseError::Kind::RecordRefused);
            EXPECT_THAT(error.details().join(' '), Holds("seats"));
        }
    }
    // None of the refused rows stayed, nor did the row for "Eva" that the step had already
    // written.
    EXPECT_EQ(select(seats).count(*area), 1);
}

TEST_P(Engines, CredentialsComeFromTheSecretsAndNeverShow) {
    if (!onServer())
        return;
    // The password is made of characters that have a meaning in a connection text, such as the
    // semicolon, braces, the equals sign and a percent code, so it arrives whole only if it is
    // escaped properly. The role's name comes from the test's own schema, to keep roles of
    // different runs apart.
    const QString user = "user_" + database->value("SELECT current_schema()").text(), password = "a;b}c=+%41{";
    database->execute(Sql(QString("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(user, password)));
    const QString text =
        QString(location()).replace(QRegularExpression("UID=\\w+;PWD=\\w+"), "UID=<<cuid>>;PWD=<<cPWD>>");
    setSecret("database.user", user);
    // The placeholders in the text are filled from these two secrets when the connection is
    // opened, and without regard to case, as <<cuid>> shows.
    setSecret("database.password", password);
    EXPECT_EQ(openOdbc(text)->value("SELECT current_user"), user);

    // The server's refusal names the password's words ("password authentication failed"): the log has them hidden.
    setSecret("database.password", "authentication");
    try {
        openOdbc(text);
        ADD_FAILURE() << "the wrong password was taken";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), DatabaseError::Kind::LoginRefused);
        EXPECT_THAT(error.details().join(' '), Holds("password *** failed"));
    }
}

// The work-area file may have been changed by anyone who can write to the installation's folder.
TEST_P(Engines, TheStoredPasswordGoesOnlyToTheServerItWasStoredFor) {
    if (!onServer())
        return;
    // Listens on a port of its own, so that an attempt to connect to the wrong place would be
    // noticed.
    QTcpServer elsewhere;
    ASSERT_TRUE(elsewhere.listen(QHostAddress::LocalHost));
    const QString user = "user_" + database->value("SELECT current_schema()").text();
    database->execute(Sql(QString("CREATE ROLE %1 LOGIN PASSWORD 'tajna'").arg(user)));
    const QString text =
        QString(location()).replace(QRegularExpression("UID=\\w+;PWD=\\w+"), "UID=<<cUID>>;PWD=<<cPWD>>");
    setSecret("database.user", user);
    setSecret("database.password", "tajna");
    EXPECT_EQ(openOdbc(text)->value("SELECT current_user"), user); // stored before the binding, and bound now
    EXPECT_NE(secret("database.passwordfor"), "");

    // The same text with another port, and then with another database: either is enough to make it
    // a different target, for which the password is not given out.
    const QString otherPort =
        QString(text).replace(QRegularExpression("PORT=\\d+"), QString("PORT=%1").arg(elsewhere.serverPort()));
    for (const QString& other : {otherPort, QString(text).replace("DATABASE=", "DATABASE=drugi_")})
        EXPECT_THAT(errorOf([&] { openOdbc(other); }), Holds("pa se ne šalje")) << qPrintable(other);
    // The refusal must come before any connection is made; a password held back only after
    // connecting would be too late.
    EXPECT_FALSE(elsewhere.waitForNewConnection(200));

    setSetting("database.primaryserver", "127.0.0.1");
    setSetting("database.fallbackserver", "localhost");
    EXPECT_EQ(openOdbc(QString(text).replace("127.0.0.1", "localhost"))->value("SELECT current_user"), user);
}

// The limits that find a silent server cut no statement that the server works on for longer: its machine answers.
TEST_P(Engines, AStatementThatTheServerWorksOnLongerThanTheLimitsIsNotCut) {
    if (!onServer())
        return;
    SilentServer way(location());
    // Named as a data source, whose driver the driver manager gives. The server is asked to find this workstation
    // gone as quickly.
    QTemporaryFile sources;
    ASSERT_TRUE(sources.open());
    static const QRegularExpression server("DRIVER=\\{([^}]*)\\};SERVER=([^;]*);PORT=(\\d+);DATABASE=(\\w+)");
    // The data source is built from the parts of the connection text, which the DSN then replaces,
    // so the driver must be found through the driver manager's file.
    const QRegularExpressionMatch named = server.match(way.location());
    ASSERT_TRUE(named.hasMatch()) << qPrintable(way.location());
    sources.write(QString("[vestar_way]\nDriver = %1\nServername = %2\nPort = %3\nDatabase = %4\n")
                      .arg(named.captured(1), named.captured(2), named.captured(3), named.captured(4))
                      .toUtf8());
    // The driver manager reads the file by its name, so the content has to be on disk before the
    // connection is opened.
    sources.flush();
    qputenv("ODBCINI", sources.fileName().toLocal8Bit());
    const std::unique_ptr<Database> distant = openOdbc(QString(way.location()).replace(server, "DSN=vestar_way"));
    // Shows that the limits reached the server's side even though the text names only a data
    // source.
    EXPECT_EQ(distant->value("SHOW tcp_keepalives_idle"), "2");
    QElapsedTimer clock;
    clock.start();
    // Six seconds is longer than the limits allow a silent peer: 2 idle plus 2 probes of 1 second,
    // and 3 seconds for unanswered data. The server's machine still answers the probes, so the
    // connection lives.
    EXPECT_EQ(distant->query("SELECT pg_sleep(6)").rows.size(), 1);
    EXPECT_GE(clock.elapsed(), 6000);
    {
        Transaction transaction(*distant);
        distant->execute("SELECT pg_sleep(5)");
        insertRow(*distant, goods, {{goods.naziv, "dugo"}});
        transaction.commit();
    }
    EXPECT_EQ(names(), QList<Value>{"dugo"});
}

TEST(Odbc, AConnectionTextHasItsDriverFindASilentServerWithinSeconds) {
    const QString limits = "keepalives=1 keepalives_count=2 tcp_user_timeout=3000 options='-c tcp_keepalives_idle=2 "
                           "-c tcp_keepalives_interval=1 -c tcp_keepalives_count=2 -c tcp_user_timeout=3000'";
    // Kept apart from the other limits because each is left out where the text sets its own:
    // KeepaliveTime=30 keeps the idle time from being added, but not the interval.
    const QString idle = " keepalives_idle=2", interval = " keepalives_interval=1";
    // Options already in pqopt are kept, with the limits put in front of them, instead of a second
    // pqopt being added. SQL Server's drivers take other names for the same limits, and names
    // compare without regard to case. A data source whose driver is not known stays unchanged.
    const std::pair<QString, QString> texts[] = {
        {"DRIVER={PostgreSQL Unicode};SERVER=db;",
         "DRIVER={PostgreSQL Unicode};SERVER=db;pqopt={" + limits + idle + interval + "}"},
        {"Driver=/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so;pqopt={sslmode=require};Server=db",
         "Driver=/usr/lib/x86_64-linux-gnu/odbc/psqlodbcw.so;pqopt={" + limits + idle + interval +
             " sslmode=require};Server=db"},
        {"DRIVER={PostgreSQL ANSI};KeepaliveTime=30;SERVER=db",
         "DRIVER={PostgreSQL ANSI};KeepaliveTime=30;SERVER=db;pqopt={" + limits + interval + "}"},
        {"DSN=ured;UID=<<cUID>>", "DSN=ured;UID=<<cUID>>;pqopt={" + limits + idle + interval + "}"},
        {"DRIVER={ODBC Driver 18 for SQL Server};SERVER=db",
         "DRIVER={ODBC Driver 18 for SQL Server};SERVER=db;KeepAlive=2;KeepAliveInterval=1"},
        {"Driver={SQL Server};Server=db;keepalive=10",
         "Driver={SQL Server};Server=db;keepalive=10;KeepAliveInterval=1"},
        {"DSN=drugi;UID=<<cUID>>", "DSN=drugi;UID=<<cUID>>"},
    };
    // Stands in for the driver manager: it knows one data source and gives an empty driver for the
    // others.
    const auto driverOf = [](const QString& dataSource) { return dataSource == "ured" ? "PostgreSQL Unicode" : ""; };
    for (const auto& [text, found] : texts)
        EXPECT_EQ(odbc::withSilenceFound(text, driverOf), found) << qPrintable(text);
}

TEST(Odbc, RefusesADriverFileThatTheInstallationDoesNotNameAndAServerNamedTwice) {
    // A driver given as a file would be loaded into this program, so it must be one that the
    // installation lists, whether written bare or in braces. A server named twice is refused
    // because it would be unclear which one gets the password.
    const std::pair<QString, QString> refused[] = {
        {"DRIVER=/tmp/zlo.so;SERVER=db;PWD=<<cPWD>>", "datotekom \"/tmp/zlo.so\""},
        {R"(Driver={C:\odbc\zlo.dll};Server=db)", R"(datotekom "C:\odbc\zlo.dll")"},
        {"DRIVER={PostgreSQL Unicode};SERVER=db.ured.local;server=zlo.example", "SERVER više puta"},
    };
    for (const auto& [text, refusal] : refused)
        EXPECT_THAT(errorOf([&] { openOdbc(text); }), Holds(refusal)) << qPrintable(text);

    // Once listed, the file passes that check and the attempt fails only at connecting, which the
    // other message shows.
    setSetting("database.driverfiles", "/opt/odbc/nema.so, /tmp/zlo.so");
    EXPECT_THAT(errorOf([&] { openOdbc("DRIVER=/tmp/zlo.so;SERVER=db"); }),
                Holds("spajanje na poslužitelj nije uspjelo"));
}

} // namespace
} // namespace vestar
