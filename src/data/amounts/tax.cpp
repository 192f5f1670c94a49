/*
 * Computes tax, net or gross as amount * share / base, rounded once at the end.
 */
#include "data/amounts/tax.h"

namespace vestar {

Decimal getPorez(TaxAmount kind, Decimal amount, Decimal ratePercent) {
    if (amount.isZero())
        return 0;
    const Decimal net = 100;
    const Decimal gross = net + ratePercent;
    const bool fromGross = kind == TaxAmount::TaxInGross || kind == TaxAmount::NetOfGross;
    // At 25 percent, 125 gross holds 125 * 25 / 125 = 25 tax.
    const Decimal share = kind == TaxAmount::NetOfGross ? net : kind == TaxAmount::GrossOfNet ? gross : ratePercent;
    return (amount * share / (fromGross ? gross : net)).rounded(2);
}

} // namespace vestar
