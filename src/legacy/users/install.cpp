/*
 * Registers the four tables by address; they are namespace-scope objects that outlive the call.
 */
#include "legacy/users/install.h"

#include "framework/component/registry.h"
#include "legacy/users/tables.h"

namespace vestar {

void addLegacyTables(Registry& registry) {
    registry.addTables({&ktvuser, &grupuser, &kornivo, &vfolder});
}

} // namespace vestar
