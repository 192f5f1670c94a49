/*
 * Enters the whole transit module in the application's registry by passing it to the installer of
 * each area in turn. A new area takes effect once its installer is called here.
 */
#include "transit/module.h"

#include "transit/arrival/factory.h"
#include "transit/authorisation/factory.h"
#include "transit/declaration/factory.h"
#include "transit/guarantee_register/factory.h"
#include "transit/non_arrival/factory.h"
#include "transit/print/formatters.h"
#include "transit/reports/factory.h"
#include "transit/unloading/factory.h"

namespace vestar {

void installTransit(Registry& registry) {
    installDeclarations(registry);
    installAuthorisationCodes(registry);
    addTransitFormatters(registry);
    installGuaranteeRegister(registry);
    installTransitReports(registry);
    installArrivalNotifications(registry);
    installUnloadingRemarks(registry);
    installNonArrivalInformation(registry);
}

} // namespace vestar
