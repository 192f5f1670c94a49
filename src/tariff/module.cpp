#include "tariff/module.h"

#include "framework/component/registry.h"
#include "tariff/calculator/calculation_row.h"
#include "tariff/national/national_tariff.h"
#include "tariff/tariff_copies.h"

namespace vestar {

void installTariff(Registry& registry) {
    installNationalTariff(registry);
    registry.addLayouts({&gditemguaamtcalc});
    for (const CachedTable& copy : tariffCopies()) {
        if (registry.findTable(copy.derivedFrom.isEmpty() ? copy.name : copy.derivedFrom))
            registry.addCachedTable(copy);
    }
}

} // namespace vestar
