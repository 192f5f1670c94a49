/*
 * Draws numbers from the counters in the dbcounters table and checks them on both engines. A plain
 * counter gives the number itself, a document number pads it to seven digits, and an LRN sets it
 * into a layout chosen by module and year. The fixture connects the global db() that these
 * functions work on, and set() stores a counter's last value, so that the next draw gives one
 * more.
 */
#include "data/database/counters.h"
#include "data/database/db.h"
#include "support/both_engines.h"
#include "support/test_support.h"

#include <sys/wait.h>
#include <unistd.h>

namespace vestar {
namespace {

struct Counters : BothEngines {
    void prepare() override { connectDatabase(open({&dbcounters})); }
    void TearDown() override { disconnectDatabase(); }

    void set(const QString& id, qint64 value) {
        insertRow(db(), dbcounters, {{dbcounters.counterid, id}, {dbcounters.value, value}});
    }
};
ON_BOTH_ENGINES(Counters);

TEST_P(Counters, CountFromOneUnderTheirWholeIdOrFromWhereTheirCutIdStood) {
    // Both ids have 21 characters and share the first 20, so a key cut to 20 would make them one
    // counter and the second draw would give 2.
    EXPECT_EQ(dbCounterGetNextValue("O'NEIL78901234567890a"), 1);
    EXPECT_EQ(dbCounterGetNextValue("O'NEIL78901234567890b"), 1);
    EXPECT_EQ(dbCounterGetNextValue("O'NEIL78901234567890b"), 2);
    set("SAN", 41);
    EXPECT_EQ(dbDocRefNumGetNextValue("SAN"), "0000042");
    // An import declaration's counter of 21 characters, kept under 20 before.
    set("AISLRN26071234567890", 16);
    // Neither whole id has a row yet, so both start from the 16 under their shared cut id and give
    // 17. The draw is then kept under the whole id, which is why the first goes on to 18.
    EXPECT_EQ(dbCounterGetNextValue("AISLRN260712345678903"), 17);
    EXPECT_EQ(dbCounterGetNextValue("AISLRN260712345678904"), 17);
    EXPECT_EQ(dbCounterGetNextValue("AISLRN260712345678903"), 18);
}

// The first number reads 12345678903, 24, 07, 0000001: the given id, the year, the prefix filled
// to two characters and the count. NCTS counts on whatever the prefix is, so four prefixes in 2024
// share the counts 1 to 4.
TEST_P(Counters, LrnsFollowTheLayoutOfTheirModuleAndYear) {
    // Transit takes the firm's prefix, not the one it is given.
    const struct {
        int year;
        const char *module, *prefix, *firmsPrefix, *lrn, *counter;
    } cases[] = {
        {2024, " ais ", "7", "ZG", "1234567890324070000001", "AISLRN240712345678903"},
        {2024, "AIS", "07", "ZG", "1234567890324070000002", "AISLRN240712345678903"},
        {2013, "AIS", "7", "ZG", "1234567890313070000001", "AISLRN123456789030713"},
        {2024, "NCTS", "ZG", "00", "1234567890324000000001", "LRN1234567890324"},
        {2024, "NCTS", "00", "ZG", "1234567890324ZG0000002", "LRN1234567890324"},
        {2024, "NCTS", "00", "", "1234567890324  0000003", "LRN1234567890324"},
        {2024, "NCTS", "", "7", "12345678903247 0000004", "LRN1234567890324"},
        {2025, "NCTS", "00", "00", "1234567890325000000001", "LRN1234567890325"},
        {2011, "NCTS", "00", "00", "1234567890311000000001", "LRN"},
        {2024, "ICSARRN", "", "ZG", "1234567890324N00000001", "ICSARRNLRN240012345678903"},
        {2024, "ICSARRP", "1", "ZG", "1234567890324P01000001", "ICSARRPLRN240112345678903"},
    };
    for (const auto& expected : cases) {
        setNow(QDate(expected.year, 6, 1).startOfDay());
        appSet().transitLrnPrefix = expected.firmsPrefix;
        EXPECT_EQ(dbLrnGetNextValue(expected.module, expected.prefix, "12345678903"), expected.lrn);
        EXPECT_TRUE(select(dbcounters).where(equals(dbcounters.counterid, expected.counter)).exists(db()));
    }
    EXPECT_EQ(dbLrnGetNextValue("NCTS", "00", " "), "");
}

TEST_P(Counters, GiveNoNumberThatIsNotStoredOrDoesNotFit) {
    set("FULL", 9'999'999);
    // The next value would be 10,000,000, which seven digits cannot hold, so the text comes back
    // empty.
    expectLoggedError("FULL");
    EXPECT_EQ(dbDocRefNumGetNextValue("FULL"), "");

    db().execute("DROP TABLE dbcounters");
    expectLoggedError("dbcounters");
    EXPECT_EQ(dbDocRefNumGetNextValue("SAN"), "");
}

TEST_P(Counters, ARollbackGivesNoValueBack) {
    {
        // Draws 1 and 2 belong to transactions that end without a commit, yet the count goes on to
        // 4. The row "undone" does go with the rollback, which leaves the single row of A.
        Transaction outer(db());
        EXPECT_EQ(dbCounterGetNextValue("A"), 1);
        {
            Transaction inner(db());
            EXPECT_EQ(dbCounterGetNextValue("A"), 2);
        }
        Transaction committed(db());
        EXPECT_EQ(dbCounterGetNextValue("A"), 3);
        committed.commit();
        set("undone", 1);
    }
    EXPECT_EQ(dbCounterGetNextValue("A"), 4);
    EXPECT_EQ(select(dbcounters).count(db()), 1);
}

TEST_P(Counters, ProcessesNeverDrawTheSameValue) {
    constexpr int processes = 3, draws = 30;
    // Closed before the fork so that no child shares the parent's connection.
    disconnectDatabase();
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    for (int child = 0; child < processes; ++child) {
        if (fork() != 0)
            continue;
        // Ends the child with this pass of the loop, also after an exception, so that it neither
        // forks in turn nor runs on into the test framework.
        const auto leave = qScopeGuard([] { _exit(0); });
        connectDatabase(open());
        for (int i = 0; i < draws; ++i) {
            const auto rolledBack = i % 2 ? std::make_unique<Transaction>(db()) : nullptr;
            const qint64 value = dbCounterGetNextValue("NEW");
            std::ignore = write(channel[1], &value, sizeof value);
        }
    }
    // The reading loop ends when no process holds the writing end any more, so the parent must
    // give up its own.
    close(channel[1]);

    std::set<qint64> drawn;
    for (qint64 value; read(channel[0], &value, sizeof value) == sizeof value;)
        drawn.insert(value);
    close(channel[0]);
    while (wait(nullptr) > 0) {
    }
    // The set drops duplicates, so a size of 90 shows that the 3 times 30 draws all differ.
    ASSERT_EQ(drawn.size(), processes * draws);
    EXPECT_EQ(*drawn.begin(), 1);
}

} // namespace
} // namespace vestar
