#include "transit/module.h"

#include "transit/declaration/factory.h"

namespace vestar {

void installTransit(Registry& registry) {
    installDeclarations(registry);
}

} // namespace vestar
