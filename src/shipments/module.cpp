#include "shipments/module.h"

#include "app/screens.h"
#include "shipments/shipment/model.h"
#include "shipments/shipment/print_data.h"
#include "shipments/shipment/sources.h"
#include "shipments/shipment/tables.h"

namespace vestar {
namespace {

template <int kind>
struct ShipmentFactory : StandardFactory {
    ShipmentFactory() : StandardFactory(shipmentKinds[kind]->caption) {
        data().modelledBy<KindModel<kind>>().from(shipmentSources());
        printer().controlledBy<ShipmentPrinter>();
    }
};

} // namespace

void installShipments(Registry& registry) {
    registry.addTables({&zbpos_z, &pojpos_z});
    [&]<int... kind>(std::integer_sequence<int, kind...>) {
        (registry.addFactory<ShipmentFactory<kind>>(shipmentKinds[kind]->module), ...);
    }
    (std::make_integer_sequence<int, std::size(shipmentKinds)>());
    addShipmentPrintFunctions(registry);
}

} // namespace vestar
