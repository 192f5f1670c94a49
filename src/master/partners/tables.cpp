#include "master/partners/tables.h"

namespace vestar {

const Imenik imenik;

} // namespace vestar
