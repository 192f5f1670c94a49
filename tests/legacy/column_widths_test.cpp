// Columns with a width of their own keep it, on the declaration's, the contract's and the older forms' grids alike.

#include "controls/controls.h"
#include "legacy/grids/init_string.h"
#include "platform/cursor/data_session.h"
#include "support/harbours.h"
#include "support/office.h"

#include <QHeaderView>

namespace vestar {
namespace {

/// A screen of the older forms with a run-time grid over an article cursor of its own.
struct ArticlesScreen : Container {
    DataSession session;
    Cursor& articles = session.create(
        "art", {{"kol", ColumnType::Number, 10, 3}, {"naziv", ColumnType::Text, 30}, {"sifra", ColumnType::Text, 3}});
    RuntimeGrid grid;

    ArticlesScreen() : Container("host") {
        articles.append({{"kol", Decimal(12)}, {"naziv", "Kava u zrnu, vreće od 60 kg"}, {"sifra", "KAV"}});
        articles.first();
        setContent(grid);
        resize(900, 300);
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
};

struct ColumnWidths : testing::Test {
    Office office{{.module = installHarbours}};

    /// The widths that the grid shows, and those given for 96 dots per inch as this screen shows them. A negative one
    /// is at least so wide: a code's, which widens for as many characters as may be typed in its cell, or one that
    /// widens for its header.
    static void expectWidths(const Grid& grid, const std::vector<int>& given) {
        ASSERT_EQ(grid.model()->columnCount(), int(given.size())) << grid.objectName().toStdString();
        for (int column = 0; column < int(given.size()); ++column) {
            const int pixels = qRound(std::abs(given[column]) * grid.logicalDpiX() / 96.0);
            if (given[column] < 0)
                EXPECT_GE(grid.columnWidth(column), pixels) << grid.objectName().toStdString() << " column " << column;
            else
                EXPECT_EQ(grid.columnWidth(column), pixels) << grid.objectName().toStdString() << " column " << column;
        }
    }
};

TEST_F(ColumnWidths, GivenWidthsAreKeptAndScaledWithTheScreen) {
    const Screen declaration = office.openComponent("viewer", "ais").press("cmdnew");
    const Screen item = declaration.page("pgitem").press("cmditemedit");
    withDialogs([] { doForm("harbours"); });
    const Screen harbourList = office.front();
    const Screen contract =
        office.run("doDashboardPanel(doCompFactory('viewer', 'contracts', 'ugovori'))").press("cmdnew");
    contract.page("Pošiljke").press("cmditemnew").fill("tekst", "Prijevoz");
    const struct {
        std::function<const Grid&()> grid;
        std::vector<int> widths;
    } cases[] = {
        {[&]() -> const Grid& { return declaration.page("pgspecment").control<Grid>("ctlspecmentpip"); },
         {-47, -131, 257, 257, -257, 257, -152, 152}},
        {[&]() -> const Grid& { return item.page("pgitemost2").control<Grid>("ctlitemspecmentpip"); },
         {-47, -131, 257, 257, -257, 257, -152, 152}},
        {[&]() -> const Grid& { return item.page("pgitemost2").control<Grid>("ctlitemtaxcalcdata"); },
         {-33, -33, 117, -152, 117, -152, 117}},
        {[&]() -> const Grid& { return contract.control<Grid>("browsegrid1"); },
         {80, 94, 94, 94, 94, 94, 94, 94, 94, 94, 94}},
        // The older forms' grid: 7 pixels a character of the field, and 10 more, or what its header needs.
        {[&]() -> const Grid& { return harbourList.control<Grid>("browsegrid"); }, {150, -24}},
    };
    for (const auto& each : cases)
        expectWidths(each.grid(), each.widths);
}

TEST_F(ColumnWidths, RunTimeGridLeavesItsSpareRoomEmpty) {
    ArticlesScreen host;
    host.show();
    host.grid.build(host.articles, "art.kol#Kol.#55;naziv#Naziv;sifra#Šifra artikla");
    host.grid.refreshNode();
    // A column without a width has seven pixels a character of its field, or of a longer caption.
    expectWidths(host.grid, {55, 30 * 7, 13 * 7});
    EXPECT_LT(host.grid.horizontalHeader()->length(), host.grid.viewport()->width());
}

} // namespace
} // namespace vestar
