/*
 * Registers the tax exemptions with a list, an editor and a data component. The editor and the
 * data component are built from the same sources: the `osldav` record and the rows embedded in its
 * memo, which the grid shows.
 */
#include "outside/exemptions/exemptions.h"

#include "app/editor/editor_view.h"
#include "app/factory/standard_factory.h"
#include "framework/component/registry.h"
#include "outside/exemptions/tables.h"

namespace vestar {

const OslDav osldav;
const ExemptionRow osldavrows;

namespace {

struct ExemptionView : EditorView {
    TextField code{osldav.sifra};
    TextField name{osldav.naziv};
    Grid rows{osldavrows,
              {.caption = "Oslobođenja po vrsti poreza", .name = "osl_dav", .rows = 5, .localNavigation = true}};

    ExemptionView() {
        // `f3` belongs to the row layout but gets no column here, so the grid does not show it.
        rows.setColumns({GridColumn::editable(osldavrows.f1, {.format = "!"}), GridColumn::editable(osldavrows.f2)});
        setScrollingContent(Column{Form{code, name}, rows});
    }
};

struct ExemptionFactory : StandardFactory {
    ExemptionFactory() : StandardFactory(osldav, "Porezna oslobođenja", {osldav.sifra}) {
        // The exemption rows have no table of their own: the second source takes them from the
        // memo `osl_dav`, with a filled `f1` as its condition.
        const Sources sources{tableSource(osldav).orderBy({osldav.sifra}),
                              embeddedSource(osldavrows, osldav.osl_dav, 5, filled(osldavrows.f1))};
        viewer().columns({osldav.sifra, osldav.naziv});
        editor().from(sources).shownIn<ExemptionView>();
        data().from(sources);
    }
};

} // namespace

void installExemptions(Registry& registry) {
    registry.addTables({&osldav});
    registry.addFactory<ExemptionFactory>("osldav");
}

} // namespace vestar
