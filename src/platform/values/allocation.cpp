#include "platform/values/allocation.h"

#include <algorithm>
#include <numeric>

namespace vestar {
namespace {

/// The rows by their values, largest first; on ties the first row first.
QList<int> largestFirst(const QList<Decimal>& values) {
    QList<int> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, [&](int left, int right) { return values[right] < values[left]; });
    return order;
}

QList<Decimal> inHundredths(Decimal total, const QList<Decimal>& keys) {
    const Decimal hundredth = 0.01_d;
    QList<Decimal> shares(keys.size(), Decimal(0));
    Decimal left = total;
    for (const int row : largestFirst(keys)) {
        if (left.isZero())
            break;
        shares[row] = std::min(hundredth, left);
        left -= shares[row];
    }
    return shares;
}

/// Takes the difference between the shares and the total off the largest shares, never below `minimum`, or adds it to
/// the largest.
void settle(QList<Decimal>& shares, Decimal total, Decimal minimum) {
    Decimal excess = std::accumulate(shares.begin(), shares.end(), Decimal(0)) - total;
    const QList<int> order = largestFirst(shares);
    if (excess < 0)
        shares[order.first()] -= excess;
    for (const int row : order) {
        if (excess <= 0)
            break;
        const Decimal taken = std::min(excess, shares[row] - minimum);
        shares[row] -= taken;
        excess -= taken;
    }
}

Decimal sumOf(const QList<Decimal>& values) {
    return std::accumulate(values.begin(), values.end(), Decimal(0));
}

} // namespace

std::optional<QList<Decimal>> allocateInHundredths(Decimal total, const QList<Decimal>& keys) {
    const Decimal keySum = sumOf(keys);
    if (total <= 0 || keys.isEmpty() || keySum <= 0)
        return std::nullopt;
    QList<Decimal> shares;
    for (const Decimal& key : keys)
        shares << (key * total / keySum).rounded(2);
    settle(shares, total, Decimal(0));
    return shares;
}

std::optional<QList<Decimal>> allocate(Decimal total, const QList<Decimal>& keys) {
    const Decimal keySum = sumOf(keys);
    const Decimal rows = Decimal(static_cast<qint64>(keys.size()));
    if (total <= 0 || keys.isEmpty() || keySum <= 0)
        return std::nullopt;
    if (total < rows * 0.01_d)
        return inHundredths(total, keys);

    const bool inUnits = total > rows;
    const Decimal minimum = inUnits ? Decimal(1) : 0.01_d;
    const Decimal perKey = (total - rows * minimum) / keySum;
    QList<Decimal> shares;
    for (const Decimal& key : keys)
        shares << (key * perKey).rounded(inUnits ? 0 : 2) + minimum;
    settle(shares, total, minimum);
    return shares;
}

} // namespace vestar
