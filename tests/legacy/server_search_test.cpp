#include "data/database/db.h"
#include "legacy/grids/search_cell.h"
#include "legacy/towns.h"
#include "platform/sql/select.h"
#include "support/both_engines.h"
#include "support/office.h"
#include "support/test_support.h"

namespace vestar {
namespace {

/// Towns whose grid searches by querying its adapter again.
struct SearchingTowns : TownsScreen {
    explicit SearchingTowns(const QString& where) : TownsScreen(where, true) {
        show();
        grid.moveToCell(0, 0);
    }
};

struct ServerSearches : BothEngines {
    void prepare() override {
        office = std::make_unique<Office>(OfficeOptions{.module = installTowns, .location = location()});
        for (const auto& [town, code] : {std::pair{"Zadar", "23000"},
                                         {"Split", "21000"},
                                         {"Osijek", "31000"},
                                         {"Sisak", "44000"},
                                         {"Sinj", "21230"}})
            insertRow(db(), mjesta, {{mjesta.naziv, town}, {mjesta.posta, code}});
    }
    std::unique_ptr<Office> office;
};
ON_BOTH_ENGINES(ServerSearches);

TEST_P(ServerSearches, EnterShowsOnlyTheRowsThatBeginWithTheTextWithinTheAdaptersOwnCondition) {
    // The adapter's condition holds an OR, which must not let other towns through.
    SearchingTowns host("posta < '22000' or posta > '35000'");
    Screen screen(&host);
    EXPECT_EQ(host.towns(), (QStringList{"Split", "Sisak", "Sinj"}));
    screen.type("si").key("Enter");
    EXPECT_EQ(host.towns(), (QStringList{"Sinj", "Sisak"}));
    EXPECT_EQ(host.adapter.where.text(), "posta < '22000' or posta > '35000'");
    EXPECT_EQ(host.adapter.orderBy.text(), "MJESTA_S.NAZIV");
    EXPECT_TRUE(host.property("prekid").toBool());

    // A "%" stands for any text.
    screen.type("s%k").key("Enter");
    EXPECT_EQ(host.towns(), (QStringList{"Sisak"}));

    // Nothing found: "Vrati" goes back to the rows of the adapter's own condition, in the searched column's order.
    script().answer("Za ovaj uvijet ne postoje podaci", "Vrati");
    screen.type("zad").key("Enter");
    EXPECT_EQ(host.towns(), (QStringList{"Sinj", "Sisak", "Split"}));
    EXPECT_EQ(host.adapter.limit, 0);
    EXPECT_EQ(host.adapter.orderBy.text(), "MJESTA_S.NAZIV");
}

TEST_P(ServerSearches, WithoutRowsTheOperatorGoesBackToAHundredRowsOrSeesThemAll) {
    SearchingTowns host("");
    Screen screen(&host);
    script().answer("Za ovaj uvijet ne postoje podaci", "Vrati");
    screen.type("x").key("Enter");
    EXPECT_EQ(host.adapter.limit, 100);
    EXPECT_EQ(host.towns().size(), 5);
    EXPECT_EQ(host.adapter.orderBy.text(), "uq_id");

    script().answer("Za ovaj uvijet ne postoje podaci", "Prikaži sve");
    screen.type("x").key("Enter");
    EXPECT_EQ(host.adapter.having.text(), "");
    EXPECT_EQ(host.towns().size(), 5);

    // The one-value search compares whole names and closes when its box is left.
    auto& cell = dynamic_cast<SearchCell&>(host.grid.cellField(ColumnSpec{"naziv"}));
    office->onDialog([](Screen dialog) {
        EXPECT_EQ(dialog.entries("cmbOperator"), (QStringList{"Like", "<>", ">=", "<=", ">", "<", "$"}));
        dialog.type("inputsearchexp", "Sisak").key("Enter");
        EXPECT_FALSE(dialog.isOpen());
    });
    withDialogs([&] { inputSearch(cell, "S"); });
    EXPECT_EQ(host.towns(), (QStringList{"Sisak"}));
}

TEST_P(ServerSearches, TheOlderCellAsksForTheValueAtEachCharacterAndKeepsItsConditionInAGroupedSelect) {
    TownsScreen host;
    host.adapter.groupBy = "uq_id, naziv, posta";
    OlderSearchCell older{FieldSource("mjesta", "naziv")};
    older.locateExpression = "mjesta.naziv";
    older.sqlSearch = &host.adapter;
    host.grid.configure(
        {.recordSource = "mjesta", .columns = {GridColumn(older).titled("Mjesto"), GridColumn("posta")}});
    host.show();
    host.grid.moveToCell(0, 0);
    Screen screen(&host);

    office->onDialog([](Screen dialog) {
        EXPECT_EQ(dialog.text("inputsearchexp"), "S");
        dialog.type("inputsearchexp", "Split").key("Enter");
    });
    screen.type("s");
    EXPECT_EQ(host.towns(), (QStringList{"Split"}));
    EXPECT_EQ(older.searchString(), "S");

    // Enter seeks the typed text itself, asks nothing when no town is so named, and later queries keep the condition.
    screen.key("Enter");
    EXPECT_TRUE(host.towns().isEmpty());
    EXPECT_EQ(host.adapter.where.text(), "");
    EXPECT_EQ(host.adapter.having.text(), "naziv = ?ingridsearch");
    host.adapter.requeryCa(true);
    EXPECT_TRUE(host.towns().isEmpty());

    // In a select without groups HAVING could not act: the condition holds for that query alone.
    host.adapter.groupBy.clear();
    host.adapter.having = QString();
    host.adapter.requeryCa(true);
    host.grid.bind(host.adapter.cursor());
    host.grid.moveToCell(0, 0);
    office->onDialog([](Screen dialog) { dialog.type("inputsearchexp", "Zadar").key("Enter"); });
    screen.type("z").key("Enter");
    EXPECT_TRUE(host.towns().isEmpty());
    EXPECT_EQ(host.adapter.having.text(), "");
    host.adapter.requeryCa(true);
    EXPECT_EQ(host.towns().size(), 5);
}

} // namespace
} // namespace vestar
