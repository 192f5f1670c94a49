/*
 * Registers the national tariff's tables and the factory for its read-only list. The factory's
 * constructor chooses between two set-ups by the test mode: a wrapped list that is kept and shown
 * again, or a plain one that is built for each request. Creation has to follow the same choice,
 * because a kept list exists only where its controller was configured.
 */
#include "tariff/national/national_tariff.h"

#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "tariff/national/tables.h"
#include "tariff/national/tariff_list.h"

namespace vestar {
namespace {

const CustTariffNome& nome = custtariffnome;

std::vector<GridColumn> plainColumns() {
    return {GridColumn(nome.tarbr).pixelsWide(82), GridColumn(nome.tartxt).pixelsWide(572),
            GridColumn(nome.jedmje).titled("Mjera").pixelsWide(82), GridColumn(nome.mjera).pixelsWide(117),
            GridColumn(nome.wto_stopa).pixelsWide(152)};
}

std::vector<GridColumn> wrappedColumns() {
    const RowStyle boldHeadings = [](const Record& line) {
        // Four characters make a heading: "8703" is bold, "87032110" is not.
        return CellStyle{.bold = line[nome.tarbr].trimmed().size() == 4};
    };
    return {GridColumn(nome.tarbr).titled("Tarifni broj").pixelsWide(80).styled(boldHeadings),
            GridColumn(nome.tartxt).titled("Tekst").pixelsWide(438).styled(boldHeadings),
            GridColumn(nome.mjera).pixelsWide(50), GridColumn(nome.wto_stopa).titled("Stopa (MFN)").pixelsWide(250)};
}

struct TariffFactory : StandardFactory {
    TariffFactory() : StandardFactory(custtariff, "Carinska tarifa") {
        setDocument({tableSource(custtariff).readOnly()});
        // The editor is given no column to show, as the document's table is read-only.
        editor().showing([] { return Column{}; });
        viewer().from({localSource(nome)}).readOnly().commands({"cmdfind"});
        if (app().testMode) {
            viewer().controlledBy<KeptTariffList>().columns(wrappedColumns());
            viewer().shownIn<BrowserView>(GridOptions{.name = "grid1", .wrap = true});
        } else {
            viewer().controlledBy<TariffList>().columns(plainColumns());
        }
    }

    Component create(const QString& componentId) override {
        bindControls = false;
        // Reuse is tried for the viewer alone. It gives null when no list is kept or the kept one
        // was released, and the standard way then builds a new one, which keeps itself for the
        // next request.
        const Component kept = app().testMode && componentId == "viewer" ? KeptTariffList::reuse() : nullptr;
        return kept ? kept : StandardFactory::create(componentId);
    }
};

} // namespace

void installNationalTariff(Registry& registry) {
    registry.addTables({&custtariff, &trosgrp, &cartecaji});
    registry.addLayouts({&custtariffnome});
    registry.addFactory<TariffFactory>("custtariff");
}

} // namespace vestar
