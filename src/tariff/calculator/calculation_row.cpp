/*
 * Defines the one shared layout object, whose column addresses the calculator compares to tell
 * which column changed.
 */
#include "tariff/calculator/calculation_row.h"

namespace vestar {

const GuaAmtCalc gditemguaamtcalc;

} // namespace vestar
