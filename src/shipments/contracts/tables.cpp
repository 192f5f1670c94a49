/*
 * Defines the constant table objects that the contract code shares.
 */
#include "shipments/contracts/tables.h"

namespace vestar {

const UgoZagl ugo_zagl;
const UgoSta ugo_sta;
const UgoCol ugo_col;
const UgoVal ugo_val;
const UgoRow ugo_row;

} // namespace vestar
