/*
 * Registers the tariff part of the program: the national tariff, the layout of the calculation
 * rows, the TARIC part and the cached copies of tariff tables.
 */
#include "tariff/module.h"

#include "framework/component/registry.h"
#include "tariff/calculator/calculation_row.h"
#include "tariff/national/national_tariff.h"
#include "tariff/taric/taric.h"
#include "tariff/tariff_copies.h"

namespace vestar {

void installTariff(Registry& registry) {
    installNationalTariff(registry);
    registry.addLayouts({&gditemguaamtcalc});
    installTaric(registry);
    for (const CachedTable& copy : tariffCopies())
        registry.addCachedTable(copy);
}

} // namespace vestar
