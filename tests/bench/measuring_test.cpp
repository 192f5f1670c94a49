#include "measuring.h"

#include <gtest/gtest.h>

namespace vestar {
namespace {

/// Gives its values in turn, the first of them to the round that only warms the caches.
Steps scripted(std::vector<std::vector<double>> rounds) {
    return [rounds = std::move(rounds), next = size_t(0)]() mutable { return rounds.at(next++); };
}

TEST(Measuring, AFigureIsTheMedianOfItsRoundsRatios) {
    // The machine runs at half speed from the third round until the middle of the fifth: both sides of a round slow
    // alike, but the medians of the sides alone would make the first step's ratio 20.
    const std::vector<Comparison> steps =
        sideBySide(5, scripted({{1e6, 1e6}, {100, 30}, {100, 30}, {200, 60}, {200, 60}, {200, 60}}),
                   scripted({{1, 1}, {10, 10}, {10, 10}, {20, 20}, {20, 20}, {10, 10}}));

    ASSERT_EQ(steps.size(), 2u);
    EXPECT_DOUBLE_EQ(steps[0].ours, 200);
    EXPECT_DOUBLE_EQ(steps[0].against, 10);
    EXPECT_DOUBLE_EQ(steps[0].ratio(), 10);
    EXPECT_DOUBLE_EQ(steps[1].ratio(), 3);

    const Steps ours = scripted({{7}, {100}, {100}, {200}, {200}, {200}}),
                against = scripted({{7}, {10}, {10}, {20}, {20}, {10}});
    EXPECT_DOUBLE_EQ(sideBySide(
                         5, [&] { return ours().front(); }, [&] { return against().front(); })
                         .ratio(),
                     10);

    // Sides measured on their own compare as their values do.
    EXPECT_DOUBLE_EQ((Comparison{200, 10}.ratio()), 20);
}

} // namespace
} // namespace vestar
