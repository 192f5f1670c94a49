/*
 * Checks how a text that lists columns becomes the columns of a grid at run time. One test parses
 * such a text by itself and measures column widths; the other hands one to build() on a shown
 * screen and reads the result back through the grid's model. The screen owns the session with both
 * cursors, so a column can draw on the grid's own rows or on another cursor. A search typed into
 * the first column then moves the record pointer of the scripts cursor.
 */
#include "controls/controls.h"
#include "legacy/grids/init_string.h"
#include "legacy/grids/search_cell.h"
#include "platform/cursor/data_session.h"
#include "support/office.h"

#include <QHeaderView>

namespace vestar {
namespace {

/// A screen that holds a run-time grid over the cursors of its own session.
struct ScriptsScreen : Container {
    DataSession session;
    Cursor& scripts = session.create("cskripta", {{"opis", ColumnType::Text, 40},
                                                  {"idskripte", ColumnType::Text, 3},
                                                  {"broj", ColumnType::Number, 5, 2},
                                                  {"datum_upd", ColumnType::DateTime}});
    Cursor& owner = session.create("cvlasnik", {{"ime", ColumnType::Text, 20}});
    RuntimeGrid grid;

    ScriptsScreen() : Container("host") {
        // The numbers feed the check box column: 0 in the first row must show as unchecked, 12 in
        // the second as checked.
        for (const auto& [name, id, number] :
             {std::tuple{"Izvoz", "IZV", 0}, {"Obračun", "OBR", 12}, {"Otprema", "OTP", 3}})
            scripts.append({{"opis", name}, {"idskripte", id}, {"broj", Decimal(number)}});
        scripts.first();
        owner.append({{"ime", "Ana"}});
        setContent(grid);
        resize(800, 300);
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
};

TEST(ColumnInitString, SplitsColumnsAndTheirParts) {
    // Blank pieces give no column, so five pieces between semicolons yield three. The default
    // alias is passed with a trailing blank and comes back trimmed in the second column, which
    // names none. There the empty caption falls back to the source and the blank width to 0.
    const std::vector<InitColumn> columns =
        parseInitString("cskripta.opis#Naziv Skripte#309;;\r\nbroj##\n#checkbox;cvlasnik. ime ;", "cskripta ");
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].alias, "cskripta");
    EXPECT_EQ(columns[0].field, "opis");
    EXPECT_EQ(columns[0].caption, "Naziv Skripte");
    EXPECT_EQ(columns[0].pixels, 309);
    // The carriage return is a blank; the line feed is gone.
    EXPECT_EQ(columns[1].source, "broj");
    EXPECT_EQ(columns[1].alias, "cskripta");
    EXPECT_EQ(columns[1].caption, "broj");
    EXPECT_EQ(columns[1].pixels, 0);
    EXPECT_TRUE(columns[1].checkBox);
    EXPECT_EQ(columns[2].alias, "cvlasnik");
    EXPECT_EQ(columns[2].field, "ime");
    EXPECT_EQ(columns[2].caption, "cvlasnik. ime");

    const ColumnSpec threeCharacters{"idskripte", ColumnType::Text, 3};
    // The longer of caption and field decides, at 7 pixels a character: 20 characters give 140,
    // while "Id" is shorter than the field's 3, which give 21. A width that is set, such as 44,
    // overrides both.
    EXPECT_EQ(RuntimeGrid::widthInPixels({.caption = QString(20, 'x')}, threeCharacters), 140);
    EXPECT_EQ(RuntimeGrid::widthInPixels({.caption = "Id"}, threeCharacters), 21);
    EXPECT_EQ(RuntimeGrid::widthInPixels({.caption = QString(20, 'x'), .pixels = 44}, threeCharacters), 44);
}

struct RuntimeGrids : testing::Test {
    Office office;
    ScriptsScreen host;
    Screen screen{&host};
};

TEST_F(RuntimeGrids, BuildsEachColumnByItsType) {
    host.show();
    host.grid.build(host.scripts, "cskripta.opis#Naziv Skripte#309;idskripte#Idskripte;broj#Broj##CHECKBOX;"
                                  "cvlasnik.ime#Vlasnik;datum_upd");
    EXPECT_EQ(host.grid.model()->columnCount(), 5);
    EXPECT_TRUE(dynamic_cast<SearchCell*>(&host.grid.cellField(ColumnSpec{"opis"})));
    EXPECT_EQ(host.grid.model()->headerData(3, Qt::Horizontal).toString(), "Vlasnik");
    EXPECT_EQ(screen.cell(0, "Vlasnik"), "Ana");
    EXPECT_EQ(host.grid.model()->data(host.grid.model()->index(0, 2), Qt::CheckStateRole), Qt::Unchecked);
    EXPECT_EQ(host.grid.model()->data(host.grid.model()->index(1, 2), Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(host.grid.model()->headerData(4, Qt::Horizontal).toString(), "datum_upd");

    // Typing in the name column and Enter go to the first script that begins so, and change nothing.
    host.grid.moveToCell(0, 0);
    screen.type("otp").key("Return");
    EXPECT_EQ(host.scripts.value("idskripte"), "OTP");
    EXPECT_EQ(host.scripts.value("opis"), "Otprema");

    // Without a text the columns come from the cursor's own four fields, replacing the five built
    // above.
    host.grid.build(host.scripts, std::nullopt);
    EXPECT_EQ(host.grid.model()->columnCount(), 4);
}

} // namespace
} // namespace vestar
