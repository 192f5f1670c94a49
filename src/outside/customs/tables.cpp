/*
 * Defines the six customs tables; four share the plain `OutsideDocument` layout and differ only by
 * name.
 */
#include "outside/customs/tables.h"

namespace vestar {

const AesGdHead aesgdhead;
const AesGdMrp aesgdmrp;
const OutsideDocument ecsgdhead("ecsgdhead");
const OutsideDocument ecsgdarr("ecsgdarr");
const OutsideDocument icsgdhead("icsgdhead");
const OutsideDocument icsgdarr("icsgdarr");

} // namespace vestar
