/*
 * Runs the report screens of the transit office on both database engines and checks which
 * declarations are printed, in what order and with what totals. Tests store guarantees,
 * declarations and received messages, open a screen, fill in its filters and print it.
 * Declarations have digits for names, so listed() can reduce a whole printout to a string such as
 * "2 1 3". The last test stands apart and checks the query plan of the open declarations.
 */
#include "../guarantee_register/movements.h"
#include "platform/files/workbook.h"
#include "support/test_printers.h"
#include "transit/reports/selections.h"

namespace vestar {
namespace {

using testing::AllOf;
using testing::Not;

struct Specifications : Movements {
    /// The text on paper, on one line.
    QString print(const Screen& form, const char* button = "Radi") {
        // The first button runs the selection and "Ispis" prints it. Taking the job off the list
        // leaves none behind for the next call, and simplified() turns line breaks and runs of
        // blanks into single blanks.
        form.press(button).press("Ispis");
        return printers.jobs.takeLast().text().simplified();
    }

    /// Which of the declarations or MRNs are printed, in order.
    static QString listed(const QString& text, const QString& prefix = "L") {
        QStringList names;
        // Repeated numbers are kept in the order of the text: "L2 L1 L1" gives "2 1 1". The word
        // boundaries keep out an L inside a longer word.
        for (const auto& match : QRegularExpression("\\b" + prefix + "(\\d+)\\b").globalMatch(text))
            names << match.captured(1);
        return names.join(' ');
    }

    static void addGuarantee(const QString& grn, const QString& description, Decimal amount, const QString& currency,
                             const QString& type = "1") {
        insertRow(db(), gua,
                  {{gua.refnum, grn},
                   {gua.opis, description},
                   {gua.refamt, amount},
                   {gua.refamtcurr, currency},
                   {gua.type, type}});
    }

    static void release(const QString& name, QDate day, const QString& destination, Record guarantees) {
        // The guarantees come by value because set() adds the destination to them.
        declare(name, day, guarantees.set(gdhead.destcustoffrefnum, destination));
        receive("M" + name, {"CC028", "CC029"});
    }

    /// 1 to 4 are on their way on 10 March.
    static void addMovements() {
        release("1", march(3), "HR030163", charging("G2", 100.10_d, "G1", 20.05_d));
        release("2", march(2), "CH001251", charging("G1", 300));
        release("3", march(10), "HR030163", charging("G2", 0, "G9", 7));
        release("4", march(1), "HR030163", charging("G2", 4000));
        // 5 is dated after 10 March, and 6 is released like the others but then written off by
        // CC045.
        release("5", march(11), "HR030163", charging("G1", 1));
        release("6", march(2), "HR030163", charging("G1", 1));
        receive("M6", {"CC045"});
        // 7 is declared but receives no message, so it was never released.
        declare("7", march(2), charging("G1", 1));
        // 8 has no MRN, and the message below has none either. The two blanks must not be matched,
        // or 8 would count as released.
        declare("8", march(2), charging("G1", 1).set(gdhead.movrefnum, ""));
        receive("", {"CC029"});
    }

    static void addTraffic() {
        const auto carried = [](const char* carrier, const char* unit, const char* declarant, const char* destination,
                                Decimal value) {
            return Record{{gdhead.carrier.name, carrier},
                          {gdhead.crou, unit},
                          {gdhead.representativename, declarant},
                          {gdhead.destcustoffrefnum, destination},
                          {gdhead.totalgoodsvalue, value}};
        };
        // 4 is dated 1 March, one day before the start date that the tests fill in. The apostrophe
        // in D'Angelo checks that names survive being used in a selection.
        declare("1", march(2), carried("D'Angelo", "02", "Đurđa Šimić", "HR030163", 10.5_d));
        declare("2", march(10), carried("Čazmatrans", "01", "Đurđa Šimić", "HR030163", 200));
        declare("3", march(5), carried("D'Angelo", "77", "Ana Horvat", "CH001251", 3000));
        declare("4", march(1), carried("Bura", "01", "Ivo Ivić", "DE007601", 1));
    }

    TestPrinters printers;
};
ON_BOTH_ENGINES(Specifications);

TEST_P(Specifications, IssuedGuaranteesFollowTheChosenPeriodAndGuarantee) {
    // G1 is entered twice, which must not print its rows twice. The entry without a number must
    // not be joined to L4, whose guarantee is blank, so USD may not appear.
    addGuarantee("G1", "Redovno", 1000, "EUR");
    addGuarantee("G1", "Uneseno dvaput", 1000, "HRK");
    addGuarantee("", "Bez broja", 1000, "USD");
    const std::tuple<const char*, int, const char*> rows[] = {
        {"L1", 10, "G1"}, {"L2", 2, "G9"}, {"L3", 2, "G1"}, {"L4", 5, ""}, {"L5", 1, "G1"}};
    // The day also serves as the amount: in the period from 2 to 10 March, G1 has L3 with 2 and L1
    // with 10, together 12,00 EUR.
    for (const auto& [lrn, day, grn] : rows) {
        insertRow(db(), kontroln,
                  {{kontroln.locrefnum, lrn},
                   {kontroln.decldate, march(day)},
                   {kontroln.guarefnum, grn},
                   {kontroln.guaamtconc, day}});
    }

    const Screen form = office->open("Specifikacija izdanih provoznih jamstava").fill("startdate", march(2));
    EXPECT_EQ(form.text("guarefnum"), "Sva jamstva");
    const QString all = print(form);
    // Rows are ordered by guarantee, the blank one first, and then by date. L5 of 1 March is
    // outside the period.
    EXPECT_EQ(listed(all), "4 3 1 2");
    EXPECT_THAT(all, AllOf(Holds("od 02.03.2026 do 10.03.2026"), Holds("12,00 EUR"), Not(Holds("USD"))));

    // The guarantee is chosen by its description, and without a start date L5 is included.
    EXPECT_EQ(listed(print(form.fill({{"startdate", ""}, {"guarefnum", "Redovno"}}))), "5 3 1");
    EXPECT_THAT(print(form.fill("enddate", "")), Holds("nema izdanih jamstava"));
}

TEST_P(Specifications, OpenDeclarationsAreThoseReleasedAndNotWrittenOff) {
    addMovements();
    const Screen form = office->open("Nerazdužene prijave");
    const QString all = print(form);
    EXPECT_EQ(listed(all), "2 1 3 4");
    // Both guarantee slots of declaration 1 are added: 100.10 + 20.05 = 120.15.
    EXPECT_THAT(all, Holds("120,15"));
    // The end date drops 3 of 10 March, and the country drops 2, which goes to Switzerland.
    EXPECT_EQ(listed(print(form.fill({{"enddate", march(9)}, {"ctycode", "HR - Hrvatska"}}))), "1 4");
}

TEST_P(Specifications, DebtOfAGuaranteeIsAddedUpOverBothSlots) {
    addMovements();
    addGuarantee("G1", "Redovno", 1000, "HRK");
    addGuarantee("G1", "Uneseno dvaput", 5, "HRK");
    addGuarantee("G2", "Karnet", 9000, "EUR", tirCarnet);

    const Screen form = office->open("Zaduženost jamstava");
    // The carnet G2 is not offered as a choice, though its debt still appears on the full report.
    EXPECT_THAT(form.entries("guarefnum"),
                AllOf(testing::Contains("G1 - Redovno"), Not(testing::Contains(Holds("G2")))));
    const QString all = print(form);
    // Declaration 1 is listed twice, once for each guarantee it charges. 3 is listed once, for G9,
    // because its charge on G2 is zero.
    EXPECT_EQ(listed(all), "2 4 1 1 3");
    // For G1, 300 + 20.05 = 320.05, which leaves 679.95 of 1000; its second entry of 5 is ignored.
    // G2 has 4000 + 100.10 and, as a carnet, no remainder. G9 is not in the register but is still
    // totalled.
    EXPECT_THAT(all, Holds("G1 2 1.000,00 HRK 320,05 679,95 G2 2 9.000,00 EUR 4.100,10 G9 1 7,00"));
    EXPECT_EQ(listed(print(form.fill("guarefnum", "G1 - Redovno"))), "2 1");
}

TEST_P(Specifications, CarrierListFollowsTheDatesOnTheScreen) {
    addTraffic();
    const Screen form = office->open("Prijave po prijevoznicima");
    EXPECT_EQ(form.focus("carriername").entries("carriername"), QStringList{"Čazmatrans"});
    // The list of carriers is read when the field gets the focus, so it must be focused again
    // after the date changes. Bura, of 1 March, stays out.
    form.fill("startdate", march(2)).focus("carriername");
    EXPECT_EQ(form.entries("carriername"), QStringList({"Čazmatrans", "D'Angelo"}));
    EXPECT_EQ(listed(print(form)), "2 1 3");

    const QString one = print(form.type("carriername", "D'Angelo"));
    EXPECT_EQ(listed(one), "1 3");
    EXPECT_THAT(one, Holds("Prijevoznik: D'Angelo"));
}

TEST_P(Specifications, DeclarantsAreGroupedByUnitAndDestinationsByOffice) {
    addTraffic();
    const Screen declarants = office->open("Prijave po deklarantima").fill("startdate", march(2));
    const QString all = print(declarants, "Ipis");
    EXPECT_EQ(listed(all), "2 1 3");
    // 10.50 + 200 + 3000 = 3210.50; the 1 of declaration 4 lies before the start date.
    EXPECT_THAT(all, AllOf(Holds("02 Poslovnica Rijeka"), Holds("Sveukupno prijava: 3 3.210,50")));
    EXPECT_EQ(listed(print(declarants.fill("deklarant", "Đurđa Šimić"), "Ipis")), "2 1");
    EXPECT_EQ(listed(print(declarants.type("poslovnica", "02"), "Ipis")), "1");

    const Screen destinations = office->open("Prijave po odredištima").fill("startdate", march(2));
    // The Swiss office comes before the Croatian one, and within an office the earlier date comes
    // first.
    EXPECT_EQ(listed(print(destinations, "Ipis")), "3 1 2");
    EXPECT_EQ(listed(print(destinations.fill("destcorefnum", "HR030163"), "Ipis")), "1 2");
}

TEST_P(Specifications, SpreadsheetHoldsTheColumnNamesAndTheRows) {
    addTraffic();
    const Screen form = office->open("Prijave po odredištima");
    script().chooseFile("odredista.xls");
    form.press("->XLS");
    const Sheet sheet = readWorkbook("odredista.xls").first();
    // One row of column names and one declaration: the dates set on opening admit only number 2,
    // of 10 March.
    ASSERT_EQ(sheet.rows.size(), 2);
    QStringList names;
    for (const Value& name : sheet.rows[0])
        names << name.text();
    EXPECT_EQ(names.join(' '),
              "decldate locrefnum carriername carriercity consignorname consigneename depcustoffname depcustoffrefnum "
              "destcustoffname destcustoffrefnum representativename totalgoodsvalue totalnumitems totalgrossmass "
              "totalnumpackages drivername regnum crou crusr crdevice ouname uq_id");
    EXPECT_EQ(sheet.cell(1, 0), Value(march(10)));
    EXPECT_EQ(sheet.cell(1, 10), Value("Đurđa Šimić"));

    script().chooseFile("prazno.xls");
    form.fill("enddate", march(9)).press("->XLS");
    // A selection that finds nothing still writes the row of column names.
    EXPECT_EQ(readWorkbook("prazno.xls").first().rows.size(), 1);

    // An empty choice must write no file. The count stays at the two made above, and hidden files
    // are included so that one named just ".xls" would be noticed.
    script().chooseFile("");
    form.press("->XLS");
    EXPECT_EQ(QDir().entryList({"*xls"}, QDir::Files | QDir::Hidden).size(), 2);
}

// Through the index of the kinds alone, each declaration would walk every release that the office has ever received.
TEST(OpenDeclarations, FindTheirMessagesByMrnAndKind) {
    const Office office;
    const Sql query = select(gdhead).where(notWrittenOff()).sql(db().dialect());
    QStringList plan;
    // EXPLAIN QUERY PLAN is SQLite's own statement and describes each step in its detail column,
    // so this test does not run on both engines.
    for (const Record& step : db().rows("EXPLAIN QUERY PLAN " + query))
        plan << step.at("detail").text();
    // Two steps must search by MRN and kind together. A step that used the kind alone would not
    // contain this text.
    EXPECT_EQ(plan.filter("(movrefnum=? AND doctype=?)").size(), 2) << plan.join('\n').toStdString();
}

} // namespace
} // namespace vestar
