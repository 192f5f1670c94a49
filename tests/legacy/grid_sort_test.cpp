/*
 * Sorts a grid of towns by its columns in two ways, among the rows already loaded or by running
 * the adapter's query again with another order, and expects the same behaviour from both. The loop
 * makes a screen and a sorter for each way. The checks then follow the rows, the sort arrow, the
 * remembered direction and the adapter's order text through a series of sorts.
 */
#include "data/database/db.h"
#include "legacy/grids/grid_sort.h"
#include "legacy/towns.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QHeaderView>
#include <QMenu>

namespace vestar {
namespace {

struct GridSorts : testing::Test {
    GridSorts() {
        for (const auto& [town, code] : {std::pair{"Zadar", "23000"}, {"Osijek", "31000"}, {"Čakovec", "40000"}})
            insertRow(db(), mjesta, {{mjesta.naziv, town}, {mjesta.posta, code}});
    }
    QStringList towns() { return host->towns(); }
    /// The menu of the active cell, its entries' texts.
    QStringList menu() {
        QMenu menu;
        host->grid.contextMenu(menu);
        QStringList texts;
        for (const QAction* action : menu.actions())
            texts << action->text();
        return texts;
    }
    void choose(const QString& entry) {
        QMenu menu;
        host->grid.contextMenu(menu);
        for (QAction* action : menu.actions())
            if (action->text() == entry)
                action->trigger();
    }

    Office office{{.module = installTowns}};
    std::unique_ptr<TownsScreen> host = std::make_unique<TownsScreen>();
};

TEST_F(GridSorts, TogglesEachColumnLocallyOrByQueryingAgain) {
    // The local pass must come first: the query pass adds Split to the shared database, and a
    // screen filled after that would show four towns.
    for (const bool byQuery : {false, true}) {
        SCOPED_TRACE(byQuery);
        // The screen from the member initialiser was made before the fixture's constructor stored
        // the towns, so each pass takes a new one.
        host = std::make_unique<TownsScreen>();
        GridSort sorter(host->grid, byQuery ? &host->adapter : nullptr);
        host->show();
        QHeaderView& header = *host->grid.horizontalHeader();
        if (byQuery) // a town added since the grid was filled comes with the new query
            insertRow(db(), mjesta, {{mjesta.naziv, "Split"}, {mjesta.posta, "21000"}});
        // Čakovec is expected first in both ways, though by plain character code Č would stand
        // after Z, so neither way may compare raw codes.
        const QStringList ascending =
            byQuery ? QStringList{"Čakovec", "Osijek", "Split", "Zadar"} : QStringList{"Čakovec", "Osijek", "Zadar"};
        QStringList descending = ascending;
        std::reverse(descending.begin(), descending.end());

        host->grid.moveToCell(1, 0);
        EXPECT_EQ(menu(), QStringList{"Sortiraj po : Mjesto"});
        choose("Sortiraj po : Mjesto");
        EXPECT_EQ(towns(), ascending);
        // The grid stood on row 1, and sorting moves the cursor to the first row.
        EXPECT_EQ(host->adapter.cursor().position(), 0);
        EXPECT_EQ(sorter.tag(0), "Up");
        EXPECT_EQ(header.sortIndicatorSection(), 0);
        EXPECT_EQ(header.sortIndicatorOrder(), Qt::AscendingOrder);
        EXPECT_EQ(host->adapter.orderBy.text(), byQuery ? "naziv" : "uq_id");

        sorter.sort(0);
        EXPECT_EQ(towns(), descending);
        EXPECT_EQ(header.sortIndicatorOrder(), Qt::DescendingOrder);
        EXPECT_EQ(host->adapter.orderBy.text(), byQuery ? "naziv DESC" : "uq_id");

        // Another column takes the arrow; coming back goes on with this column's own direction.
        sorter.sort(1);
        EXPECT_EQ(header.sortIndicatorSection(), 1);
        EXPECT_EQ(sorter.tag(0), "Down");
        sorter.sort(0);
        EXPECT_EQ(towns(), ascending);
        EXPECT_EQ(header.sortIndicatorSection(), 0);
        // The columns show the same fields as before.
        EXPECT_EQ(host->grid.model()->data(host->grid.model()->index(0, 1)).toString(), "40000");
        EXPECT_EQ(host->grid.headerCaption(1), "Pošta");
    }
}

} // namespace
} // namespace vestar
