/*
 * Checks how the exchange rates of a month are read, typed in and kept from being entered twice.
 * The first tests build MonthRates straight from a month and a year and compare its figures with
 * literal rates, and the screen test then shows that a rate saved in the "instrates" list is found
 * by the next MonthRates built. The last test runs once per engine and holds a second connection
 * from open() beside the office's own, which plays the other workstation.
 */
#include "data/database/db.h"
#include "intrastat/declaration/rates.h"
#include "intrastat/declaration/tables.h"
#include "support/both_engines.h"
#include "support/office.h"

namespace vestar {
namespace {

struct MonthlyRates : testing::Test {
    Office office;
};

struct RatesOfAMonth : BothEngines {};
ON_BOTH_ENGINES(RatesOfAMonth);

TEST_F(MonthlyRates, AWorkAreaHasTheGivenMonthsAndTheKunaIsAlwaysOne) {
    const std::tuple<const char*, const char*, int, const char*, Decimal> cases[] = {
        {"03", "2013", 14, "HUF", 0.02559956_d}, // the kuna among them
        {"02", "2014", 2, "EUR", 7.651776_d},    // and the kuna, which every month has
        {"03", "2016", 2, "XDR", 9.659988_d},    {"04", "2016", 15, "XDR", 9.323689_d}, {"04", "2016", 15, "HRK", 1_d},
        {"05", "2016", 1, "HRK", 1_d},           {"3", "2013", 1, "EUR", 0_d}, // a month is two digits
    };
    // A currency without a rate in the month gives 0 and does not throw. The month "3" matches no
    // stored period, so it has a count of 1, the kuna alone, and 0 for EUR.
    for (const auto& [month, year, count, currency, rate] : cases) {
        const MonthRates rates(month, year);
        EXPECT_EQ(rates.count(), count) << month << "/" << year;
        EXPECT_EQ(rates.rate(currency), rate) << month << "/" << year << " " << currency;
    }
    // The currency is found in lower case too, and the rate is for one unit: 1000 × 0.02559956 =
    // 25.59956.
    EXPECT_EQ(MonthRates("03", "2013").toKuna(1000_d, "huf"), 25.59956_d);
    // May 2016 holds the kuna alone. A zero amount needs no rate and stays 0, while any other
    // amount in EUR throws, so a missing rate cannot turn a value into 0 unnoticed.
    EXPECT_EQ(MonthRates("05", "2016").toKuna(0_d, "EUR"), 0_d);
    EXPECT_THROW(MonthRates("05", "2016").toKuna(1_d, "EUR"), Error);
}

TEST_F(MonthlyRates, AMonthTypedOnItsScreenConvertsAtOnce) {
    auto list = office.openComponent("viewer", "instrates");
    list.press("cmdnew")
        .fill({{"refyear", "2014"}, {"refmonth", "05"}, {"currency", "GBP"}, {"rate", "9,123456"}})
        .press("cmdsave")
        .close();
    EXPECT_EQ(list.cell("Valuta"), "GBP");
    // The comma typed on the screen is the decimal separator: 2 × 9.123456 = 18.246912.
    EXPECT_EQ(MonthRates("05", "2014").toKuna(2_d, "GBP"), 18.246912_d);
}

// A month and currency that has its rate already keeps it, whether it was typed here or stored by another workstation
// since the editor opened, and the operator is told why.
TEST_P(RatesOfAMonth, ASecondRateOfAMonthAndCurrencyIsToldThatItHasOne) {
    Office office{{.location = location()}};
    const auto workstation = open();
    const Record may{{"refyear", "2014"}, {"refmonth", "05"}, {"currency", "GBP"}};
    const auto rateOf = [&] {
        return select(instrates)
            .where(equals(instrates.refyear, "2014") && equals(instrates.refmonth, "05") &&
                   equals(instrates.currency, "GBP"))
            .rows(*workstation);
    };
    const std::pair<const char*, std::function<void()>> earlier[] = {
        {"typed here",
         [&] {
             office.openComponent("viewer", "instrates")
                 .press("cmdnew")
                 .fill(Record(may).merge({{"rate", "9,1"}}))
                 .press("cmdsave")
                 .close();
         }},
        {"stored by another workstation",
         [&] {
             insertRow(*workstation, instrates,
                       {{instrates.refyear, "2014"},
                        {instrates.refmonth, "05"},
                        {instrates.currency, "GBP"},
                        {instrates.rate, 9.1_d}});
         }},
    };
    expectLoggedError("instrates");
    for (const auto& [who, store] : earlier) {
        SCOPED_TRACE(who);
        // The editor is opened and filled before store() runs, so the rate of 9.1 appears behind
        // an editor that has already begun. Storing first would leave out the case of the other
        // workstation.
        const Screen editor =
            office.openComponent("viewer", "instrates").press("cmdnew").fill(Record(may).merge({{"rate", "9,2"}}));
        store();
        script().expectMessage("Podaci nisu snimljeni.\nZa taj mjesec i tu valutu tečaj je već upisan.");
        editor.press("cmdsave");
        script().finish();
        // One row, still at 9.1, shows that the refused 9.2 was neither added beside it nor
        // written over it.
        ASSERT_EQ(rateOf().size(), 1);
        EXPECT_EQ(rateOf().first()[instrates.rate], 9.1_d);
        // Both passes use the same month and currency, so the refused entry is dropped and the
        // stored row deleted before the next pass. A row left over would make the second store()
        // collide instead of the editor.
        editor.press("cmdrevert").close();
        deleteRows(*workstation, instrates, equals(instrates.currency, "GBP"));
    }
}

} // namespace
} // namespace vestar
