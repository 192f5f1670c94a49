/*
 * Drives the tariff list by key presses, opened from a commodity code field, which gets the chosen
 * number back, or on its own, where nothing waits for it. Test mode shows a list with other
 * columns, kept as one window between openings. The rows come from the workstation's copy of the
 * tariff, so a test that adds some refreshes it before it opens the list.
 */
#include "controls/grid/grid.h"
#include "data/database/db.h"
#include "framework/caches/local_tables.h"
#include "framework/context/app.h"
#include "support/office.h"
#include "tariff/national/tables.h"

namespace vestar {
namespace {

/// A new row of the trade names, whose commodity code is picked from the tariff.
Screen newTradeName(Office& office) {
    return office.openComponent("viewer", "goodstariffnames").press("cmdnew");
}

TEST(TariffList, IsSearchedAndHandsTheChosenNumberToItsCaller) {
    Office office{{.rows = Rows::Sample, .testMode = false}};
    const Screen editor = newTradeName(office);
    const Screen list = editor.type("commodcode", "032").key("F5");
    EXPECT_EQ(list.caption(), "Carinska tarifa - pregled");
    EXPECT_EQ(list.headers(), QStringList({"Tar. broj", "Opis", "Mjera", "Mjera", "Stopa (WTO)"}));
    EXPECT_EQ(list.text("ctlviewsearch1"), "032");
    EXPECT_EQ(list.currentRow(), 0);
    const int lines = list.rows();

    // Searching moves the current row and hides none. 032 is found inside 87032319, F8 goes to the
    // next hit and stays on the last one, and a text without a hit, here with an open bracket,
    // leaves the row alone.
    EXPECT_EQ(list.key("F7, Return").cell("Tar. broj"), "87032319");
    EXPECT_EQ(list.key("F8").cell("Tar. broj"), "87032390");
    EXPECT_EQ(list.key("F8").cell("Tar. broj"), "87032390");
    EXPECT_EQ(list.key("F7").type("(none").key("Return").cell("Tar. broj"), "87032390");
    // Right moves to the description, where blanks around the text and its case do not matter.
    EXPECT_EQ(list.key("Right, F7").type(" BIJELI ŠEĆER ").key("Return").cell("Tar. broj"), "17019910");
    EXPECT_EQ(list.rows(), lines);

    list.key("Return");
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(editor.text("commodcode"), "17019910");
}

TEST(TariffList, OpensEmptyWithoutTheWorkstationsCopy) {
    Office office{{.rows = Rows::Sample, .testMode = false}};
    for (const QFileInfo& file : QDir(app().localCache.path).entryInfoList({"custtariffnome*"}))
        QFile::remove(file.filePath());
    expectLoggedError("custtariffnome");
    EXPECT_EQ(office.open("Carinska tarifa").key("F7, Return, F8").rows(), 0);
}

TEST(TariffList, InTestModeIsOneWindowThatStaysWhereItWasLeft) {
    Office office{{.rows = Rows::Sample}};
    const Screen first = newTradeName(office);
    const Screen list = first.type("commodcode", "2710").key("F5");
    EXPECT_EQ(list.headers(), QStringList({"Tarifni broj", "Tekst", "Mjera", "Stopa (MFN)"}));
    const int heading = list.key("F7, Return").currentRow();
    const Grid& grid = list.control<Grid>("grid1");
    const auto isBold = [&](int row) { return grid.model()->index(row, 1).data(Qt::FontRole).value<QFont>().bold(); };
    // The found row is placed sixth in view, so the five rows before it remain visible.
    EXPECT_EQ(grid.rowAt(0), heading - 5);
    EXPECT_GT(grid.rowHeight(heading), grid.rowHeight(heading + 1));
    EXPECT_TRUE(isBold(heading));
    EXPECT_FALSE(isBold(heading + 1));
    // Down leaves the list on 27101231. The 9 typed for the second caller does not move it, so
    // that number is what Return hands over.
    list.key("Down, Escape");
    EXPECT_FALSE(list.isOpen());
    first.press("cmdrevert").close();

    const Screen panel = office.open("Carinska tarifa");
    EXPECT_EQ(&panel.widget(), &list.widget());
    EXPECT_TRUE(panel.key("Return").isOpen());

    const Screen second = newTradeName(office);
    second.type("commodcode", "9").key("F5").key("Return");
    EXPECT_EQ(second.text("commodcode"), "27101231");
    EXPECT_FALSE(list.isOpen());
}

TEST(TariffList, WrapsAWholeTariffAndShowsItsLastLine) {
    Office office;
    Transaction transaction(db());
    // The last text is empty, 20000 % 25 being 0, and the one before has 24 repeats, so their rows
    // differ in height. Heights that are off further up could leave the last line out of view.
    for (int n = 1; n <= 20000; ++n)
        insertRow(db(), custtariff,
                  {{custtariff.numidx, n}, {custtariff.tartxt, QString("opis robe ").repeated(n % 25)}});
    transaction.commit();
    refreshLocalTables();

    const Screen list = office.open("Carinska tarifa").key("Ctrl+End");
    const Grid& grid = list.control<Grid>("grid1");
    EXPECT_EQ(list.currentRow(), 19999);
    EXPECT_TRUE(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex()).center()));
    EXPECT_GT(grid.rowHeight(19998), grid.rowHeight(19999));
}

} // namespace
} // namespace vestar
