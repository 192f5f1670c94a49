#include "app/module.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "framework/lookup/tables.h"

namespace vestar {

void installApp(Registry& registry) {
    registry.addFactory("lookup", [] { return std::make_unique<StandardFactory>(lookupTable, "Lookup"); });
}

} // namespace vestar
