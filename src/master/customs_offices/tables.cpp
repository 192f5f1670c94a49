#include "master/customs_offices/tables.h"

namespace vestar {

const Carine carine;

} // namespace vestar
