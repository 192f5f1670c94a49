#include "shipments/module.h"

#include "app/screens.h"
#include "shipments/shipment/editor.h"
#include "shipments/shipment/editor_view.h"
#include "shipments/shipment/list.h"
#include "shipments/shipment/model.h"
#include "shipments/shipment/print_data.h"
#include "shipments/shipment/samples.h"
#include "shipments/shipment/sources.h"
#include "shipments/shipment/tables.h"

namespace vestar {
namespace {

template <int kind>
struct ShipmentFactory : StandardFactory {
    ShipmentFactory() : StandardFactory(shipmentKinds[kind]->caption) {
        const ShipmentKind* shown = shipmentKinds[kind];
        ShipmentList::plan(addList("viewer", {}), *shown);
        addEditor("editor", {})
            .controlledBy<ShipmentEditor>()
            .shownIn<ShipmentView>(shown)
            .addCommands({"|", "cmdimport"});
        data().controlledBy<DataController>();
        printer().controlledBy<ShipmentPrinter>();
        setDocument<KindModel<kind>>(shipmentSources(shown));
        // Only received shipments tell their forwarder; the other lists keep the button without effect.
        if (shown == &consolidatedReceipt) {
            plan("statuseditor").controlledBy<ShipmentStatusEditor>();
            viewer().linkOwn("statuseditor", "statuseditor");
        }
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
    registry.addSampleMaker(addSampleShipments);
}

} // namespace vestar
