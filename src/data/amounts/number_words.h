#pragma once

#include "platform/values/decimal.h"

namespace vestar {

// Both round to two decimals and throw Error for more than 15 whole digits.

/// In Croatian: "dvijetisućestodvadesettri Kn i 45 Lp".
QString btoS(Decimal amount);

/// In English: "Two Thousand One Hundred and Twenty Three and Forty Five Hundredths".
QString numToStr(Decimal number);

} // namespace vestar
