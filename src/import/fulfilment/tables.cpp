/*
 * Defines the one shared `aisgdmrp` object and names its table.
 */
#include "import/fulfilment/tables.h"

namespace vestar {

AisGdMrp::AisGdMrp() : Table("aisgdmrp") {}

const AisGdMrp aisgdmrp;

} // namespace vestar
