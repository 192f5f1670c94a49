#pragma once

#include "tariff/calculator/item_string.h"

namespace vestar {

/// The duty items of a tariff line's duty text, "5 % + 2,5 EUR kg MIN 1,1 EUR 100 kg MAX 20 %". Each of the normal,
/// the minimum and the maximum part gives at most one percentage, which stands first, and two levies.
ItemString getStopeObj2(const QString& dutyText);

} // namespace vestar
