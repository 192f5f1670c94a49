/*
 * Defines the shared table objects; the header's extern gives these constants external linkage.
 */
#include "legacy/users/tables.h"

namespace vestar {

const KtvUser ktvuser;
const GrupUser grupuser;
const KorNivo kornivo;
const VFolder vfolder;

} // namespace vestar
