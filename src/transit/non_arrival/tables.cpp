#include "transit/non_arrival/tables.h"

namespace vestar {

const GdMrp gdmrp;

} // namespace vestar
