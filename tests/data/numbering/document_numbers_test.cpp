#include "data/database/counters.h"
#include "data/database/db.h"
#include "data/model/model.h"
#include "data/numbering/document_numbers.h"
#include "platform/environment/clock.h"
#include "platform/sql/select.h"
#include "platform/values/text.h"
#include "support/both_engines.h"
#include "support/processes.h"
#include "support/test_support.h"

#include <functional>

namespace vestar {
namespace {

struct Slips : Table {
    Slips() : Table("slips") {
        addIndex(sequenceIndex(*this, {&fltgroup, &ouaccntcode}, docdate, docrefnum));
        addIndex(placeIndex(*this, sequence, docdate, ordinal));
    }
    Text docrefnum{this, "docrefnum", 12};
    Text fltgroup{this, "fltgroup", 5};
    Text ouaccntcode{this, "ouaccntcode", 5};
    Date docdate{this, "docdate"};
    Text note{this, "note", 60};
    Text pin{this, "pin", 4, {.secret = true}};
    Text sequence{this, "sequence", 5};
    Integer ordinal{this, "ordinal"};
};
const Slips slips;

const NumberingScope slipScope{slips,         "listić", slips.docrefnum, {&slips.fltgroup, &slips.ouaccntcode},
                               slips.docdate, true};

qint64 ordinalOf(const QString& number) {
    return number.section(u'/', 0, 0).trimmed().toLongLong();
}

// As an authority would read the numbers of every group as one sequence, by the number before the "/": a slip's
// number is held by a slip of any group.
const NumberForm readAsOne{[](const QString& number) { return trimmedRight(number); },
                           [](const QString&, bool) { return QString(); },
                           [](const QString& number) { return number; },
                           [] { return Sql(); },
                           &slips.sequence,
                           &slips.ordinal,
                           [](const QString&) { return QString("S"); },
                           ordinalOf};
const NumberingScope readSlipScope{slips,         "listić", slips.docrefnum, {&slips.fltgroup, &slips.ouaccntcode},
                                   slips.docdate, true,     &readAsOne};

// The yearly restart of docs/numbering.md: the sequence number before the "/" of the newest slip, plus one, while
// that slip is of the year of the one being saved.
const QString yearly = "ALLTRIM(STR(IIF(YEAR(loLast.docdate) = YEAR(ca__slips.docdate), VAL(loLast.docrefnum) + 1, 1)))"
                       " + '/' + STR(YEAR(ca__slips.docdate), 4)";
// The same in its two steps: the stored group is put in as text first.
const QString grouped =
    "'<<typedata.prefix + ALLTRIM(ca__slips.fltgroup)>>-' + PADL(ALLTRIM(STR(VAL(SUBSTR(loLast.docrefnum, 6)) + 1)), 3, '0')";

Record slip(const QString& group, const QString& office = "ZG") {
    return Record{{slips.fltgroup, group}, {slips.ouaccntcode, office}, {slips.docdate, today()}};
}

/// Numbers its slips as an invoice's model does, from the expression of the slip's type.
class SlipModel : public Model {
public:
    SlipModel(DataSession& session) : Model(session, {tableSource(slips).keyOnly()}) {}

    QString expression = yearly;
    const NumberingScope* scope = &slipScope;
    /// Whether writing a slip fails after it has its number.
    bool failing = false;

protected:
    void numberRow(DataSource&, Record& row) override {
        takeNumber(db(), *scope, row, expression, {{"typedata", Record{{"prefix", "R"}}}});
        if (scope->form)
            row.merge({{slips.sequence, QString("S")}, {slips.ordinal, ordinalOf(row[slips.docrefnum])}});
    }
    void writeAlong(DataSource&) override {
        if (failing)
            throw Error("Disk je pun.");
    }
};

struct DocumentNumbers : BothEngines {
    void prepare() override {
        connectDatabase(open({&dbcounters, &slips}));
        setNow(QDateTime(QDate(2026, 12, 30), QTime(9, 0)));
    }
    void TearDown() override { disconnectDatabase(); }

    /// Adds the slip and saves it: its number, or why the save was refused.
    QString save(const Record& values, const QString& expression = yearly) {
        model.expression = expression;
        model.dataAdd();
        return saveAgain(values);
    }
    QString saveAgain(const Record& values = {}) {
        for (int i = 0; i < values.size(); ++i)
            model[slips].set(values.names()[i], values.values()[i]);
        return model.dataSave() ? model[slips][slips.docrefnum] : model.lastError();
    }

    QStringList stored() {
        QStringList numbers;
        for (const Record& row : select(slips).orderBy(slips.uq_id).rows(db()))
            numbers << row[slips.docrefnum];
        return numbers;
    }

    /// Runs `work` in so many processes at once, each a workstation with a model of its own: how many failed.
    int failedWorkstations(int processes, const std::function<bool(SlipModel&, int)>& work) {
        return vestar::failedWorkstations(
            processes, [&] { return open(); },
            [&](int child) {
                DataSession own;
                SlipModel workstation{own};
                return work(workstation, child);
            });
    }

    DataSession session;
    SlipModel model{session};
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

    EXPECT_EQ(save(slip("IZV"), grouped), "RIZV-001");
    EXPECT_EQ(save(slip("IZV"), grouped), "RIZV-002");

    // Numbers without the year, as fiscalised invoices have them, are unique within their year only.
    const QString premises = "ALLTRIM(STR(IIF(YEAR(loLast.docdate) = YEAR(DATE()), VAL(loLast.docrefnum) + 1, 1)))"
                             " + '/<<ALLTRIM(ca__slips.ouaccntcode)>>/1'";
    EXPECT_EQ(save(slip("F1"), premises), "1/ZG/1");
    EXPECT_EQ(save(slip("F1"), premises), "2/ZG/1");
    setNow(QDateTime(QDate(2028, 1, 3), QTime(8, 0)));
    EXPECT_EQ(save(slip("F1"), premises), "1/ZG/1");
    EXPECT_EQ(save(Record(slip("F1")).set(slips.docrefnum, "1/ZG/1")),
              "Broj 1/ZG/1 već ima drugi dokument: listić 1/ZG/1 iz 2028. godine.");
}

TEST_P(DocumentNumbers, ADocumentDatedBackTakesTheNextNumberOfItsOwnYear) {
    // Numbers without the year, as fiscalised invoices have them, and one sequence that never restarts.
    const QString premises =
        "ALLTRIM(STR(IIF(YEAR(loLast.docdate) = YEAR(ca__slips.docdate), VAL(loLast.docrefnum) + 1,"
        " 1))) + '/ZG/1'";
    const QString running = "'R' + PADL(ALLTRIM(STR(VAL(SUBSTR(loLast.docrefnum, 2)) + 1)), 4, '0')";
    for (const QString group : {"F1", "F2"}) {
        save(Record(slip(group)).set(slips.docdate, QDate(2026, 12, 30)), premises);
        save(Record(slip(group)).set(slips.docdate, QDate(2026, 12, 30)), premises);
    }
    save(Record(slip("R1")).set(slips.docdate, QDate(2026, 12, 30)), running);
    setNow(QDateTime(QDate(2027, 1, 4), QTime(8, 0)));
    save(slip("F2"), premises);
    const struct {
        const char* group;
        QDate date;
        const char* expression; // null for the year's own numbers
        const char* number;
    } cases[] = {
        {"F1", {2027, 1, 4}, nullptr, "1/ZG/1"},
        {"F1", {2026, 12, 31}, nullptr, "3/ZG/1"},
        {"F1", {2027, 1, 4}, nullptr, "2/ZG/1"},
        {"F1", {2026, 12, 31}, nullptr, "4/ZG/1"},
        {"F2", {2026, 12, 31}, nullptr, "3/ZG/1"},
        {"F2", {2027, 1, 5}, nullptr, "2/ZG/1"},
        // A year that has none yet follows the years before it, whatever came after.
        {"F2", {2025, 6, 1}, nullptr, "1/ZG/1"},
        {"R1", {2027, 1, 4}, "running", "R0002"},
        {"R1", {2027, 1, 4}, "running", "R0003"},
    };
    for (const auto& expected : cases)
        EXPECT_EQ(save(Record(slip(expected.group)).set(slips.docdate, expected.date),
                       expected.expression ? running : premises),
                  QString(expected.number))
            << expected.group << " " << qPrintable(expected.date.toString(Qt::ISODate));
}

TEST_P(DocumentNumbers, NeverStoreANumberThatTheScopeHolds) {
    save(slip("R1"));
    EXPECT_EQ(save(Record(slip("R1")).set(slips.docrefnum, "3/2026")), "3/2026");
    EXPECT_EQ(save(slip("R1")), "4/2026");
    EXPECT_EQ(save(Record(slip("R1")).set(slips.docrefnum, "2/2026")), "2/2026");

    // The newest is now the typed 2, but the 3 and the 4 that would follow it are held: numbering goes on after them.
    EXPECT_EQ(save(slip("R1")), "5/2026");
    EXPECT_EQ(save(slip("R1")), "6/2026");
    // A typed number that the scope holds is refused; another scope may hold it, and a stored slip keeps its own
    // when it is saved again.
    EXPECT_EQ(save(Record(slip("R1")).set(slips.docrefnum, "4/2026")),
              "Broj 4/2026 već ima drugi dokument: listić 4/2026 iz 2026. godine.");
    EXPECT_EQ(saveAgain({{slips.docrefnum, "7/2026"}}), "7/2026");
    EXPECT_EQ(save(slip("R1", "ST")), "1/2026");
    EXPECT_EQ(saveAgain({{slips.note, "ispravak"}}), "1/2026");

    const struct {
        const char *expression, *refusal;
    } refused[] = {
        {"''", "Izraz za broj dokumenta nije dao broj."},
        {"REPLICATE('9', 13)", "Broj 9999999999999 dulji je od 12 znakova."},
        // One that comes back to a number that it gave before, however often it sees the holder as the last.
        {"IIF(loLast.docrefnum = '1/2026', '3/2026', '1/2026')",
         "Izraz za broj dokumenta ne daje slobodan broj: broj 1/2026 već ima drugi dokument: listić 1/2026 iz 2026. "
         "godine."},
    };
    for (const auto& expected : refused) {
        EXPECT_EQ(save(slip("R1"), expected.expression), expected.refusal);
        EXPECT_EQ(model[slips][slips.docrefnum], "") << "a refused number is not kept";
    }
    expectLoggedError("VAL(loLast.docrefnum) +");
    EXPECT_TRUE(save(slip("R1"), "VAL(loLast.docrefnum) + ").contains("izraz za broj dokumenta"));
    // The newest slip's secret is not among its fields.
    expectLoggedError("pin");
    EXPECT_TRUE(save(slip("R1"), "loLast.pin").contains("pin")) << qPrintable(model.lastError());
    EXPECT_EQ(stored(), QStringList({"1/2026", "3/2026", "4/2026", "2/2026", "5/2026", "6/2026", "7/2026", "1/2026"}));
}

TEST_P(DocumentNumbers, GoOnAfterTheDocumentBeforeOneTypedBack) {
    const auto numbered = [](int n) { return QString("%1/2026").arg(n); };
    const auto type = [&](int n) { return save(Record(slip("R1")).set(slips.docrefnum, numbered(n))); };

    // A long year as the sequence gave it, and then 1 typed: numbering goes on after the last one made.
    Transaction transaction(db());
    for (int n = 2; n <= 600; ++n)
        insertRow(db(), slips, Record(slip("R1")).set(slips.docrefnum, numbered(n)));
    transaction.commit();
    EXPECT_EQ(type(1), numbered(1));
    EXPECT_EQ(save(slip("R1")), numbered(601));
    EXPECT_EQ(save(slip("R1")), numbered(602));

    // Typed backwards, each right below the one before: the numbers go on after the highest of them.
    for (int n = 620; n >= 603; --n)
        ASSERT_EQ(type(n), numbered(n));
    EXPECT_EQ(save(slip("R1")), numbered(621));

    // After one typed far ahead, the sequence went on from it; a number typed into the gap before it is followed by
    // the newest one made.
    EXPECT_EQ(type(700), numbered(700));
    EXPECT_EQ(save(slip("R1")), numbered(701));
    deleteRows(db(), slips, equals(slips.docrefnum, numbered(300)));
    EXPECT_EQ(type(300), numbered(300));
    EXPECT_EQ(save(slip("R1")), numbered(702));
    // It is the one saved before that is followed, also where it is not the highest.
    EXPECT_EQ(type(650), numbered(650));
    deleteRows(db(), slips, equals(slips.docrefnum, numbered(500)));
    EXPECT_EQ(type(500), numbered(500));
    EXPECT_EQ(save(slip("R1")), numbered(651));
}

TEST_P(DocumentNumbers, GoOnAfterTheHighestOfAYearTypedInFromItsEnd) {
    const auto numbered = [](int n) { return QString("%1/2026").arg(n); };
    Transaction transaction(db());
    for (int n = 3000; n >= 1; --n)
        insertRow(db(), slips, Record(slip("R1")).set(slips.docrefnum, numbered(n)));
    transaction.commit();
    EXPECT_EQ(save(slip("R1")), numbered(3001));
    EXPECT_EQ(save(slip("R1")), numbered(3002));
    // The last year's are not this year's: typed in from its end too, it is followed by its own highest.
    Transaction lastYear(db());
    for (int n = 40; n >= 1; --n)
        insertRow(
            db(), slips,
            Record(slip("R1")).set(slips.docrefnum, QString("%1/2025").arg(n)).set(slips.docdate, QDate(2025, 6, 1)));
    lastYear.commit();
    EXPECT_EQ(save(Record(slip("R1")).set(slips.docdate, QDate(2025, 12, 31))), "41/2025");
    EXPECT_EQ(save(slip("R1")), numbered(3003));
}

TEST_P(DocumentNumbers, ASaveThatFailsHasDrawnNothing) {
    EXPECT_EQ(save(slip("R1")), "1/2026");
    model.failing = true;
    expectLoggedError("Disk je pun.");
    EXPECT_EQ(save(slip("R1")), "Disk je pun.");
    EXPECT_EQ(model[slips][slips.docrefnum], "");
    model.failing = false;
    EXPECT_EQ(saveAgain(), "2/2026");
    EXPECT_EQ(stored(), QStringList({"1/2026", "2/2026"}));
}

// Where an authority reads the numbers of every group as one, two workstations of two groups that type the same
// numbers at once store each of them once.
TEST_P(DocumentNumbers, ANumberThatAnAuthorityReadsIsHeldInEveryGroupAlsoWhenTypedAtOnce) {
    constexpr int numbers = 60;
    model.scope = &readSlipScope;
    EXPECT_EQ(save(slip("R1")), "1/2026");
    EXPECT_EQ(save(Record(slip("R2")).set(slips.docrefnum, "1/2026")),
              "Broj 1/2026 već ima drugi dokument: listić 1/2026 iz 2026. godine.");
    ASSERT_EQ(failedWorkstations(2,
                                 [&](SlipModel& workstation, int child) {
                                     workstation.scope = &readSlipScope;
                                     const Record own = slip(child == 0 ? "R1" : "R2");
                                     for (int i = 2; i <= numbers; ++i) {
                                         workstation.dataAdd();
                                         for (int j = 0; j < own.size(); ++j)
                                             workstation[slips].set(own.names()[j], own.values()[j]);
                                         workstation[slips].set(slips.docrefnum, QString("%1/2026").arg(i));
                                         workstation.dataSave();
                                     }
                                     return true;
                                 }),
              0);
    QStringList expected;
    for (int i = 1; i <= numbers; ++i)
        expected << QString("%1/2026").arg(i);
    QStringList held = stored();
    held.sort();
    expected.sort();
    EXPECT_EQ(held, expected);
    // A made number follows the highest that the authority reads, also for a group that has none of its own.
    EXPECT_EQ(save(slip("R3")), "61/2026");
    EXPECT_EQ(save(slip("R1")), "62/2026");
}

TEST_P(DocumentNumbers, WorkstationsSavingAtOnceNeverGetOneNumber) {
    constexpr int processes = 3, saves = 15;
    // After a number typed into a gap, each of them goes on past the numbers held.
    save(slip("R1"));
    save(Record(slip("R1")).set(slips.docrefnum, "3/2026"));
    save(Record(slip("R1")).set(slips.docrefnum, "2/2026"));
    ASSERT_EQ(failedWorkstations(processes,
                                 [&](SlipModel& workstation, int) {
                                     for (int i = 0; i < saves; ++i) {
                                         workstation.failing = i % 4 == 3;
                                         workstation.dataAdd();
                                         for (int j = 0; j < slip("R1").size(); ++j)
                                             workstation[slips].set(slip("R1").names()[j], slip("R1").values()[j]);
                                         if (workstation.dataSave() == workstation.failing)
                                             return false;
                                     }
                                     return true;
                                 }),
              0);
    const QStringList numbers = stored();
    ASSERT_EQ(numbers.size(), 3 + processes * (saves - saves / 4));
    EXPECT_EQ(numbers.mid(0, 3), QStringList({"1/2026", "3/2026", "2/2026"}));
    for (int i = 3; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], QString("%1/2026").arg(i + 1));
}

} // namespace
} // namespace vestar
