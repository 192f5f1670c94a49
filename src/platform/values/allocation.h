#pragma once

#include "platform/values/decimal.h"

#include <QList>
#include <optional>

namespace vestar {

/// `total` split over rows in proportion to their keys, so that the shares add up to it exactly.
///
/// Every row gets a minimum share, one unit, or one hundredth when there are no more units than rows, and its
/// proportional part in whole units or hundredths. The rounding difference comes off the largest shares, the first row
/// first on ties, never below the minimum, or is added to the largest. A total of less than a hundredth a row goes in
/// hundredths to the rows with the largest keys, the last taking what remains, and the others get 0.
///
/// None when nothing can be split: a total of 0 or less, no rows, or keys that add up to 0 or less.
std::optional<QList<Decimal>> allocate(Decimal total, const QList<Decimal>& keys);

/// `total` split over rows in proportion to their keys in hundredths, with no minimum share, so that the shares add up
/// to it exactly: the rounding difference comes off or goes to the largest shares, the first row first on ties, never
/// below 0. None when nothing can be split, as for allocate().
std::optional<QList<Decimal>> allocateInHundredths(Decimal total, const QList<Decimal>& keys);

} // namespace vestar
