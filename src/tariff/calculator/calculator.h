#pragma once

#include "tariff/calculator/calculation_row.h"

namespace vestar {

class CalculatorDialogs;
class CalculatorWindows;
class Cursor;

/// The row after the operator has changed its column `changed`:
///
/// - `tar_br` takes the rates from the tariff, warns of a number to which it gives no duty, and may ask for the
///   product kind and the bases;
/// - `valuta` and `fakvrival` take today's exchange rates and give `fakvrido`;
/// - these three and `fakvrido` compute the amounts anew.
///
/// Throws Error when a read fails or an amount does not fit its column.
Record recalculated(Record row, const DeclaredColumn& changed, CalculatorDialogs& dialogs);

/// Recalculates the current row of a cursor of `gditemguaamtcalc`, asking the operator in the windows of one grid. A
/// failure is logged and shown, writes no amount and answers false.
bool valProc2(Cursor& rows, const DeclaredColumn& changed, CalculatorWindows& windows);

} // namespace vestar
