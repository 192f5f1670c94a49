/*
 * Checks calendar arithmetic, tax splitting and the spelling of amounts in Croatian and English,
 * mostly as tables of calls beside their expected results. The functions work on their arguments
 * alone here, so no database is connected.
 */
#include "data/amounts/number_words.h"
#include "data/amounts/tax.h"
#include "data/calendar/dates.h"
#include "support/test_support.h"

namespace vestar {
namespace {

TEST(Dates, CountByTheCalendar) {
    // February 2026 has four Mondays, so asking for the fifth gives the last, the 23rd. The last
    // case goes back a year and a month before the days: 31 March 2026, 31 March 2025, 28
    // February, 26 February.
    const std::pair<QDate, QDate> dates[] = {
        {ldom(2024, 2), {2024, 2, 29}},
        {nthSomedayOfMonth(1, 1, 2, 2026), {2026, 2, 1}},
        {nthSomedayOfMonth(2, 7, 2, 2026), {2026, 2, 14}},
        {nthSomedayOfMonth(5, 2, 2, 2026), {2026, 2, 23}},
        {calcDatDdMmGg({2026, 3, 31}, 2, 1, 1, -1), {2025, 2, 26}},
    };
    for (const auto& [found, expected] : dates)
        EXPECT_EQ(found, expected);
    // Periods add in months of 30 days: 20 and 20 days make 10 days and 1 month. An age counts
    // full months, and 19 February is a day short of the fourth.
    const std::pair<QString, const char*> texts[] = {
        {calcDdMmYy("200000", "200000"), "100100"},
        {calcDdMmYy("311101", "301102"), "000005"},
        {hrDan({2026, 12, 27}) + hrDan({}), "Nedjelja"},
        {dateInWords({2026, 2, 22}), "Sunday, February 22nd, 2026"},
        {dateInWords({2026, 2, 12}), "Thursday, February 12th, 2026"},
        {calcAge({2013, 10, 20}, {2026, 2, 19}), "12 Years, 03 Months"},
        {getElapsedTime3(93784), "  1 Days 02 Hrs 03 Min 04 Sec "},
    };
    for (const auto& [found, expected] : texts)
        EXPECT_EQ(found, expected);
    EXPECT_TRUE(emptyD({}) && emptyD(QDate(1900, 1, 1)) && !emptyD(QDate(1900, 1, 2)));
}

TEST(Amounts, SplitTax) {
    EXPECT_EQ(getPorez(TaxAmount::TaxInGross, 100, 13), 11.50_d);
    EXPECT_EQ(getPorez(TaxAmount::NetOfGross, 100, 13), 88.50_d);
    // The exact tax is -0.025, so halves round away from zero, as 0.125 does below.
    EXPECT_EQ(getPorez(TaxAmount::TaxOnNet, -0.10_d, 25), -0.03_d);
    EXPECT_EQ(getPorez(TaxAmount::GrossOfNet, 0.10_d, 25), 0.13_d);
}

TEST(Amounts, AreWrittenInWords) {
    // Rounding comes before the wording: -11999.995 becomes 12000.00 and is spelled as twelve
    // thousand.
    const std::pair<QString, const char*> cases[] = {
        {btoS(0.05_d), "nula Kn i 05 Lp"},
        {btoS(2123.45_d), "dvijetisućestodvadesettri Kn i 45 Lp"},
        {btoS(-11999.995_d), "minusdvanaesttisuća Kn i 00 Lp"},
        {btoS(5'021'000'602), "petmilijardidvadesetjedanmilijunšestodvije Kn i 00 Lp"},
        {numToStr(0), "Zero"},
        {numToStr(-2000115.4_d), "[MINUS Two Million One Hundred and Fifteen and Forty Hundredths]"},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(found, expected);
    EXPECT_THROW(btoS(1e15_d), Error);
}

} // namespace
} // namespace vestar
