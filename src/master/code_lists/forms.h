#pragma once

#include "controls/containers/layout.h"

namespace vestar {

class Table;
struct BasicCodes;

// The editors of the code lists that are more than a field for each column.

/// `mask` is the code's.
Item basicCodesForm(const BasicCodes& table, const char* mask);
Item packageKindForm();
Item measurementUnitForm();
Item sensitiveGoodsForm();
Item currencyForm();
Item exchangeRateForm();
Item taxTariffForm();
Item unitOfMeasureForm();
Item tariffTextForm();
Item tradeNameForm();
Item countryForm();
Item locationForm();
Item cashDeskForm();

} // namespace vestar
