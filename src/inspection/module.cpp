/*
 * Installs both kinds of inspection request into the registry passed in, sanitary first.
 */
#include "inspection/module.h"

#include "inspection/phytosanitary/factory.h"
#include "inspection/sanitary/factory.h"

namespace vestar {

void installInspection(Registry& registry) {
    installSanitaryRequests(registry);
    installPhytosanitaryRequests(registry);
}

} // namespace vestar
