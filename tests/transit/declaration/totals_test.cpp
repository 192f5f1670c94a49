/*
 * Checks what headerTotals works out from the items: the guarantee amounts, split between ordinary
 * and sensitive goods and converted to the guarantee's currency, and the number of packages. The
 * result holds just the calculated columns, so the tests merge it into a head or read single
 * values from it. PackageCounts is tested separately, since it keeps its counts from one call to
 * the next.
 */
#include "transit/declaration/declarations.h"
#include "transit/declaration/totals.h"

namespace vestar {
namespace {

using DeclarationTotals = Declarations;

Record item(const QString& commodityCode, Decimal debt) {
    return gditem.blankRow().merge({{gditem.commodcode, commodityCode}, {gditem.izndav, debt}});
}

// Trimming removes the space that a missing number would leave in front, as in \"750 HRK\", so an
// unused guarantee reads simply \"0\".
QString guaranteeOf(const Record& head, const DeclaredGuarantee& columns) {
    return QStringList{head[columns.refnum], head[columns.amtconc].toString(), head[columns.curr]}.join(' ').trimmed();
}

// The debts are 700, 300 and 50, and the 300 belong to the sensitive goods. With a place for them
// the split is 750 and 300; without one, as when another guarantee holds the second place, all
// 1050 go on the first. In euros 300 becomes 40 and 1050 becomes 140, a rate of 7.5.
TEST_F(DeclarationTotals, SensitiveGoodsGoOnTheirOwnGuaranteeWhenThereIsAPlaceForIt) {
    const struct {
        QString first, firstCurrency, second, secondCurrency, forSensitive, wantedFirst, wantedSecond;
    } cases[] = {
        {"R", "HRK", "", "", "", "R 1050 HRK", "0"},
        {"R", "", "", "", "S", "R 750 HRK", "S 300 HRK"},
        {"S", "EUR", "R", "HRK", "S", "S 140 EUR", "R 0 HRK"},
        {"R", "HRK", "S", "EUR", "S", "R 750 HRK", "S 40 EUR"},
        {"", "", "S", "HRK", "S", "750 HRK", "S 300 HRK"},
        {"", "eur", "", "", "S", "S 1050 eur", "0"},
        {"R", "HRK", "X", "HRK", "S", "R 1050 HRK", "X 0 HRK"},
        // The register's currency holds for the amount too.
        {"R", "HRK", "", "", euroGrn, "R 750 HRK", euroGrn + " 40 EUR"},
        {"", "EUR", "", "", sensitiveGrn, sensitiveGrn + " 1050 HRK", "0"},
    };
    for (const auto& given : cases) {
        // The 99 is a leftover amount that the calculation must overwrite, even where the second
        // guarantee gets nothing.
        Record head = gdhead.blankRow().merge({{gdhead.gua1.refnum, given.first},
                                               {gdhead.gua1.curr, given.firstCurrency},
                                               {gdhead.gua2.refnum, given.second},
                                               {gdhead.gua2.curr, given.secondCurrency},
                                               {gdhead.gua2.amtconc, 99}});
        head.merge(headerTotals(head, {item("", 700), item("1701", 300), item("", 50)}, given.forSensitive));
        EXPECT_EQ(guaranteeOf(head, gdhead.gua1), given.wantedFirst);
        EXPECT_EQ(guaranteeOf(head, gdhead.gua2), given.wantedSecond) << given.wantedFirst.toStdString();
    }
}

TEST_F(DeclarationTotals, EurosAreChargedAtTheRateOfTheCurrentYear) {
    const Record head = gdhead.blankRow().set(gdhead.gua1.curr, "EUR");
    const std::pair<int, Decimal> cases[] = {{2011, 1333.33_d}, {2012, 1335.83_d}, {2013, 1346.71_d}, {2014, 1313.15_d},
                                             {2015, 1308.47_d}, {2016, 1309.07_d}, {2017, 1333.33_d}};
    for (const auto& [year, amount] : cases) {
        // The rate follows the clock and not a date in the head, so the test moves the clock. For
        // 2011, 10000 at 7.5 gives 1333.33.
        setNow(QDate(year, 3, 1).startOfDay());
        EXPECT_EQ(headerTotals(head, {item("", 10000)}, "")[gdhead.gua1.amtconc], amount) << year;
    }
}

TEST_F(DeclarationTotals, BulkGoodsCountAsOnePackage) {
    const auto row = [](const char* kind, int number) {
        return Record{{gditempackages.packageskind, kind}, {gditempackages.packagesnum, number}};
    };
    // Ten cartons count as 10 and the bulk row of 3 as 1, which makes 11 for this item. It is
    // passed twice, and the item between adds nothing: 22.
    const Record packed =
        item("", 0).set(gditem.packages, rowsToXml(gditempackages.columnSpecs(), {row("CT", 10), row("VL", 3)}));
    EXPECT_EQ(headerTotals(gdhead.blankRow(), {packed, item("", 0), packed}, "")[gdhead.totalnumpackages], 22);
}

TEST_F(DeclarationTotals, AnItemsPackagesAreCountedAgainOnceTheyChange) {
    const auto packed = [](const char* key, int number) {
        const Record row{{gditempackages.packageskind, "CT"}, {gditempackages.packagesnum, number}};
        return item("", 0).merge(
            {{gditem.cguid, key}, {gditem.packages, rowsToXml(gditempackages.columnSpecs(), {row})}});
    };
    // The same object is used throughout, because the test is about what it remembers. Item a goes
    // from 10 to 4 under an unchanged key, so the total must fall from 13 to 7.
    PackageCounts counts;
    EXPECT_EQ(counts.total({packed("a", 10), packed("b", 3)}), 13);
    EXPECT_EQ(counts.total({packed("a", 4), packed("b", 3)}), 7);
    // Item a is gone and must not be counted any more. The last two items share a key but still
    // count separately: 3 + 5 + 6 = 14.
    EXPECT_EQ(counts.total({packed("b", 3), packed("", 5), packed("", 6)}), 14);
}

} // namespace
} // namespace vestar
