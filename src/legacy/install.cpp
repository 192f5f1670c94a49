/*
 * Registers the seven legacy tables with one addTables() call, passing the address of each
 * definition rather than a copy.
 */
#include "legacy/install.h"

#include "framework/component/registry.h"
#include "legacy/controls/small_controls.h"
#include "legacy/lookups/order_mark_box.h"
#include "legacy/shell_parts/scripts_form.h"
#include "legacy/users/tables.h"

namespace vestar {

void addLegacyTables(Registry& registry) {
    registry.addTables({&ktvuser, &grupuser, &kornivo, &vfolder, &skripta, &vtempldoc, &oznal});
}

} // namespace vestar
