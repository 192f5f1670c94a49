#include "framework/lookup/tables.h"

namespace vestar {

const LookupTable lookupTable;
const LookTmpl looktmpl;

} // namespace vestar
