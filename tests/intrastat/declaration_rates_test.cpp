#include "data/database/db.h"
#include "intrastat/declaration/rates.h"
#include "intrastat/declaration/tables.h"
#include "support/office.h"

namespace vestar {
namespace {

struct MonthlyRates : testing::Test {
    Office office;
};

TEST_F(MonthlyRates, AWorkAreaHasTheGivenMonthsAndTheKunaIsAlwaysOne) {
    const std::tuple<const char*, const char*, int, const char*, Decimal> cases[] = {
        {"03", "2013", 14, "HUF", 0.02559956_d}, // the kuna among them
        {"02", "2014", 2, "EUR", 7.651776_d},    // and the kuna, which every month has
        {"03", "2016", 2, "XDR", 9.659988_d},    {"04", "2016", 15, "XDR", 9.323689_d}, {"04", "2016", 15, "HRK", 1_d},
        {"05", "2016", 1, "HRK", 1_d},           {"3", "2013", 1, "EUR", 0_d}, // a month is two digits
    };
    for (const auto& [month, year, count, currency, rate] : cases) {
        const MonthRates rates(month, year);
        EXPECT_EQ(rates.count(), count) << month << "/" << year;
        EXPECT_EQ(rates.rate(currency), rate) << month << "/" << year << " " << currency;
    }
    EXPECT_EQ(MonthRates("03", "2013").toKuna(1000_d, "huf"), 25.59956_d);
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
    EXPECT_EQ(MonthRates("05", "2014").toKuna(2_d, "GBP"), 18.246912_d);
}

} // namespace
} // namespace vestar
