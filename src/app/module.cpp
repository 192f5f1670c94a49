/*
 * Registers printing and the "lookup" factory, whose callback makes a new StandardFactory over
 * lookupTable each time it runs.
 */
#include "app/module.h"

#include "app/factory/standard_factory.h"
#include "app/printing/print_manager.h"
#include "framework/component/registry.h"
#include "framework/lookup/tables.h"

namespace vestar {

void installApp(Registry& registry) {
    installPrinting(registry);
    registry.addFactory("lookup", [] { return std::make_unique<StandardFactory>(lookupTable, "Lookup"); });
}

} // namespace vestar
