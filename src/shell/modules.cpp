/*
 * Passes one registry through the install function of each module, in a fixed order that starts
 * with the framework and ends with the shell's own inbox procedures.
 */
#include "shell/modules.h"

#include "app/module.h"
#include "framework/component/registry.h"
#include "g2b/module.h"
#include "guarantees/module.h"
#include "import/module.h"
#include "inspection/module.h"
#include "intrastat/module.h"
#include "invoicing/module.h"
#include "master/module.h"
#include "outside/module.h"
#include "shell/startup/g2b_inbox.h"
#include "shipments/module.h"
#include "tariff/module.h"
#include "transit/module.h"

namespace vestar {

// The calls run one after another on the same registry, so a module can count on what those above
// it have registered, but not on those below.
void installModules(Registry& registry) {
    installFramework(registry);
    installApp(registry);
    installOutside(registry);
    installMaster(registry);
    installTariff(registry);
    installGuarantees(registry);
    installG2b(registry);
    installTransit(registry);
    installImport(registry);
    installInspection(registry);
    installInvoicing(registry);
    installShipments(registry);
    installIntrastat(registry);
    installG2bInbox(registry);
}

} // namespace vestar
