#include "controls/containers/container.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "framework/component/registry.h"
#include "legacy/grids/init_string.h"
#include "legacy/grids/search_cell.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

namespace vestar {
namespace {

struct Towns : Table {
    Towns() : Table("mjesta_p") {}
    Text naziv{this, "naziv", 20};
    Text posta{this, "posta", 5};
};
const Towns mjesta;

void installTowns(Registry& registry) {
    registry.addTables({&mjesta});
}

/// Towns that a grid shows as its adapter's query gives them, each search querying again.
struct TownsScreen : Container {
    DataSession session;
    DataCursor adapter{session, "mjesta"};
    RuntimeGrid grid;

    explicit TownsScreen(const QString& where) : Container("host") {
        adapter.updateTable = "mjesta_p";
        adapter.keyField = "uq_id";
        adapter.sqlParser("select uq_id, naziv, posta from mjesta_p" + (where.isEmpty() ? "" : " where " + where) +
                          " order by uq_id");
        adapter.initCa();
        grid.sqlFilterMode = &adapter;
        grid.build(adapter.cursor(), "mjesta.naziv#Mjesto;posta#Pošta");
        setContent(grid);
        resize(500, 300);
        show();
        grid.moveToCell(0, 0);
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
    QStringList towns() const {
        QStringList names;
        for (const Record& row : adapter.cursor().rows())
            names << row.value("naziv").text();
        return names;
    }
};

struct ServerSearches : testing::Test {
    ServerSearches() {
        for (const auto& [town, code] : {std::pair{"Zadar", "23000"},
                                         {"Split", "21000"},
                                         {"Osijek", "31000"},
                                         {"Sisak", "44000"},
                                         {"Sinj", "21230"}})
            insertRow(db(), mjesta, {{mjesta.naziv, town}, {mjesta.posta, code}});
    }
    Office office{{.module = installTowns}};
};

TEST_F(ServerSearches, EnterShowsOnlyTheRowsThatBeginWithTheTextWithinTheAdaptersOwnCondition) {
    // The adapter's condition holds an OR, which must not let other towns through.
    TownsScreen host("posta < '22000' or posta > '35000'");
    Screen screen(&host);
    EXPECT_EQ(host.towns(), (QStringList{"Split", "Sisak", "Sinj"}));
    screen.type("si").key("Enter");
    EXPECT_EQ(host.towns(), (QStringList{"Sinj", "Sisak"}));
    EXPECT_EQ(host.adapter.where.text(), "posta < '22000' or posta > '35000'");
    EXPECT_EQ(host.adapter.orderBy.text(), "MJESTA_P.NAZIV");
    EXPECT_TRUE(host.property("prekid").toBool());

    // A "%" stands for any text.
    screen.type("s%k").key("Enter");
    EXPECT_EQ(host.towns(), (QStringList{"Sisak"}));

    // Nothing found: "Vrati" goes back to the rows of the adapter's own condition, in the searched column's order.
    script().answer("Za ovaj uvijet ne postoje podaci", "Vrati");
    screen.type("zad").key("Enter");
    EXPECT_EQ(host.towns(), (QStringList{"Sinj", "Sisak", "Split"}));
    EXPECT_EQ(host.adapter.limit, 0);
    EXPECT_EQ(host.adapter.orderBy.text(), "MJESTA_P.NAZIV");
}

TEST_F(ServerSearches, WithoutRowsTheOperatorGoesBackToAHundredRowsOrSeesThemAll) {
    TownsScreen host("");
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
    office.onDialog([](Screen dialog) {
        EXPECT_EQ(dialog.entries("cmbOperator"), (QStringList{"Like", "<>", ">=", "<=", ">", "<", "$"}));
        dialog.type("inputsearchexp", "Sisak").key("Enter");
        EXPECT_FALSE(dialog.isOpen());
    });
    withDialogs([&] { inputSearch(cell, "S"); });
    EXPECT_EQ(host.towns(), (QStringList{"Sisak"}));
}

} // namespace
} // namespace vestar
