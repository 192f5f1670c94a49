#include "data/database/counters.h"
#include "data/database/db.h"
#include "data/numbering/document_numbers.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"
#include "support/both_engines.h"
#include "support/test_support.h"

#include <sys/wait.h>
#include <unistd.h>

namespace vestar {
namespace {

struct Slips : Table {
    Slips() : Table("slips") {}
    Text docrefnum{this, "docrefnum", 12};
    Text fltgroup{this, "fltgroup", 5};
    Text ouaccntcode{this, "ouaccntcode", 5};
    Date docdate{this, "docdate"};
    Text note{this, "note", 60};
};
const Slips slips;

const NumberingScope slipScope{slips, slips.docrefnum, {&slips.fltgroup, &slips.ouaccntcode}};

// The yearly restart of docs/numbering.md: the sequence number before the "/" of the newest slip, plus one, while
// that slip is of this year.
const QString yearly = "ALLTRIM(STR(IIF(YEAR(loLast.docdate) = YEAR(DATE()), VAL(loLast.docrefnum) + 1, 1)))"
                       " + '/' + STR(YEAR(DATE()), 4)";
// The same in its two steps: the stored group is put in as text first.
const QString grouped = "'<<ALLTRIM(slip.fltgroup)>>-' + PADL(ALLTRIM(STR(VAL(SUBSTR(loLast.docrefnum, 5)) + 1)), 3, '0')";

Record slip(const QString& group, const QString& office = "ZG") {
    return Record{{slips.fltgroup, group}, {slips.ouaccntcode, office}, {slips.docdate, today()}};
}

struct DocumentNumbers : BothEngines {
    void prepare() override {
        connectDatabase(open({&dbcounters, &slips}));
        setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 0)));
    }
    void TearDown() override { disconnectDatabase(); }

    /// What a document's save does: the number and the row in one transaction. Returns the number or the refusal.
    QString save(Record row, const QString& expression = yearly, bool commit = true) {
        Transaction transaction(db());
        const QString refusal = takeNumber(db(), slipScope, row, expression, {{"slip", row}});
        if (!refusal.isEmpty())
            return refusal;
        if (row.value("uq_id").isNull())
            insertRow(db(), slips, row);
        else
            updateRows(db(), slips, Record{{slips.docrefnum, row[slips.docrefnum]}, {slips.note, row[slips.note]}},
                       equals(slips.uq_id, row.at("uq_id")));
        if (commit)
            transaction.commit();
        return row[slips.docrefnum];
    }

    QStringList stored() {
        QStringList numbers;
        for (const Record& row : select(slips).orderBy(slips.uq_id).rows(db()))
            numbers << row[slips.docrefnum];
        return numbers;
    }
};
ON_BOTH_ENGINES(DocumentNumbers);

TEST(NumberingExpressions, ComputeFromTheNamedRecordsWithTheLanguagesFunctions) {
    setNow(QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    const Record last{{"docrefnum", "0041/POSL1/2"}, {"docdate", QDate(2025, 12, 31)}, {"fltgroup", "R1 "}};
    const Record names{{"loLast", last}, {"slip", Record{{"fltgroup", "  IZV"}, {"docrefnum", ""}}}, {"ou", "ZG"}};
    const struct {
        const char *expression, *number;
    } cases[] = {
        {"PADL(VAL(loLast.docrefnum) + 1, 4, '0')", "0042"},
        {"GETWORDNUM(loLast.docrefnum, 2, '/') + '-' + ou", "POSL1-ZG"},
        {"SUBSTR(loLast.docrefnum, 6, 5) + RIGHT(loLast.docrefnum, 1)", "POSL12"},
        {"ALLTRIM(slip.fltgroup) + TRIM(loLast.fltgroup)", "IZVR1"},
        {"STR(YEAR(DATE()), 4) + STR(YEAR(loLast.docdate), 5)", "2026 2025"},
        {"IIF(YEAR(loLast.docdate) < YEAR(DATE()), 'novi', 'isti')", "novi"},
        {"IIF(EMPTY(slip.docrefnum), 1, 2) + 41", "42"},
        {"'<<ou>>' + '<<STR(MONTH(DATE()), 2)>>'", "ZG 3"},
        {"<<VAL(loLast.docrefnum) * 2>>", "82"},
        {"IIF(ou = 'ZG' AND VAL(loLast.docrefnum) >= 41, 'da', 'ne')", "da"},
        {"'  ' + ou + '  '", "ZG"},
        {".NULL.", ""},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(evaluateNumbering(expected.expression, names), expected.number) << expected.expression;
}

TEST(NumberingExpressions, ReachNothingButTheirRecords) {
    // A stored note that closes the quote is put into the expression by the first step, but what it calls is
    // refused like any other call of something that the language does not have.
    const Record names{{"loLast", Record{{"docrefnum", "7"}}},
                       {"slip", Record{{"note", "' + FILETOSTR('/etc/passwd') + '"}}}};
    for (const char* expression : {
             "FILETOSTR('/etc/passwd')",
             "IIF(.F., SQLEXEC(1, 'DELETE FROM slips'), '1')",
             "'<<GETENV(\"HOME\")>>'",
             "RUN('rm -rf /') + loLast.docrefnum",
             "'<<slip.note>>'",
             "ca__slips.docrefnum",
             "app.company.password",
             "loLast.docrefnum + UNKNOWN",
         })
        EXPECT_THROW(evaluateNumbering(expression, names), ParseError) << expression;
}

TEST_P(DocumentNumbers, RestartEachYearFromABlankLastDocumentPerScope) {
    EXPECT_EQ(save(slip("R1")), "1/2026");
    EXPECT_EQ(save(slip("R1")), "2/2026");
    EXPECT_EQ(save(slip("R1", "ST")), "1/2026");
    EXPECT_EQ(save(slip("R2")), "1/2026");
    setNow(QDateTime(QDate(2027, 1, 2), QTime(8, 0)));
    EXPECT_EQ(save(slip("R1")), "1/2027");
    EXPECT_EQ(save(slip("R1")), "2/2027");
    EXPECT_EQ(save(slip("R1", "ST")), "1/2027");

    EXPECT_EQ(save(slip("IZV"), grouped), "IZV-001");
    EXPECT_EQ(save(slip("IZV"), grouped), "IZV-002");
}

TEST_P(DocumentNumbers, NeverStoreANumberThatTheScopeHolds) {
    save(slip("R1"));
    Record typed = slip("R1");
    typed.set(slips.docrefnum, "3/2026");
    EXPECT_EQ(save(typed), "3/2026");
    EXPECT_EQ(save(slip("R1")), "4/2026");
    typed.set(slips.docrefnum, "2/2026");
    EXPECT_EQ(save(typed), "2/2026");

    // The newest is now the typed 2, so the next one made is 3, which exists; a typed 4 exists too.
    EXPECT_EQ(save(slip("R1")), "Broj 3/2026 već ima drugi dokument, pa ovaj nije spremljen.");
    typed.set(slips.docrefnum, "4/2026");
    EXPECT_EQ(save(typed), "Broj 4/2026 već ima drugi dokument, pa ovaj nije spremljen.");
    // Another scope may hold it, and a stored document keeps its own when it is saved again.
    EXPECT_EQ(save(slip("R1", "ST")), "1/2026");
    Record again = select(slips).where(equals(slips.docrefnum, "4/2026")).first(db()).value();
    again.set(slips.note, "ispravak");
    EXPECT_EQ(save(again), "4/2026");

    EXPECT_EQ(save(slip("R1"), "''"), "Izraz za broj dokumenta nije dao broj, pa dokument nije spremljen.");
    EXPECT_EQ(save(slip("R1"), "REPLICATE('9', 13)"),
              "Broj 9999999999999 dulji je od 12 znakova, pa dokument nije spremljen.");
    EXPECT_THROW(save(slip("R1"), "VAL(loLast.docrefnum) + "), ParseError);
    EXPECT_EQ(stored(), QStringList({"1/2026", "3/2026", "4/2026", "2/2026", "1/2026"}));
}

TEST_P(DocumentNumbers, ASaveThatFailsHasDrawnNothing) {
    EXPECT_EQ(save(slip("R1")), "1/2026");
    EXPECT_EQ(save(slip("R1"), yearly, false), "2/2026");
    EXPECT_EQ(save(slip("R1")), "2/2026");
    EXPECT_EQ(stored(), QStringList({"1/2026", "2/2026"}));
}

TEST_P(DocumentNumbers, WorkstationsSavingAtOnceNeverGetOneNumber) {
    constexpr int processes = 3, saves = 15;
    disconnectDatabase();
    for (int child = 0; child < processes; ++child) {
        if (fork() != 0)
            continue;
        const auto leave = qScopeGuard([] { _exit(0); });
        try {
            connectDatabase(open());
            for (int i = 0; i < saves; ++i)
                save(slip("R1"), yearly, i % 4 != 3);
        } catch (...) {
            _exit(1);
        }
    }
    int failed = 0;
    for (int status; wait(&status) > 0;)
        failed += !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    ASSERT_EQ(failed, 0);

    connectDatabase(open());
    QStringList numbers = stored();
    ASSERT_EQ(numbers.size(), processes * (saves - saves / 4));
    for (int i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], QString("%1/2026").arg(i + 1));
}

} // namespace
} // namespace vestar
