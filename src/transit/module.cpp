#include "transit/module.h"

#include "transit/declaration/factory.h"
#include "transit/print/formatters.h"

namespace vestar {

void installTransit(Registry& registry) {
    installDeclarations(registry);
    addTransitFormatters(registry);
}

} // namespace vestar
