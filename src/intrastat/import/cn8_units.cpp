#include "intrastat/import/cn8_units.h"

namespace vestar {

const Cn8Jmj cn8_jmj;

} // namespace vestar
