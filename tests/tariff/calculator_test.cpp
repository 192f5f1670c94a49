/*
 * Checks the duty calculation from its innermost step outward. Duty texts are turned into coded
 * items, the arithmetic runs on such items alone, and exchange rates and tariff lookups are read
 * from a database. Tests of the whole calculator then work as a user does: a value entered in the
 * current row goes to `valProc2`, scripted dialogs supply the bases it asks for, and the amounts
 * are read back from the same row. Dialog answers have to be queued before the entry that opens
 * the dialog. The last test turns finished rows into the printed report.
 */
#include "tariff/calculator/calculator.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "master/code_lists/tables.h"
#include "platform/cursor/data_session.h"
#include "platform/environment/resources.h"
#include "platform/report/report.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/test_printers.h"
#include "tariff/calculator/amounts.h"
#include "tariff/calculator/duty_text.h"
#include "tariff/calculator/print_data.h"
#include "tariff/calculator/questions.h"
#include "tariff/calculator/rates.h"

#include <QKeyEvent>
#include <QWindow>

namespace vestar {
namespace {

// The tests take both the column names and blank rows from this one table description.
const GuaAmtCalc& line = gditemguaamtcalc;

// Puts the items in the order of their codes, so that a comparison does not depend on the order in
// which the parser added them. `items` is a copy, and the caller's string keeps its order.
QString sorted(ItemString items) {
    items.sortByCode();
    return items.toString();
}

TEST(DutyText, GivesTheItemsOfEachPart) {
    // An amount without a quantity counts per one unit, so `2,5 EUR kg std qual` gives NOP2K=1. A
    // percentage with a space before its sign is split into rate and unit, while `5%` stays whole
    // in NOC1R and leaves K and M empty. MIN and MAX may come in either order, and a currency in
    // small letters gives no items.
    const std::pair<const char*, const char*> cases[] = {
        {"12,8 % + 176,8 EUR 100 kg/net", "NOC1K=%:NOC1M=:NOC1R=12,8:NOP1K=100:NOP1M=kg/net:NOP1R=176,8:"},
        {"176,8 EUR/100 kg + 2,5 EUR kg std qual",
         "NOP1K=100:NOP1M=kg:NOP1R=176,8:NOP2K=1:NOP2M=kg std qual:NOP2R=2,5:"},
        {"3 EUR/1000 kom + 5 %", "NOP1K=1000:NOP1M=kom:NOP1R=3:"},
        {"5% MIN 1,1 EUR 100 kg MAX 20%",
         "MNP1K=100:MNP1M=kg:MNP1R=1,1:MXC1K=:MXC1M=:MXC1R=20%:NOC1K=:NOC1M=:NOC1R=5%:"},
        {"5% MAX 20% MIN 1,1 EUR 100 kg",
         "MNP1K=100:MNP1M=kg:MNP1R=1,1:MXC1K=:MXC1M=:MXC1R=20%:NOC1K=:NOC1M=:NOC1R=5%:"},
        {"4 EUR", "NOP1K=1:NOP1M=:NOP1R=4:"},
        {"SL", ""},
        {"2 eur kg", ""}};
    for (const auto& [text, items] : cases)
        EXPECT_EQ(sorted(getStopeObj2(text)), items) << text;
}

TEST(ItemStrings, ReadStoredTextsAndAreNeverCut) {
    // The blanks up to 120 characters imitate a stored text. Its last item has no closing colon,
    // so OKI is not read: its number is the default 1 and the item is missing from the final
    // string.
    ItemString items(QString("NOC1R=12,8%:NOP1K=:TRI=    1234,500:OKI=7").leftJustified(120));
    EXPECT_EQ(items.number("NOC1R"), 12.8_d);
    EXPECT_EQ(items.number("TRI"), 1234.5_d);
    // The default serves for an absent item, not for an empty one: NOP1K is there without a value
    // and counts as 0.
    EXPECT_EQ(items.number("NOP1K", 1), 0);
    EXPECT_EQ(items.number("OKI", 1), 1);
    items.setBase("TRI", 5);
    // A base is written with three decimals, right-aligned to twelve characters. This one needs
    // fifteen and has to stay whole, because losing a digit would change the duty.
    items.setBase("OGI", 12345678901);
    EXPECT_EQ(items.toString(), "NOC1R=12,8%:NOP1K=:TRI=       5,000:OGI=12345678901,000:");
}

TEST(Amounts, AgreeWithFiguresWorkedByHand) {
    using Kind = Breakdown::Kind;
    // On 1000 the duty is 100, which MXC1R cuts to 50. The minimum is base / 100 x 2 x 7,5: a base
    // of 1000 gives 150, which wins even over the maximum, and a base of 100 gives 15, which
    // leaves the 50.
    const char* limited = "NOC1R=10:MNP1R=2:MNP1K=100:MXC1R=5:PDV=0:";
    // The minimum is the OGI base times 4 and counts once the OKI base exceeds 100: at 100 the
    // duty of 100 stands, at 101 the minimum is 404. It yields to a higher duty, as 900 on 9000,
    // and applies below the threshold when the duty itself is zero.
    const char* sensitive = "NOC1R=10:OKI=100:OGI=4:PDV=0:";
    // A zero rate differs from no rate: PDV alone gives nothing to cover, but together with
    // NOC1R=0 it is charged. The value is rounded to a whole number first, so 1000,5 counts as
    // 1001 and 25 % of it is 250,25.
    const struct {
        const char* number;
        Decimal value;
        const char* rates;
        const char* bases;
        Decimal toCover;
        Kind kind = Kind::Tariff;
    } cases[] = {{"", 1000, "UST=30:", "", 300, Kind::FlatRate},
                 {"1", 1000, "PDV=25:", "", 0, Kind::None},
                 {"1", 1000, "NOC1R=10:PDV=25:", "", 375},
                 {"1", 1000.5_d, "NOC1R=0:PDV=25:", "", 250.25_d},
                 // 25 x 5,50 x 7,5 + 3 x 2 x 7,5
                 {"1", 0, "NOP1R=5,50:NOP1K=100:NOP2R=2:PDV=0:", "NOP1R=2500:NOP2R=3:", 1076.25_d},
                 {"1", 1000, limited, "MNP1R=1000:", 150},
                 {"1", 1000, limited, "MNP1R=100:", 50},
                 {"1", 1000, "NOC1R=10:MXP1R=1:PDV=0:", "", 100},
                 // 2 x 100 + 2 x 0,6 + 2 x 0,2 = 201,60, and 25 % of 1202
                 {"1", 1000, "NOC1R=0:TRI=100:NCI=0,600:NAI=0,200:PDV=25:", "TRI=2:NCI=2:NAI=2:", 502.1_d},
                 // 5000 + the scale of 55000, 7400, and 25 % of 62400
                 {"87032319", 50000, "NOC1R=10:TRT=AN:PDV=25:", "", 28000},
                 {"87032390", 50000, "NOC1R=10:TRT=AR:PDV=0:", "TRT=1600:", 5000 + 11100},
                 {"87032390", 50000, "NOC1R=10:TRT=AR:PDV=0:", "TRT=1601:", 5000 + 14800},
                 {"87113090", 10000, "NOC1R=0:TRT=MR:PDV=0:", "TRT=251:", 2600},
                 {"88022000", 60000, "NOC1R=0:TRT=AN:PDV=0:", "", 8300},
                 {"1", 1000, sensitive, "OKI=100:OGI=100:", 100},
                 {"1", 1000, sensitive, "OKI=101:OGI=101:", 404, Kind::Minimum},
                 {"1", 9000, sensitive, "OKI=101:OGI=101:", 900},
                 {"1", 0, sensitive, "OKI=1:OGI=1:", 4, Kind::Minimum}};
    for (const auto& given : cases) {
        // The bases go before the rates here, the reverse of their order in the table above. Both
        // have the same type, so the compiler would not notice a swap.
        const Breakdown result =
            calcGDav2({given.number, given.value, 7.5_d, ItemString(given.bases), ItemString(given.rates)});
        EXPECT_EQ(result.toCover, given.toCover) << given.rates << ' ' << given.bases;
        EXPECT_EQ(result.kind, given.kind) << given.rates << ' ' << given.bases;
    }
    // The scale works by bands, not by one rate on the whole value: 50000 bears 6500, and the next
    // 5000 add 900 to make the 7400 used in the vehicle cases above.
    const std::pair<int, int> scale[] = {{50000, 6500}, {260000, 61300}, {500000, 177500}, {700000, 303500}};
    for (const auto& [value, excise] : scale)
        EXPECT_EQ(trosProm(value), excise);
}

struct RatesOnEachEngine : BothEngines {};
ON_BOTH_ENGINES(RatesOnEachEngine);

TEST_P(RatesOnEachEngine, CustomsRateCountsFromItsFirstToItsLastDayElseTheListServes) {
    Office office{{.location = location()}};
    setNow({QDate(2026, 3, 10), QTime(12, 0)});
    // Each rate starts at 15:00 of its first day and ends at midnight as its last day begins. At
    // noon on the 10th a comparison by time would therefore miss the rate of that single day; only
    // a comparison by date finds it.
    const auto addRate = [](const char* currency, int from, int to, Decimal rate) {
        insertRow(db(), cartecaji,
                  {{cartecaji.nid_val, currency},
                   {cartecaji.vsdt, QDateTime(QDate(2026, 3, from), QTime(15, 0))},
                   {cartecaji.vedt, QDate(2026, 3, to).startOfDay()},
                   {cartecaji.stecaj, rate}});
    };
    const auto both = [](const char* currency) {
        const ExchangeRates rates = exchangeRates(currency);
        return std::pair(rates.currency, rates.euro);
    };
    // These two periods end the day before and start the day after today, so neither may be taken
    // in place of the 6,5 that covers the 10th alone.
    addRate("840", 1, 9, 5);
    addRate("840", 11, 20, 8);
    addRate("840", 10, 10, 6.5_d);
    addRate("977", 1, 20, 4);
    EXPECT_EQ(both("840"), std::pair(6.5_d, 7.5345_d));
    // The 4 stored for 977 is not used while 978 has no row of its own. Once 978 has one, both
    // stored rates count.
    EXPECT_EQ(both("977"), std::pair(3.85232868_d, 7.5345_d));
    addRate("978", 1, 20, 7.5_d);
    EXPECT_EQ(both("977"), std::pair(4_d, 7.5_d));
    // An unknown currency has the rate 0 and raises no error. The euro is then 7,5345 again,
    // although 978 has a stored 7,5 by now.
    EXPECT_EQ(both("999"), std::pair(0_d, 7.5345_d));
    EXPECT_EQ(garStope2("0101").items.toString(), "NOC1R=0:PDV=0:");
}

struct Calculator : testing::Test {
    // Declared first, so that it is built before the cursor and the windows and destroyed after
    // them.
    Office office{{.rows = Rows::Sample}};
    Cursor row{line};
    CalculatorWindows windows;

    Calculator() { row.append(); }

    // `T` is deduced from the column alone, so a test can pass a plain literal such as "840" or
    // 1001 and have it converted to the column's type.
    template <class T>
    bool enter(const TypedColumn<T>& column, std::type_identity_t<T> value) {
        // The calculation reads the row, so the value has to be there before `valProc2` runs. A
        // plain `row.set` in a test stores a value without calculating, which saves a first round
        // of dialogs or notices.
        row.set(column, value);
        bool done = false;
        withDialogs([&] { done = valProc2(row, column, windows); });
        return done;
    }
    // Queues the answer to one dialog. The record is captured by copy because the dialog opens
    // only later, during `enter`.
    void answerBases(const Record& bases) {
        office.onDialog([=](Screen dialog) { dialog.fill(bases).press("Snimi"); });
    }
};

TEST_F(Calculator, RateStringHoldsExciseFeesVatAndMinimum) {
    const QString percent = "NOC1K=%:NOC1M=:NOC1R=";
    EXPECT_EQ(garStope2(" ").items.toString(), "UST=30:");
    EXPECT_EQ(garStope2("0201").items.toString(), "NOC1R=0:OGI=20000,00:OGM=24:OKI=3000,00:OKM=22:PDV=0:");
    // The second argument names the excise group, which brings in TRI with its unit and code.
    // Vehicle numbers such as 87032319 get their TRT from the number alone.
    EXPECT_EQ(garStope2("08081080", "CI").items.toString(), percent + "9:PDV=25:TRI=1,10:TRM=11:TRS=29:TRT=CI:");
    EXPECT_EQ(garStope2("24021000", "C2").items.toString(), percent + "26:PDV=25:TRI=197,50:TRM=12:TRS=29:TRT=C2:");
    EXPECT_EQ(garStope2("21069059", "S1").items.toString(), percent + "9:PDV=25:TRI=0,00:TRM=:TRS=:TRT=S1:");
    EXPECT_EQ(garStope2("87032319").items.text("TRT"), "AN");
    EXPECT_EQ(garStope2("87113090").items.text("TRT"), "MR");

    // Of several rates the last one counts, so `25,10` means 25 and 10 and gives 10, while the
    // `,00` of `25,00` is read as decimals. An empty text gives 0, and a lone 20 gives 25.
    const std::pair<const char*, const char*> vat[] = {{"10; 23", "23"}, {"25,10", "10"}, {"25 i 0", "0"},
                                                       {"", "0"},        {"20", "25"},    {"25,00", "25"}};
    for (const auto& [text, rate] : vat) {
        updateRows(db(), custtariff, {{custtariff.pdv_stope, text}}, equals(custtariff.tarbr, "08081080"));
        EXPECT_EQ(garStope2("08081080").items.text("PDV"), rate) << text;
    }
}

TEST_F(Calculator, SensitiveGoodsAreFoundByNumberThenHeadingThenRange) {
    const auto add = [](const char* number, const char* kind, bool unused = false) {
        insertRow(db(), sensgoods,
                  {{sensgoods.tarbr, number}, {sensgoods.dtarbr, kind}, {sensgoods.ne_koristi, unused}});
    };
    add("0203", "");
    add("02031110", "");
    add("020311", "S1");
    // An entry marked as unused is passed over even though its number matches exactly, so the
    // search goes on to the range of headings.
    add("02041000", "", true);
    // A kind without an entry of its own, such as XX, falls back to the exact number without a
    // kind. The range takes in its last heading and the longer numbers under it, as 02061010
    // shows, but it does not serve a search for kind S1.
    const std::array<const char*, 3> cases[] = {{"02031110", "", "02031110"},
                                                {"02031110", "XX", "02031110"},
                                                {"02031110", "S1", "020311"},
                                                {"02032000", "", "0203"},
                                                {"02041000", "", "0201 do 0206"},
                                                {"0206", "", "0201 do 0206"},
                                                {"02061010", "", "0201 do 0206"},
                                                {"02071000", "", ""},
                                                {"02041000", "S1", ""}};
    for (const auto& [number, kind, listed] : cases)
        EXPECT_EQ(osjStope(number, kind).value_or(sensgoods.blankRow())[sensgoods.tarbr], listed) << number << kind;
}

TEST_F(Calculator, ProductKindsDependOnTheNumber) {
    // Takes the last kind on offer, so where a number allows several, the expected code shows
    // where the list ends. Numbers that are too short to decide, such as 24021, give no kind,
    // whereas 2403 is enough by itself.
    struct LastKind : CalculatorWindows {
        QString chooseProductKind(const QList<ProductKind>& kinds) override { return kinds.last().code; }
    } dialogs;
    const std::pair<const char*, const char*> cases[] = {{"24021000", "CG"},
                                                         {"24021", ""},
                                                         {"2403", "D2"},
                                                         {"27101231", "B2"},
                                                         {"27102049", "U2"},
                                                         {"2710194", ""},
                                                         {"27101925", "K2"},
                                                         {"27111900", "N2"},
                                                         {"88022000", "AN"},
                                                         {"880220", ""},
                                                         {"21069059", "S3"},
                                                         {"22029010", "PV"},
                                                         {"", ""}};
    for (const auto& [number, kind] : cases)
        EXPECT_EQ(vrb2(number, dialogs), kind) << number;
}

TEST_F(Calculator, GoodsWithoutNumberBearTheFlatRateOfTheConvertedValue) {
    // The currency goes first, so that the amount is converted at 6,5 when it is entered: 1001 x
    // 6,5 = 6506,5, rounded to 6507, of which 30 % is 1952,10.
    enter(line.valuta, "840");
    enter(line.fakvrival, 1001);
    EXPECT_EQ(row[line.fakvrido], 6507);
    EXPECT_EQ(row[line.izndav], 1952.1_d);
    EXPECT_EQ(row[line.tecajeur], 7.5_d);

    // Without a rate the last converted value stays in the row. A value can still be typed
    // straight into the converted field, and the flat rate follows it.
    enter(line.valuta, "999");
    EXPECT_TRUE(script().noticed("Nema tečaja za valutu 999"));
    EXPECT_EQ(row[line.fakvrido], 6507);
    enter(line.fakvrido, 100);
    EXPECT_EQ(row[line.izndav], 30);
}

TEST_F(Calculator, LevyBaseIsAskedOfferedAgainAndTheRatesStay) {
    enter(line.fakvrido, 10000);
    office.onDialog([](Screen dialog) {
        EXPECT_EQ(dialog.caption(), "Unos osnovica za obračun");
        EXPECT_TRUE(dialog.shows("Prelevman 12 EUR 100kg"));
        EXPECT_FALSE(dialog.shows("fldtriosn"));
        dialog.type("2000").key("Return");
    });
    enter(line.tar_br, "07020000");
    // The minimum 20 x 12 x 7,5 beats 8,8 %; VAT is 25 % of 11800.
    EXPECT_EQ(row[line.izndav], 1800 + 2950);

    // This number asks for no base, yet the 2000 kg entered before have to outlast it: the next
    // dialog offers them again.
    enter(line.tar_br, "08081080");
    office.onDialog([](Screen dialog) {
        EXPECT_EQ(dialog.text("Osnovica za prelevman (kg)"), "2.000,000");
        // Escape drops the typed 1, and the row keeps the base of 2000.
        dialog.type("1").key("Escape");
    });
    enter(line.tar_br, "07020000");
    EXPECT_EQ(row[line.osn], "MNP1R=    2000,000:");

    // The tariff now says 0 %, but a new value is calculated with the rates stored when the number
    // was entered: 8,8 % of 100000 is 8800, and 25 % of 108800 is 27200.
    updateRows(db(), custtariff, {{custtariff.wto_stopa, "0 %"}}, equals(custtariff.tarbr, "07020000"));
    enter(line.fakvrido, 100000);
    EXPECT_EQ(row[line.izndav], 8800 + 27200);
}

TEST_F(Calculator, DigitsTypedBeforeTheBaseIsAskedGoIntoItsField) {
    enter(line.fakvrido, 10000);
    QWindow* window = office.mainWindow().widget().windowHandle();
    for (const QChar key : QString("2000\r")) {
        const int code = key == '\r' ? int(Qt::Key_Return) : Qt::Key_0 + key.digitValue();
        // The events are posted to the main window, not sent, so they wait in the queue until
        // `enter` runs an event loop. By then the dialog is open and has to receive them in place
        // of the window they were addressed to.
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, code, {}, key));
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, code, {}, key));
    }
    // The keys typed ahead answer the dialog by themselves.
    office.onDialog([&](Screen dialog) { office.waitUntil([&] { return !dialog.isOpen(); }); });
    enter(line.tar_br, "07020000");
    EXPECT_EQ(row[line.izndav], 1800 + 2950);
}

TEST_F(Calculator, LeviesOfOneUnitShareABaseEachOtherUnitIsAskedAndALongRateStringKeepsItsVat) {
    insertRow(db(), custtariff,
              {{custtariff.tarbr, "1806"},
               {custtariff.pdv_stope, "25"},
               {custtariff.wto_stopa, "8 % + 10 EUR 100 kg + 2 EUR hl MIN 1 % + 40 EUR kom MAX 18 % + 5 EUR 100 kg"}});
    row.set(line.fakvrido, 1000);
    // Three answers serve four levies: the 400 kg count for both the first levy and the one in the
    // maximum, which is why MXP1R is found in the row afterwards.
    answerBases({{"fldprl1osn", 400}, {"fldprl2osn", 3}, {"fldprl3osn", 2}});
    enter(line.tar_br, "1806");
    // The minimum 10 + 600 is above 80 + 300 + 45; VAT is 25 % of 1610.
    EXPECT_EQ(row[line.izndav], 610 + 402.5_d);
    EXPECT_THAT(row[line.osn], Holds("MXP1R=     400,000:"));
    // VAT comes late in the string, so a cut at 120 characters would lose it and the amount above
    // would be too low.
    EXPECT_GT(row[line.stopa].size(), 120);
}

TEST_F(Calculator, ANumberThatTheTariffGivesNoDutyIsToldAndBearsOnlyTheMinimum) {
    row.set(line.fakvrido, 1000);
    EXPECT_TRUE(enter(line.tar_br, "0101"));
    EXPECT_TRUE(script().noticed("Tarifnog broja 0101 nema u carinskoj tarifi"));
    EXPECT_EQ(row[line.izndav], 0);

    // The quantity of 10 is far below the threshold of 3000, but the tariff gives no duty here, so
    // the minimum applies all the same: 2 x 20000.
    answerBases({{"fldokikol", 10}, {"fldokiosn", 2}});
    enter(line.tar_br, "0201");
    EXPECT_TRUE(script().noticed("Tarifni broj 0201 u carinskoj tarifi nema stopu carine"));
    EXPECT_EQ(row[line.izndav], 40000);

    updateRows(db(), custtariff, {{custtariff.wto_stopa, "SL"}}, equals(custtariff.tarbr, "08081080"));
    enter(line.tar_br, "08081080");
    EXPECT_TRUE(script().noticed(R"(Stopu carine "SL" tarifnog broja 08081080 nije moguće pročitati)"));
    EXPECT_EQ(row[line.izndav], 0);
}

TEST_F(Calculator, ChosenExciseGroupSetsTheExciseAndRoadFeesUseItsBase) {
    row.set(line.fakvrido, 10000);
    office.onDialog([](Screen chooser) {
        EXPECT_EQ(chooser.caption(), "Podaci o proizvodu");
        EXPECT_EQ(chooser.column("Opis"),
                  QStringList({"Plinsko ulje za pogon 2450,00", "Plinsko ulje za grijanje 340,00"}));
        chooser.key("Down, Return");
    });
    office.onDialog([](Screen dialog) {
        EXPECT_TRUE(dialog.shows("Trošarina 340,00Kn/1000 litara"));
        EXPECT_FALSE(dialog.shows("Zapremina"));
        // A negative base is refused and the dialog stays open, so the same dialog can be
        // corrected.
        dialog.fill("fldtriosn", -2).press("Snimi");
        ASSERT_TRUE(dialog.isOpen());
        dialog.fill("fldtriosn", 2).press("Snimi");
    });
    enter(line.tar_br, "27101943");
    // 350 + 2 x (340 + 600 + 200), and 25 % of 12630
    EXPECT_EQ(row[line.izndav], 2630 + 3157.5_d);

    // 1900 is above 1600, which doubles the excise scale.
    answerBases({{"Zapremina", 1900}});
    enter(line.tar_br, "87032390");
    // 1000 + 2 x 13 % of 11000, and 25 % of 13860
    EXPECT_EQ(row[line.izndav], 3860 + 3465);
}

TEST_F(Calculator, SensitiveGoodsTakeTheMinimumUntilTheNumberChanges) {
    row.set(line.fakvrido, 1000);
    office.onDialog([](Screen chooser) {
        EXPECT_EQ(chooser.cell("Opis"), "Popularna skupina (180,00)");
        // Escape does not leave the goods without excise: the group shown in the list, at 180,00,
        // is still applied.
        chooser.key("Escape");
    });
    office.onDialog([](Screen dialog) {
        dialog.fill({{"fldtriosn", 40}, {"Količina koja se prevozi (1000 komada)", 40}, {"fldokiosn", 40}});
        dialog.press("Snimi");
    });
    enter(line.tar_br, "24022090");
    // 576 + 40 x 180, and 25 % of 8776
    EXPECT_EQ(row[line.izntar], 7776 + 2194);
    // The tariff amount is kept beside the minimum. The row owes the higher of the two, here 36000
    // against 9970.
    EXPECT_EQ(row[line.izndav], 36000);
    EXPECT_EQ(row[line.kolmin], 40);

    enter(line.tar_br, "08081080");
    EXPECT_EQ(row[line.izndav], 90 + 272.5_d);
    EXPECT_EQ(row[line.iznmin], 0);
    EXPECT_EQ(row[line.kolmin], 0);
}

TEST_F(Calculator, FailureIsToldAndWritesNoAmount) {
    enter(line.fakvrido, 1000);
    // Makes the lookup of sensitive goods fail in the middle of the calculation. The 300 from the
    // first entry has to survive, and no rate string may be left behind.
    db().execute("DROP TABLE sensgoods");
    expectLoggedError("sensgoods");
    script().expectMessage("");
    EXPECT_FALSE(enter(line.tar_br, "08081080"));
    EXPECT_EQ(row[line.izndav], 300);
    EXPECT_EQ(row[line.stopa], "");
}

TEST_F(Calculator, PrintHasALineForEachDutyAndEachValueOnce) {
    const auto stored = [](int item, const char* number, const char* rates, const char* bases) {
        return line.blankRow().merge({{line.rbr_im, item},
                                      {line.tar_br, number},
                                      {line.fakvrido, 1000},
                                      {line.tecajeur, 7.5_d},
                                      {line.stopa, rates},
                                      {line.osn, bases}});
    };
    DataSession session;
    // The first two rows share an item number, yet the print numbers its items 1 to 4. The two
    // levies of 1806 have the same rate and become one line: base 1 + 3, amount 4 x 2 x 7,5 = 60.
    prepData2({stored(1, "", "UST=30:", ""), stored(1, "1806", "NOC1R=10:NOP1R=2:NOP2R=2:PDV=0:", "NOP1R=1:NOP2R=3:"),
               stored(2, "2710", "NOC1R=0:TRS=05:TRI=100:NCI=10:PDV=25:", "TRI=2:NCI=2:"),
               stored(3, "1701", "NOC1R=0:OKI=1:OGI=4:PDV=0:", "OKI=5:OGI=5:")},
              session);
    session.create("ca__gdhead", {{"locrefnum"}, {"movrefnum"}, {"decldate", ColumnType::Date}})
        .append({{"locrefnum", "26LRN1"}, {"decldate", QDate(2026, 3, 10)}});
    Variables names;
    names.set("oapp", app().toRecord());
    const ReportRun run{.templatePath = resourcePath("reports/tariff/guarantee_calculation.xml"),
                        .cursor = "c_gdavobr"};
    writePdf(*layOutReport(run, session, names), "duty.pdf");

    const QString text = pdfText("duty.pdf");
    for (const char* printed :
         {"1 1.000,00 77 Paušalni iznos 1.000,00 30,00 300,00", "2 1806 1.000,00 10 Carina 1.000,00 10,00 100,00",
          "2 1806 16 Prelevman 4,000 2,00 60,00", "2 1806 37 PDV 1.160,00 0,00 0,00",
          "3 2710 1.000,00 05 Trošarina 2,000 100,00 200,00", "3 2710 10 Carina", "3 2710 36 PDV 1.220,00 25,00 305,00",
          "4 1701 1.000,00 MN Minimalni iznos 5,000 4,00 20,00", "4.000,00 985,00", "autoceste (Kn) 20,00",
          "mogući dug (Kn) 1.005,00"})
        EXPECT_THAT(text, Holds(printed));
    // One line for the flat rate, three each for 1806 and 2710, and one for the minimum. The road
    // fee of 20 has no line: it raises the VAT base to 1220 and is added below the total, 985 + 20
    // = 1005.
    EXPECT_EQ(session[c_gdavobr].count(), 8);

    // The session is used again on purpose: an empty calculation has to clear the eight lines of
    // the previous one.
    prepData2({}, session);
    writePdf(*layOutReport(run, session, names), "none.pdf");
    EXPECT_THAT(pdfText("none.pdf"), Holds("nema izračuna"));
}

} // namespace
} // namespace vestar
