/*
 * Sets up the voyages module for the tests of the controls and opens its list and editor. install
 * registers the tables and the two factories; openList stores the sample rows, reloads the
 * look-ups and opens the list, from which the fixture goes on to the editor. The view joins the
 * look-up boxes to the fields that they fill and logs each note that it receives, so that tests
 * can compare the log.
 */
#include "controls/voyages.h"

#include "app/screens.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "framework/lookup/lookup_cache.h"
#include "framework/lookup/tables.h"

namespace vestar::voyages {

const Ports ports;
const Voyage voyage;
const Stops stops;

namespace {

struct VoyageFactory : StandardFactory {
    VoyageFactory() : StandardFactory(voyage, "Putovanja", {voyage.number}) {
        viewer().columns({GridColumn::recordNumber().titled("Rb"), voyage.number, voyage.mass});
        // Ties the ports to the current voyage: the detail grid shows the port whose code the
        // voyage row holds, ITTRS for V2.
        const auto itsPort = [](const Record& row) { return equals(ports.code, row[voyage.port]); };
        viewer().from({tableSource(voyage).orderBy({voyage.number}), followerSource(ports, voyage, itsPort)});
        viewer().detailGrid(ports, "gridport", {ports.name});
        // Stops have no table of their own. Their rows are embedded in the stops memo of the
        // voyage, which is why install registers only ports and voyages.
        setDocument({tableSource(voyage).keyOnly(), embeddedSource(stops, voyage.stops, 3, filled(stops.stop))});
        editor().shownIn<VoyageView>();
    }
};

// Two ports are called Cartagena, so a name alone does not settle the code. V1 sorts first by
// number, which makes it the voyage that the editor opens.
Screen openList(Office& office) {
    for (const auto& [code, name] : {std::pair{"HRRJK", "Rijeka"},
                                     {"HRSPU", "Split"},
                                     {"ITTRS", "Trst"},
                                     {"ESCAR", "Cartagena"},
                                     {"COCTG", "Cartagena"}}) {
        db().insert("ports", {{ports.code, code}, {ports.name, name}});
    }
    db().insert("voyage", {{voyage.cguid, "1"}, {voyage.number, "V1"}, {voyage.mass, 1234.5_d}, {voyage.kind, "DO"}});
    db().insert("voyage", {{voyage.cguid, "2"}, {voyage.number, "V2"}, {voyage.mass, 7}, {voyage.port, "ITTRS"}});
    db().insert("lookup",
                {{"lookup_id", "PORTS"}, {"component", "viewer"}, {"factoryclass", "factory"}, {"module", "ports"}});
    dbLookup().loadData();
    return office.openComponent("viewer", "voyages");
}

} // namespace

VoyageView::VoyageView() : Container("view") {
    port.fills(portName, "name");
    home.fills(homeCode, "code");
    // In the grid the name goes to a column of the row, not to a control; that column is skipped
    // because the stop box fills it.
    stop.fills(stops.stopname, "name");
    route.setColumns({stop, GridColumn(stops.stopname).skipped(), GridColumn::editable(stops.days),
                      GridColumn::editable(stops.loads)});
    cargo.setContent(Form{mass, kind, urgent});
    setContent(frame.addPages(
        {Page{"pghead", "Osnovno", Row{Column{number, Labelled{"Luka", port, portName}}, Form{Row{home, homeCode}}},
              route, departure},
         Page{"pgother", "Ostalo", cargo, remark}}));
    onNote = [this](const Note& note) {
        static const QStringList kinds{"row", "column", "when", "changed", "ruled", "lookup", "callback"};
        // The kind is used as an index, so the names must stay in the order of its values, with
        // one for each.
        notes << kinds[note.kind] + ' ' + note.sender->nodeWidget()->objectName();
    };
}

void install(Registry& registry) {
    registry.addTables({&ports, &voyage});
    registry.addFactory("ports",
                        [] { return std::make_unique<StandardFactory>(ports, "Luke", OrderKeys{ports.code}); });
    registry.addFactory<VoyageFactory>("voyages");
}

VoyageEditor::VoyageEditor()
    : list(openList(office)), editor(list.press("cmdedit")), view(editor.control<VoyageView>("view")),
      form(dynamic_cast<FormController*>(view.controller())) {}

// Reads the database and not the cursor, so edits show up here once they are saved.
Record VoyageEditor::stored() const {
    return select(voyage).where(equals(voyage.cguid, "1")).rows(db()).value(0);
}

} // namespace vestar::voyages
