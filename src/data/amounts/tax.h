#pragma once

#include "platform/values/decimal.h"

namespace vestar {

enum class TaxAmount { TaxInGross, NetOfGross, TaxOnNet, GrossOfNet };

/// Rounded to two decimals.
Decimal getPorez(TaxAmount kind, Decimal amount, Decimal ratePercent);

} // namespace vestar
