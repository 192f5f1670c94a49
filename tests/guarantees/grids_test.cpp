/*
 * Fills the grids of the declaration editor cell by cell and checks names, validity, row counts
 * and the current row. A grid's rows are stored as XML in one field of the declaration, so tests
 * that look past the screen save first and read that field back with rowsFromXml and the matching
 * table.
 */
#include "controls/grid/grid.h"
#include "framework/tree/node.h"
#include "guarantees/declaration_module.h"
#include "guarantees/layouts.h"
#include "platform/cursor/cursor_xml.h"

namespace vestar {
namespace {

using testing::ElementsAre;

using DeclarationGrids = DeclarationOffice;

TEST_F(DeclarationGrids, ANameLandsInItsOwnRowAndCannotBeEntered) {
    auto editor = start();
    auto offices = editor.within("ctltransitcustoff");
    // Row 0 is left for row 1 before the list opens, so each name has to find the row of its own
    // code.
    offices.select(0).fillCell("Šifra", "si006044").select(1);
    auto list = offices.type("hr04012").key("F5");
    EXPECT_EQ(list.rows(), 1);
    list.key("Return");
    // Tab passes over the name column, which takes no input.
    EXPECT_EQ(editor.key("Tab").focused(), "arrtime");
    editor.type("31.12.2026 14:30");
    EXPECT_THAT(offices.column("Naziv").first(2), ElementsAre("Koper", "Pula"));

    auto route = editor.within("ctlitinerary");
    // "si" goes into row 0 and "at" into row 1; going back up and deleting the first code must
    // clear its name too. The emptied row is not stored, hence the single row after the save.
    route.select(0).type("si").key("Tab").type("at").key("Up, Delete, Tab");
    EXPECT_THAT(route.column("Naziv").first(2), ElementsAre("", "Austrija"));

    const Record stored = save(editor);
    EXPECT_EQ(rowsFromXml(stored[head.itinerary], gdheaditinerary).size(), 1);
    EXPECT_EQ(rowsFromXml(stored[head.offices], gdheadtrcustoff).last()[gdheadtrcustoff.arrtime],
              QDateTime({2026, 12, 31}, {14, 30}));
}

TEST_F(DeclarationGrids, CodesBringTheirDescriptions) {
    auto editor = start().page("pgitem");
    editor.within("ctlitempackagesgrid").select(0).fillCell("Šifra", "ct").select(1).fillCell("Šifra", "QQ");
    editor.within("ctlitemproddoccert").select(0).fillCell("Vrsta", "380");

    const Record stored = save(editor);
    const auto packages = rowsFromXml(stored[head.packages], gditempackages);
    // ASSERT, because packages[0] is read next and must exist.
    ASSERT_EQ(packages.size(), 2) << "a kind of packages need not be listed";
    EXPECT_EQ(packages[0][gditempackages.complinf], "Karton");
    EXPECT_EQ(rowsFromXml(stored[head.documents], gditemproddoccert)[0][gditemproddoccert.complinf], "Trgovački račun");
}

TEST_F(DeclarationGrids, AnUnlistedCodeHoldsBackTheSave) {
    auto editor = start();
    // Grid, column header and a listed code. The second ctlitemspecment entry finds "CAL" still in
    // its row, so the country is what is tested.
    const QString cells[][3] = {{"ctlitemproddoccert", "Vrsta", "380"}, {"ctlitemprevadmref", "Vrsta", "EX"},
                                {"ctlitemspecment", "Šifra", "CAL"},    {"ctlitemspecment", "Izvoz iz države", "CH"},
                                {"ctlitinerary", "Šifra", "SI"},        {"ctltransitcustoff", "Šifra", "SI006044"}};
    for (const auto& [grid, header, listed] : cells) {
        const auto& node = dynamic_cast<Node&>(editor.control(grid));
        // "ctlitinerary" does not begin with "ctlitem" and so is looked for on pghead.
        editor.page(grid.startsWith("ctlitem") ? "pgitem" : "pghead");
        editor.within(grid).select(0).fillCell(header, "QQ");
        EXPECT_FALSE(node.valueIsValid()) << grid.toStdString();
        editor.within(grid).select(0).fillCell(header, listed);
        EXPECT_TRUE(node.valueIsValid()) << grid.toStdString();
    }
}

TEST_F(DeclarationGrids, AGrowingGridIsEnteredOnItsLastRow) {
    auto editor = start().page("pgunl");
    auto found = editor.within("found");
    ASSERT_EQ(found.rows(), 0);
    // The second entry finds the blank row that the first one added and must not add another.
    editor.focus("unlrem").key("Tab").focus("unlrem").key("Tab");
    EXPECT_EQ(found.rows(), 1);

    // Up leaves the current row at 0, so the next entry by Tab has to move it to 1.
    editor.type("CT").key("Down").type("BX").key("Up");
    editor.focus("unlrem").key("Tab");
    EXPECT_THAT(found.column("Šifra"), ElementsAre("CT", "BX"));
    EXPECT_EQ(found.currentRow(), 1);

    // Blank rows at its end, as a table read from elsewhere may bring: the first of them is where typing goes on.
    Cursor& rows = *editor.control<Grid>("found").boundCursor();
    rows.append({});
    rows.append({});
    editor.focus("unlrem").key("Tab");
    // The rows are now CT, BX and two blank ones: index 2, not 3.
    EXPECT_EQ(found.currentRow(), 2);

    found.select(0);
    EXPECT_EQ(found.currentRow(), 0);
}

} // namespace
} // namespace vestar
