/*
 * Defines the two shared objects through which arrival columns are named.
 */
#include "transit/arrival/tables.h"

namespace vestar {

const GdArr gdarr;
const GdArrAre gdarrare;

} // namespace vestar
