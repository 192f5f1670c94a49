#include "inspection/phytosanitary/tables.h"

namespace vestar {

const GdFito gdfito;

} // namespace vestar
