/*
 * Checks decimals, typed values and records, then the texts they are read from and written to.
 * Text comes in two kinds: what a Croatian user types and sees, and the neutral form that must
 * read back to an equal value. Readers report unusable input by an empty result, while division by
 * zero and access as the wrong type throw Error. Sorting and code page conversion close the file.
 */
#include "platform/values/format.h"
#include "platform/values/text.h"
#include "support/test_support.h"

namespace vestar {
namespace {

TEST(Decimal, IsExactAndRoundsHalvesAwayFromZero) {
    EXPECT_EQ(0.1_d + 0.2_d, 0.3_d);
    EXPECT_EQ((Decimal(100) / 3 * 3).toString(2), "100.00");

    // 2.665 going to 2.67 rules out rounding halves to the even digit, which would give 2.66. A
    // negative count of places rounds left of the point, so 1250 at -2 becomes 1300. A result of
    // zero loses its minus sign.
    const std::tuple<Decimal, int, const char*> cases[] = {
        {2.675_d, 2, "2.68"},  {-2.675_d, 2, "-2.68"}, {2.665_d, 2, "2.67"},  {0.5_d, 0, "1"},
        {-0.004_d, 2, "0.00"}, {1250, -2, "1300"},     {0.05_d, 4, "0.0500"}, {1e20_d, 1, "100000000000000000000.0"}};
    for (const auto& [number, places, text] : cases)
        EXPECT_EQ(number.toString(places), text);

    EXPECT_EQ((-1.29_d).truncated(1), -1.2_d);
    EXPECT_EQ((-1.2_d).floor(), -2);
    EXPECT_EQ((1.2_d).ceiling(), 2);
    EXPECT_EQ(Decimal::fromDouble(1234.56).toString(), "1234.56");
}

TEST(Decimal, RefusesWhatIsNoNumber) {
    // The comma is refused here even though readNumber accepts it from a user.
    for (const char* text : {"", "-", ".", "1,5", "1.2.3", "12x", "NaN", "Inf", "1e", "1e99999"})
        EXPECT_FALSE(Decimal::parse(QString(text))) << text;
    EXPECT_THROW(Decimal(1) / 0, Error);
    EXPECT_THROW((1e30_d).toInteger(), Error);
}

TEST(Value, EmptyIsNotNullAndTypesDoNotMix) {
    // Blank text, zero, false and null dates are empty, yet a default-built Value is not, so a
    // test for empty does not cover null.
    for (const Value& empty :
         {Value(" \t\r\n"), Value(0.00_d), Value(0), Value(false), Value(QDate()), Value(QDateTime())})
        EXPECT_TRUE(isEmpty(empty));
    EXPECT_FALSE(isEmpty(Value()));
    EXPECT_NE(Value(QDate()), Value());
    EXPECT_EQ(Value(1), Value(1.00_d));
    // Equal values must hash alike, or a QHash could miss a key stored as 1 and looked up as 1.00.
    EXPECT_EQ(qHash(Value(1)), qHash(Value(1.00_d)));
    EXPECT_NE(Value(1), Value("1"));
    EXPECT_THROW(Value("1").number(), Error);
    EXPECT_TRUE(compare(QDate(), QDate(1900, 1, 1)) < 0);
}

TEST(Record, IsOrderedCaseBlindAndCopiedByValue) {
    const Record first{{"Naziv", "Čakovec"}, {"sifra", ""}};
    Record second = first;
    // The name matches without regard to case, so this replaces the first field instead of adding
    // one.
    second.set("NAZIV", "Đakovo").set("items", QList<Record>{first});

    EXPECT_EQ(first.names(), QStringList({"Naziv", "sifra"}));
    EXPECT_EQ(first.at("naziv"), "Čakovec");
    EXPECT_EQ(second.at("naziv"), "Đakovo");
    EXPECT_EQ(second.at("ITEMS").records().first(), first);
    EXPECT_TRUE(second.remove("SIFRA"));
    EXPECT_TRUE(first.has("sifra"));
    EXPECT_THAT(errorOf([&] { second.at("sifra"); }), Holds("sifra"));
    EXPECT_TRUE(second.at("items").is(Value::Type::List));
}

TEST(Format, NumbersAreShownAndTypedTheCroatianWay) {
    EXPECT_EQ(displayNumber(-1234567.5_d, 2), "-1.234.567,50");
    EXPECT_EQ(displayNumber(-123), "-123");

    // A lone point is a grouping mark only where the digits fit: 1.234 is 1234, but 12.5 and 0.125
    // are fractions. Blank input is zero, not a refusal.
    const std::pair<QString, std::optional<Decimal>> cases[] = {{"1.234,5", 1234.5_d},
                                                                {"1234,5", 1234.5_d},
                                                                {"12.5", 12.5_d},
                                                                {"1.234", 1234},
                                                                {"0.125", 0.125_d},
                                                                {"-,5", -0.5_d},
                                                                {" ", 0},
                                                                {"12.5,3", {}},
                                                                {"1e5", {}},
                                                                {"-", {}}};
    for (const auto& [typed, number] : cases)
        EXPECT_EQ(readNumber(typed), number) << qPrintable(typed);
}

TEST(Format, FileNumbersAreReadWholeInTheirFilesMarks) {
    const NumberMarks noGrouping{u',', QChar()};
    // The caller fixes the marks, so nothing is guessed: with a decimal point, 1,5 is refused
    // because a group needs three digits, and 1234,567.5 because its first group has four.
    const struct {
        QString text;
        NumberMarks marks;
        std::optional<Decimal> number;
    } cases[] = {
        {"1,234.56", decimalPoint, 1234.56_d},
        {" -1,234,567.5 ", decimalPoint, -1234567.5_d},
        {"1.234,56", decimalComma, 1234.56_d},
        {"1234,56", noGrouping, 1234.56_d},
        {"+.5", decimalPoint, 0.5_d},
        {"", decimalPoint, 0},
        {"  ", decimalComma, 0},
        {"1.234,56", decimalPoint, {}},
        {"1,5", decimalPoint, {}},
        {"12,34.5", decimalPoint, {}},
        {"1234,567.5", decimalPoint, {}},
        {"1,234,56", noGrouping, {}},
        {"ten", decimalPoint, {}},
        {"10kg", decimalPoint, {}},
        {"10 kg", decimalComma, {}},
        {"1e3", decimalPoint, {}},
        {"1-2", decimalPoint, {}},
        {"--1", decimalPoint, {}},
        {"-", decimalPoint, {}},
        {".", decimalComma, {}},
        {"٣", decimalPoint, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readFileNumber(c.text, c.marks), c.number) << qPrintable(c.text);
}

TEST(Format, DatesAreTypedInShortForms) {
    // The clock is set because 31.12 takes the current year. Empty input gives a null date, which
    // differs from the empty optional that refuses 29.02.2026.
    setNow({{2026, 5, 4}, {8, 0}});
    const std::pair<QString, std::optional<QDate>> cases[] = {{"31.12.2026", QDate(2026, 12, 31)},
                                                              {"1.2.26.", QDate(2026, 2, 1)},
                                                              {"010299", QDate(1999, 2, 1)},
                                                              {"31.12", QDate(2026, 12, 31)},
                                                              {"", QDate()},
                                                              {"29.02.2026", {}},
                                                              {"1.2.202", {}},
                                                              {"danas", {}}};
    for (const auto& [typed, date] : cases)
        EXPECT_EQ(readDate(typed), date) << qPrintable(typed);

    EXPECT_EQ(displayDateTime(*readDateTime(u"1.7.2013 9:05")), "01.07.2013 09:05:00");
    EXPECT_FALSE(readDateTime(u"1.7.2013 24:05"));
}

TEST(Format, NeutralTextsRoundTrip) {
    const Value values[] = {-12.5_d,     7,
                            true,        QDate(2013, 7, 1),
                            QDate(),     QDateTime({2013, 7, 1}, {23, 5, 9}),
                            QDateTime(), QByteArray("\0\xff", 2),
                            " a "};
    for (const Value& value : values)
        EXPECT_EQ(fromNeutral(toNeutral(value), value.type()), value);
    EXPECT_FALSE(fromNeutral(u"1.5", Value::Type::Integer));
    EXPECT_FALSE(fromNeutral(u"2013-07-011", Value::Type::Date));
}

TEST(Text, OrdersByTheCroatianAlphabet) {
    const QStringList ordered{"",    "10",         "Cres", "čabar", "Čakovec", "Ćunski", "Dvor",   "Đakovo",
                              "Ebl", "Österreich", "Pula", "Sisak", "Šibenik", "Zagreb", "Županja"};
    // Starting from the reverse order makes the sort do real work. Đ is a letter of its own after
    // D, so Dvor precedes Đakovo, while Ö falls between E and P.
    QStringList sorted(ordered.rbegin(), ordered.rend());
    std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return compareText(a, b) < 0; });
    EXPECT_EQ(sorted, ordered);
}

TEST(Text, ConvertsCodePage1250) {
    EXPECT_EQ(toCp1250(u"čćđšžČĆĐŠŽ€"), QByteArray::fromHex("e8e6f09a9ec8c6d08a8e80"));
    EXPECT_EQ(fromCp1250(QByteArray::fromHex("41e8e6f09a9e")), "Ačćđšž");
    // A character outside the code page becomes one question mark, even the emoji, which is two
    // UTF-16 units.
    EXPECT_EQ(toCp1250(u"aЖ😀b"), "a??b");
}

} // namespace
} // namespace vestar
