#include "platform/values/allocation.h"

#include <gmock/gmock.h>

namespace vestar {
namespace {

QString shares(Decimal total, const QList<Decimal>& keys, bool inHundredths = false) {
    const std::optional<QList<Decimal>> spread =
        inHundredths ? allocateInHundredths(total, keys) : allocate(total, keys);
    if (!spread)
        return "none";
    QStringList text;
    for (const Decimal& share : *spread)
        text << share.toString();
    return text.join(' ');
}

TEST(Allocation, SharesAddUpToTheTotalWithoutGoingBelowTheMinimum) {
    const QList<Decimal> ten(10, Decimal(1));
    QList<Decimal> oneLarge(9, Decimal(1));
    oneLarge << 991;
    const std::tuple<Decimal, QList<Decimal>, const char*> cases[] = {
        {100, {100, 200, 400}, "15 29 56"},
        {100.55_d, {100, 200, 400}, "15 29 56.55"}, // the difference lands on the largest
        {2, {100, 200, 400}, "0.29 0.57 1.14"},     // no more units than rows: hundredths
        {61.5_d, {0, 100, 100}, "1 30.5 30"},       // a key of 0 still gets the minimum; first on ties
        {15, ten, "1 1 1 1 1 2 2 2 2 2"},           // the difference would push the largest below 1
        {0.05_d, oneLarge, "0.01 0.01 0.01 0.01 0 0 0 0 0 0.01"},
        {0.01_d, ten, "0.01 0 0 0 0 0 0 0 0 0"},
        {0.015_d, {1, 2}, "0.005 0.01"},
        {0, {1, 2}, "none"},
        {-5, {1, 2}, "none"},
        {5, {0, 0}, "none"},
        {5, {}, "none"},
    };
    for (const auto& [total, keys, expected] : cases)
        EXPECT_EQ(shares(total, keys), expected) << total.toString().toStdString();
}

TEST(Allocation, InHundredthsWithoutMinimum) {
    const std::tuple<Decimal, QList<Decimal>, const char*> cases[] = {
        {10, {1, 1, 1}, "3.34 3.33 3.33"}, // the first of the largest takes the cent
        {40, {100, 300}, "10 30"},
        {0.01_d, {1, 1, 1}, "0.01 0 0"},
        {0.02_d, {0, 0, 1}, "0 0 0.02"},
        {-3, {1, 1}, "none"},
        {3, {0, 0}, "none"},
    };
    for (const auto& [total, keys, expected] : cases)
        EXPECT_EQ(shares(total, keys, true), expected) << total.toString().toStdString();
}

} // namespace
} // namespace vestar
