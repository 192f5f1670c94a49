#pragma once

#include "platform/values/record.h"
#include "tariff/calculator/item_string.h"

// What the calculator reads from the work area. Of several rows that match, the oldest counts. A failed read throws.

namespace vestar {

struct TariffRates {
    ItemString items;
    /// Why no duty and VAT are calculated: the tariff lacks the number, has no duty text for it, or one that cannot be
    /// read. "" when the tariff gives the rates.
    QString gap;
};

/// The rates of a tariff number today: duty, excise, road fees, VAT and the minimum of sensitive goods. A blank number
/// has the flat rate. One that the tariff lacks or gives no duty has a duty and VAT of 0, and `gap` says why.
TariffRates garStope2(const QString& tariffNumber, const QString& productKind = {});

/// The row of `sensgoods` for the number itself, else for its heading, else for a range that holds it. A product kind
/// that no row carries counts as none.
std::optional<Record> osjStope(const QString& tariffNumber, const QString& productKind);

/// National currency for one unit; 0 when there is no rate.
struct ExchangeRates {
    Decimal currency;
    Decimal euro;
};

/// Today's customs rates of a numeric currency code and of the euro. When either is missing, both come from the
/// list `tecaji` as far as it has them.
ExchangeRates exchangeRates(const QString& currency);

} // namespace vestar
