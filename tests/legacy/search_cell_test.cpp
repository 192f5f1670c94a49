/*
 * Types search texts into the first column of a grid and checks where the record pointer lands,
 * what the header shows and that no record is changed. Typed characters gather in the cell and
 * replace the header's caption; Enter runs the search, and other keys such as Down drop the text
 * and bring the caption back. The fixture's grid uses the newer cell, and two tests reconfigure
 * that grid with the older one to pin down where it differs. The tests rely on the rows' order,
 * since a search takes the first match.
 */
#include "controls/containers/container.h"
#include "framework/look/theme.h"
#include "legacy/grids/init_string.h"
#include "legacy/grids/search_cell.h"
#include "platform/cursor/data_session.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>

namespace vestar {
namespace {

/// Partners in a run-time grid, searched by name.
struct PartnersScreen : Container {
    DataSession session;
    // The rows are appended unsorted, with "Kraš" before "Končar", so a search for "k" tells the
    // rows' order from a sorted one.
    Cursor& partners = session.create("partneri", {{"naziv", ColumnType::Text, 30}, {"grad", ColumnType::Text, 20}});
    RuntimeGrid grid;

    PartnersScreen() : Container("host") {
        for (const auto& [name, town] : {std::pair{"Zvijezda", "Zagreb"},
                                         {"Čokolada d.o.o.", "Osijek"},
                                         {"Ćevap 50%", "Split"},
                                         {"Kraš", "Zagreb"},
                                         {"Končar", "Zagreb"}})
            partners.append({{"naziv", name}, {"grad", town}});
        partners.first();
        setContent(grid);
        resize(600, 300);
        grid.build(partners, "partneri.naziv#Naziv#200;grad#Grad");
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
};

struct SearchCells : testing::Test {
    SearchCells() {
        host.show();
        host.grid.moveToCell(0, 0);
    }
    QString header() const { return host.grid.model()->headerData(0, Qt::Horizontal).toString(); }
    QColor headerBackground() const {
        // Without a colour of its own the header gives an empty variant, which turns into an
        // invalid QColor; the tests use that to tell "untouched" from "white".
        return host.grid.model()->headerData(0, Qt::Horizontal, Qt::BackgroundRole).value<QColor>();
    }
    SearchCell& cell() const { return dynamic_cast<SearchCell&>(host.grid.cellField(ColumnSpec{"naziv"})); }

    // Members are built in this order and destroyed in reverse: the office stands before the
    // screen is made, and the driver that points to the host goes first.
    Office office;
    PartnersScreen host;
    Screen screen{&host};
};

TEST_F(SearchCells, CollectsTheTextInTheHeaderAndSearchesOnEnter) {
    const struct {
        const char* typed;
        const char* header;
        const char* landsOn; ///< after Enter
        bool moved;
    } cases[] = {
        {"ko", "KO", "Končar", true},
        {"čok", "ČOK", "Čokolada d.o.o.", true},
        {"ćevap 50%", "ĆEVAP 50%", "Ćevap 50%", true},
        {"x'kr", "KR", "Kraš", true},    // a quote is no search character: it starts afresh
        {"zv", "ZV", "Zvijezda", false}, // already there
        {"x", "X", "Zvijezda", false},   // nothing begins so
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Back to "Zvijezda" before each case, so that a search that finds nothing can be seen to
        // stay there.
        host.grid.moveToCell(0, 0);
        screen.type(c.typed);
        EXPECT_EQ(header(), c.header);
        EXPECT_EQ(host.partners.value("naziv"), "Zvijezda"); // nothing is sought before Enter
        // Cleared each time, so that the true value read below must come from this Enter and not
        // from the case before.
        host.window()->setProperty("prekid", false);
        screen.key("Return");
        EXPECT_EQ(host.partners.value("naziv"), c.landsOn);
        EXPECT_EQ(header(), "Naziv");
        EXPECT_TRUE(host.window()->property("prekid").toBool());
        EXPECT_EQ(host.partners.count(), 5);
    }
}

TEST_F(SearchCells, EditsTheSearchTextAndForgetsItOnAnyOtherKey) {
    screen.type("koz");
    // "KOZ" loses its last character and becomes "KO"; Delete then leaves the text as it is.
    screen.key("Backspace");
    EXPECT_EQ(header(), "KO");
    screen.key("Delete");
    EXPECT_EQ(cell().searchString(), "KO");
    // Three presses for two characters: Backspace on an empty search text must do no harm.
    screen.key("Backspace, Backspace, Backspace");
    EXPECT_EQ(cell().searchString(), "");

    screen.type("kr");
    screen.key("Down");
    EXPECT_EQ(header(), "Naziv");
    EXPECT_EQ(cell().searchString(), "");
    EXPECT_EQ(host.partners.value("naziv"), "Čokolada d.o.o.");
    EXPECT_EQ(host.partners.value("grad"), "Osijek"); // typing changed nothing

    // Enter without a search text keeps its meaning in the grid: on to the next cell.
    screen.key("Return");
    EXPECT_EQ(host.grid.currentIndex().column(), 1);
    EXPECT_EQ(host.partners.value("naziv"), "Čokolada d.o.o.");
}

TEST_F(SearchCells, SearchesInTheGridsOrderFromTheFirstRow) {
    host.partners.setOrder({{"naziv", false}});
    host.grid.refreshNode();
    // Starting from the last of the five rows shows that the search begins at the top and not at
    // the current row.
    host.grid.moveToCell(4, 0);
    screen.type("k").key("Return");
    // Končar and Kraš both begin so; the sorted grid shows Končar first.
    EXPECT_EQ(host.partners.value("naziv"), "Končar");
}

TEST_F(SearchCells, TheOlderCopyComparesTheValuesAsTheyStandAndTakesNoPercent) {
    OlderSearchCell older{FieldSource("partneri", "naziv")};
    host.grid.configure(
        {.recordSource = "partneri", .columns = {GridColumn(older).titled("Naziv"), GridColumn("grad")}});
    const struct {
        const char* typed;
        // The typed text is put in capitals but the stored values are not: "K" matches the first
        // letter of "Kraš", while "KO" fails against "Ko" and the pointer stays on "Zvijezda".
        const char* landsOn;
    } cases[] = {
        {"k", "Kraš"},      // the first row that begins so, in the rows' order
        {"ko", "Zvijezda"}, // "Končar" does not begin with "KO"
        {"ć", "Ćevap 50%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        host.grid.moveToCell(0, 0);
        screen.type(c.typed).key("Return");
        EXPECT_EQ(host.partners.value("naziv"), c.landsOn);
        EXPECT_EQ(header(), "Naziv");
    }

    // "%" is no search character here: it ends the search like any other key.
    host.grid.moveToCell(0, 0);
    screen.type("ćevap 50%");
    EXPECT_EQ(older.searchString(), "");
    EXPECT_EQ(header(), "Naziv");
}

TEST_F(SearchCells, TheOlderCopyWhitensTheHeaderOnBackspaceAndGreysItWithItsCaptionBack) {
    // The newer cell leaves the header's colour alone.
    screen.type("kr").key("Backspace");
    EXPECT_FALSE(headerBackground().isValid());
    // Ends the newer cell's search, so that no text is pending when the grid gets its new columns.
    screen.key("Escape");

    OlderSearchCell older{FieldSource("partneri", "naziv")};
    host.grid.configure(
        {.recordSource = "partneri", .columns = {GridColumn(older).titled("Naziv"), GridColumn("grad")}});
    QLineEdit elsewhere(&host);
    elsewhere.show();
    // Three ways for a search to end: running it, moving off the row, and losing the focus to
    // another widget. Each must restore the caption and leave the header grey.
    const std::function<void()> endings[] = {
        [&] { screen.key("Return"); },
        [&] { screen.key("Down"); },
        [&] { elsewhere.setFocus(); },
    };
    for (int ending = 0; ending < 3; ++ending) {
        SCOPED_TRACE(ending);
        host.grid.setFocus();
        host.grid.moveToCell(0, 0);
        screen.type("kr").key("Backspace");
        EXPECT_EQ(header(), "K");
        EXPECT_EQ(headerBackground(), QColor(Qt::white));
        endings[ending]();
        EXPECT_EQ(header(), "Naziv");
        EXPECT_EQ(headerBackground(), QColor(192, 192, 192));
    }

    // The program's look paints it so.
    applyTheme();
    QHeaderView& headers = *host.grid.horizontalHeader();
    const QImage painted = headers.grab().toImage();
    const int middle = headers.height() / 2;
    // The samples lie just inside the left edge of each section at half its height. The first
    // header is still grey from the last ending, while the second has had no search and must keep
    // another colour.
    EXPECT_EQ(painted.pixelColor(headers.sectionViewportPosition(0) + 3, middle), QColor(192, 192, 192));
    EXPECT_NE(painted.pixelColor(headers.sectionViewportPosition(1) + 3, middle), QColor(192, 192, 192));
}

} // namespace
} // namespace vestar
