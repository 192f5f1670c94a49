/*
 * Registers the TARIC module: its tables, the factory for its screens and the procedure that
 * starts the service. The factory sets up a read-only document source for looking up a code and a
 * separate viewer for browsing the nomenclature, which takes its lines from the workstation's
 * copy.
 */
#include "tariff/taric/taric.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "tariff/taric/browser/taric_browser.h"
#include "tariff/taric/browser/taric_view.h"
#include "tariff/taric/service/taric_service.h"

namespace vestar {
namespace {

struct TaricFactory : StandardFactory {
    TaricFactory() : StandardFactory(taric_nom, "Carinska tarifa (TARIC)") {
        // Of the lines that share a code, a check must find the last: those before it only group others.
        setDocument({tableSource(taric_nom).orderBy({descending(taric_nom.pls)}).readOnly()});
        // There is nothing to edit here, so the editor gets an empty column.
        editor().showing([] { return Column{}; });
        // The browser runs on the local source, not on the document source above. Lines with
        // indent 0, the tops of headings, are shown in bold to set them off from their
        // subdivisions.
        viewer()
            .controlledBy<TaricBrowser>()
            .shownIn<TaricView>()
            .from({localSource(taric_nom)})
            .columns({GridColumn(taric_nom.plcode).pixelsWide(82), GridColumn(taric_nom.hrtxt).pixelsWide(572),
                      GridColumn(taric_nom.sucode).titled("Mjera").pixelsWide(82),
                      GridColumn(taric_nom.suabbrv).pixelsWide(117), GridColumn(taric_nom.vsd).pixelsWide(152)})
            .rowStyle([](const Record& line) { return CellStyle{.bold = line[taric_nom.noi] == 0}; })
            .readOnly()
            .addCommands({Command::captioned("cmdtaricnomhr", "TARIC - HR").sending("TARIC_HR"),
                          Command::captioned("cmdtaricnomeu", "TARIC -EU").sending("TARIC_EU")});
    }

    Component create(const QString& componentId) override {
        // Set before the base class builds the component, so that the flag is already in place
        // while it does.
        bindControls = false;
        return StandardFactory::create(componentId);
    }
};

} // namespace

void installTaric(Registry& registry) {
    registry.addTables({&taric_nom, &taric_mea, &taric_mea_typ, &taric_mea_ser, &taric_mea_cnd, &taric_mea_act,
                        &taric_geo_zon, &taric_geo_zon_cmp, &taric_dty_exp});
    registry.addFactory<TaricFactory>("taric");
    // This only makes the procedure known by name; taricService() stays null until something runs
    // it.
    registry.addProcedure("startTaric", std::function<void()>(startTaricService));
}

} // namespace vestar
