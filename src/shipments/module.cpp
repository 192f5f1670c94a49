#include "shipments/module.h"

#include "app/screens.h"
#include "shipments/contracts/editor.h"
#include "shipments/contracts/samples.h"
#include "shipments/contracts/sources.h"
#include "shipments/contracts/tables.h"
#include "shipments/shipment/editor.h"
#include "shipments/shipment/editor_view.h"
#include "shipments/shipment/list.h"
#include "shipments/shipment/model.h"
#include "shipments/shipment/overview.h"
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

/// The contracts' module opens a consolidated receipt's screens, whose editor also prints and exports the receipt. Its
/// list holds the newest headers of every kind and direction, without their status.
struct ContractShipmentFactory : ShipmentFactory<0> {
    ContractShipmentFactory() {
        viewer()
            .from(shipmentListSources(nullptr))
            .rowStyle({})
            .commands({"cmdnew", "cmdclone", "cmdedit", "|", "|", "cmddelete", "|", "|", "cmdfind", "|", "cmdprint"});
        plan("editor")
            .addCommands({"|", "cmdprint", "cmdexport"})
            .prints(shipmentPrintForms(consolidatedReceipt))
            .linkOwn("export", "data");
    }
};

/// The contracts of the module whose standard components are a consolidated receipt's screens.
struct ContractFactory : StandardFactory {
    ContractFactory() : StandardFactory(ugo_zagl, "Ugovori", {ugo_zagl.ozn_ugo}) {
        setDocument<>(contractSources());
        viewer().columns({GridColumn(ugo_zagl.ozn_ugo).titled("Broj ugovora"),
                          GridColumn(ugo_zagl.datum_ugo).titled("Datum"), GridColumn(ugo_zagl.id_kupca).titled("Kupac"),
                          GridColumn(ugo_zagl.cid_val).titled("Valuta"),
                          GridColumn(ugo_zagl.vrijedi_od).titled("Vrijedi od"),
                          GridColumn(ugo_zagl.vrijedi_do).titled("Vrijedi do")});
        editor().controlledBy<ContractEditor>().shownIn<ContractView>();
    }
};

/// Every consignment of every kind, each opened and printed alone with its header. One entered here is a single
/// receipt, so the single receipt's editor takes it.
struct OverviewFactory : StandardFactory {
    OverviewFactory() : StandardFactory("Pošiljke - pregled") {
        // The caption says "pregled" already.
        planConsignmentOverview(addList("viewer", {}).titled("Pošiljke - pregled"));
        viewer().link("new", ComponentRef{singleReceipt.module, "editor"});
        addEditor("editor", {}).controlledBy<OverviewEditor>().shownIn<ShipmentView>(&singleReceipt);
        printer().controlledBy<OverviewPrinter>();
        setDocument<OverviewModel>(shipmentSources(&singleReceipt));
        data().controlledBy<DataController>().modelledBy<ConsignmentModel>().from(consignmentSources());
    }
};

} // namespace

void installShipments(Registry& registry) {
    registry.addTables({&zbpos_z, &pojpos_z, &ugo_zagl, &ugo_sta, &ugo_col, &ugo_val, &ugo_row});
    [&]<int... kind>(std::integer_sequence<int, kind...>) {
        (registry.addFactory<ShipmentFactory<kind>>(shipmentKinds[kind]->module), ...);
    }
    (std::make_integer_sequence<int, std::size(shipmentKinds)>());
    // The contracts have a factory of their own.
    registry.addFactory<ContractShipmentFactory>("ugovori");
    registry.addFactory<ContractFactory>("ugovori.contracts");
    registry.addFactory<OverviewFactory>("pojpos");
    addShipmentPrintFunctions(registry);
    registry.addSampleMaker(addSampleShipments);
    registry.addSampleMaker(addSampleContracts);
}

} // namespace vestar
