/*
 * Registers the drivers' table and sets up its list and its editor. The list is ordered by name.
 * In the editor, DriverView lays out the fields, while the model is given the code column and the
 * name column that the code is made from.
 */
#include "master/drivers/drivers.h"

#include "app/editor/editor_view.h"
#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "master/drivers/tables.h"
#include "master/partners/code_from_name.h"

namespace vestar {
namespace {

using DriverModel = CodedByNameModel<vozac, &Vozac::sifra, &Vozac::vozac>;

struct DriverView : EditorView {
    // The country's code and name are members, unlike the fields made inside the layout, because
    // the hook in the constructor has to reach both.
    TextField country{vozac.ctycode, {.format = "!"}};
    TextField countryName{vozac.zemlja, {.width = 30}};

    DriverView() {
        // When a country row arrives, its name is copied into the field beside the code; a row
        // without drzave.naziv empties that field.
        country.updateRuledObjects = [this](const Record& row) {
            countryName.setValue(row.value(drzave.naziv.name, ""));
        };
        setScrollingContent(Column{Form{field(vozac.vozac), field(vozac.adresa),
                                        Labelled{"Mjesto", field(vozac.postcode), field(vozac.mjesto, {.width = 22})},
                                        Labelled{"Država", country, countryName}, field(vozac.oib, {.caption = "Oib"}),
                                        field(vozac.tel1)},
                                   Box{"Osobna isprava", Form{Row{field(vozac.os_isprava, {.caption = "vrsta"}),
                                                                  field(vozac.broj_isprave, {.caption = "broj"})}}}});
    }
};

struct DriverFactory : StandardFactory {
    DriverFactory() : StandardFactory(vozac, "Vozači", {vozac.vozac}) {
        // These widths concern the grid and not the storage: mjesto, for example, holds up to 35
        // characters and gets 20 here.
        viewer().columns({GridColumn(vozac.oib).charactersWide(11), GridColumn(vozac.vozac).charactersWide(30),
                          GridColumn(vozac.zemlja).charactersWide(20), GridColumn(vozac.mjesto).charactersWide(20),
                          GridColumn(vozac.adresa).charactersWide(20)});
        editor().modelledBy<DriverModel>().shownIn<DriverView>();
    }
};

} // namespace

void installDrivers(Registry& registry) {
    registry.addTables({&vozac});
    registry.addFactory<DriverFactory>("vozaci");
}

} // namespace vestar
