/*
 * Installs the modules of this folder by passing one registry to the install function of each, so
 * the program needs a single call.
 */
#include "outside/module.h"

#include "outside/b2bpartners/b2bpartners.h"
#include "outside/catalogue/catalogue.h"
#include "outside/customs/stand_ins.h"
#include "outside/exemptions/exemptions.h"
#include "outside/work_flow/client.h"

namespace vestar {

void installOutside(Registry& registry) {
    installB2bPartners(registry);
    installCatalogue(registry);
    installCustomsStandIns(registry);
    installExemptions(registry);
    installWorkFlowClient(registry);
}

} // namespace vestar
