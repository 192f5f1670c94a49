/*
 * Exercises grids that edit the rows of a cursor, first the route grid inside the voyage editor
 * and then grids built alone in a dialog. Keys and clicks open a cell, its entry is checked like
 * that of a field, and the result is read back from the cursor, from the grid's columns or from
 * the saved memo. The dialog tests append rows to the cursor directly and look at how the grid
 * follows: widths, colours, painting and computed cells. The memo grids carry their rows to and
 * from a text column, as delimited lines or as XML.
 */
#include "controls/containers/dialog_form.h"
#include "controls/metrics.h"
#include "controls/older/memo_grid.h"
#include "controls/voyages.h"
#include "framework/context/app.h"

#include <QApplication>
#include <QHeaderView>
#include <QTest>

namespace vestar::voyages {
namespace {

using testing::ElementsAre;

struct Grids : VoyageEditor {
    // The cursor is asked from the form at each call, so the tests read the same rows that the
    // grid edits.
    Cursor& route() const { return form->cursor(stops); }
};

TEST_F(Grids, RowsAreTypedWithoutTheMouse) {
    // Return goes from cell to cell and, after the last one, on to a new row; Space ticks the box
    // on the way.
    editor.focus("homecode").key("Tab").type("hrspu").key("Return").type("2").key("Return, Space, Return");
    editor.type("ittrs").key("Tab, Tab, Tab");
    EXPECT_EQ(route().at(0), (Record{{"stop", "HRSPU"}, {"stopname", "Split"}, {"days", 2}, {"loads", true}}));
    EXPECT_THAT(editor.column("Naziv"), ElementsAre("Split", "Trst", ""));
    EXPECT_EQ(view.notes.count("changed stop"), 2);
    EXPECT_EQ(view.notes.count("row grddata"), 2);

    EXPECT_EQ(editor.key("Return").focused(), "departure") << "an empty row ends the entry";
    // Shift+Tab goes back into the grid. The x typed over ITTRS is dropped by Esc, and hrrjk then
    // replaces Split in the first row. The save comes while that cell is still open, so it has to
    // take the pending code first.
    editor.key("Shift+Tab, Up").type("x").key("Esc, Up").type("hrrjk").key("Ctrl+S");
    EXPECT_THAT(stored()[voyage.stops], testing::AllOf(Holds("Rijeka"), Holds("ITTRS")));
}

// A character typed on the closed cell opens it with that character, as on a cell that the operator moved to, so
// that Esc drops it again and Enter takes it.
TEST_F(Grids, ACharacterOnTheClosedCellOpensItWithThatCharacter) {
    const struct {
        const char* header;
        const char* reach; ///< the keys from the field above the grid to the cell
        const char* cell;
        const char* typed;
        const char* taken;
    } cells[] = {
        {"Luka", "Tab", "stop", "ittrs", "ITTRS"},
        {"Dana", "Tab, I, T, T, R, S, Return", "days", "5", "5"},
    };
    for (const auto& [header, reach, cell, typed, taken] : cells) {
        SCOPED_TRACE(header);
        editor.focus("homecode").key(reach);
        ASSERT_EQ(editor.focused(), cell);
        const QString before = editor.cell(0, header);
        // Esc closes the cell but leaves the focus on the grid itself, which is the state that the
        // typing below starts from.
        ASSERT_EQ(editor.key("Esc").focused(), "grddata");
        editor.type(typed);
        EXPECT_EQ(editor.focused(), cell);
        // The whole text must be there: the first character both opens the cell and counts as
        // typed.
        EXPECT_EQ(editor.text(cell), taken);
        EXPECT_EQ(editor.key("Esc").focused(), "grddata");
        EXPECT_EQ(editor.cell(0, header), before) << "Esc drops it";
        editor.type(typed).key("Return");
        EXPECT_EQ(editor.cell(0, header), taken);
    }
}

TEST_F(Grids, RefusedCellStaysRedAndHoldsBackTheSaveFromAnyRow) {
    editor.fillCell("Luka", "XXXXX").select(1).fillCell("Luka", "ITTRS");
    // The colour is read from the model, as the refused cell is no longer in the current row.
    EXPECT_EQ(view.route.model()->index(0, 0).data(Qt::ForegroundRole), red);
    EXPECT_FALSE(form->execTask("SAVE"));

    // Emptying the cell withdraws the refusal, and the same save goes through.
    editor.select(0).fillCell("Luka", "");
    EXPECT_TRUE(form->execTask("SAVE"));
}

TEST_F(Grids, UnreadableCellIsNotLeftUntilItIsMendedOrDropped) {
    // The entry does not fit the column and cannot be put in the row at all, so the cursor is held
    // in the cell. An unknown code, by contrast, may be left standing in red.
    editor.fillCell("Dana", "1000").key("Down");
    EXPECT_EQ(editor.focused(), "days");
    EXPECT_EQ(editor.currentRow(), 0);
    EXPECT_EQ(editor.key("Esc, Down").currentRow(), 1);
    EXPECT_TRUE(view.valueIsValid());
}

TEST_F(Grids, ColumnsEndAtTheEdgeWhateverTheWidth) {
    QWidget& window = office.mainWindow().widget();
    for (const int width : {1366, 900}) {
        withDialogs([&] { window.resize(width, 768); });
        // Equal lengths mean neither a gap after the last column nor a need to scroll sideways.
        EXPECT_EQ(view.route.horizontalHeader()->length(), view.route.viewport()->width()) << width;
    }
}

TEST_F(Grids, CellHasAPickList) {
    for (const auto& [row, name] : {std::pair{1, "Trst"}, {2, "Split"}})
        editor.select(row).key("F5").select("Naziv", name).key("Return");
    EXPECT_THAT(editor.column("Luka"), ElementsAre("", "ITTRS", "HRSPU"));
    EXPECT_EQ(editor.focused(), "stop");
}

TEST_F(Grids, RowIsNotLeftWhileItsSourceIsEditedUnlessNavigationIsLocal) {
    view.route.setLocalNavigation(false);
    // While the source is being edited, both the key and the direct choice of a row are refused,
    // and the cursor stays where the grid stands.
    EXPECT_EQ(editor.fillCell("Luka", "HRSPU").key("Down").select(2).currentRow(), 0);
    EXPECT_EQ(route().position(), 0);
    view.route.setLocalNavigation(true);
    EXPECT_EQ(editor.key("Down").currentRow(), 1);
    // Local navigation is still on, but without leave to reconstruct the grid stays on row 1 all
    // the same.
    view.route.setCanReconstruct(false);
    EXPECT_EQ(editor.key("Down").currentRow(), 1);
}

TEST_F(Grids, DependentsFollowTheRow) {
    // The first voyage has no rows in the dependent grid and the next has one, so the content must
    // change with the row of the list.
    EXPECT_EQ(list.select(0).within("gridport").rows(), 0);
    EXPECT_THAT(list.key("Down").within("gridport").column("Naziv"), ElementsAre("Trst"));
}

TEST_F(Grids, ClickTicksACellAndTabEntersFromTheKeyboardAgain) {
    // Row 1, column 3 counted from zero is the tick box. One click both moves to the row and ticks
    // it.
    const QPoint box = view.route.visualRect(view.route.model()->index(1, 3)).center();
    editor.focus("number");
    QTest::mouseClick(view.route.viewport(), Qt::LeftButton, {}, box);
    EXPECT_TRUE(route().at(1)[stops.loads]);
    EXPECT_EQ(editor.key("Ctrl+Tab").focused(), "departure");
    // Coming back by key enters the grid at the code and not at the box that was clicked last.
    EXPECT_EQ(editor.key("Shift+Tab").focused(), "stop");
}

TEST_F(Grids, TabAndCtrlTabGoRoundThePanelAndNeverIntoTheNavigator) {
    QStringList reached;
    editor.focus("homecode").key("Tab");
    for (const char* key :
         {"Ctrl+Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab",       "Tab",       "Tab",       "Tab",
          "Tab",      "Tab", "Tab", "Tab", "Tab", "Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab", "Shift+Tab"}) {
        editor.key(key);
        const QWidget* focused = QApplication::focusWidget();
        // The focus is checked after each key, so a failure names the first key that left the
        // panel and the fields reached before it.
        ASSERT_TRUE(focused && editor.widget().isAncestorOf(focused))
            << key << " after " << reached.join(" ").toStdString() << " reached "
            << (focused ? focused->metaObject()->className() : "nothing");
        reached << editor.focused();
    }
    EXPECT_TRUE(reached.contains("number")) << reached.join(" ").toStdString();
}

TEST_F(Grids, HeaderOrdersOneWayThenTheOtherAndComputedColumnsDoNot) {
    EXPECT_THAT(list.headers(), ElementsAre("Rb", "Broj", "Masa"));
    // Rb is computed, and the click on it changes nothing. The masses are ordered as numbers:
    // 7,000 comes before 1.234,500, although as text it would come after it.
    list.clickHeader("Rb").clickHeader("Masa");
    // The new order may arrive only after the click has returned, so the test waits for it.
    office.waitUntil([&] { return list.column("Masa") == QStringList{"7,000", "1.234,500"}; });
    list.clickHeader("Masa");
    office.waitUntil([&] { return list.column("Broj") == QStringList{"V1", "V2"}; });
}

TEST_F(Grids, ColumnOrderIsKeptInTheProfile) {
    app().profile.noSettings = false;
    view.route.horizontalHeader()->moveSection(2, 0);
    // Configuring the grid again with its own data builds the columns anew, and the moved order
    // has to come back from the profile.
    view.route.configure(view.route.configData());
    // Both numbers count from one: the first place now shows the third column, the days.
    EXPECT_EQ(view.route.columnIndex(1), 3);
    view.route.moveToCell(0, 2);
    EXPECT_EQ(view.route.activeColumn(), (Record{{"alias", "ca__stops"},
                                                 {"activecolumn", 1},
                                                 {"controlsource", "ca__stops.days"},
                                                 {"Caption", "Dana"},
                                                 {"Value", 0}}));
    EXPECT_EQ(view.route.activeField(), "days");
}

// The order of the members matters. The dialog comes first because its session makes the cursor,
// and as members are destroyed in reverse, the grid and the field go before the dialog.
struct GridInADialog : testing::Test {
    // The tests set their columns before this call. The focus starts in the field ahead of the
    // grid, so that one Tab enters it as an operator would.
    Screen show() {
        dialog.setContent(Column{before, grid});
        dialog.show();
        return Screen(&dialog).focus("before");
    }

    DialogForm dialog{"Luke"};
    Cursor& rows = dialog.session().create(stops);
    TextField before{ColumnSpec{"before", ColumnType::Text, 5}};
    Grid grid{stops, {.allowAddNew = true}};
};

TEST_F(GridInADialog, EnteringAndMovingDownAddRows) {
    grid.setColumns({GridColumn::editable(stops.stopname), GridColumn::editable(stops.days)});
    // Down from the last row adds a row, and so does Tab from its last cell; the second of these
    // stays empty.
    const Screen screen = show().key("Tab").type("Pula").key("Down").type("Zadar").key("Tab, Tab");
    EXPECT_THAT(screen.column("Naziv"), ElementsAre("Pula", "Zadar", ""));
}

TEST_F(GridInADialog, FollowsAHundredThousandRowsAndSurvivesTheirCursor) {
    int computed = 0;
    grid.setColumns(
        {stops.days, GridColumn("missing"), GridColumn::computed("twice", "Dvostruko", [&](const Record& row) {
             ++computed;
             return row[stops.days] * 2;
         })});
    grid.setRowStyle(
        [](const Record& row) { return CellStyle{.foreground = row[stops.days] == 999 ? red : QColor()}; });
    const Screen screen = show();
    // The days repeat from 0 to 999. Row 1 therefore shows twice 1, and the last row, 99,999,
    // holds 999, the value that is coloured red.
    for (int row = 0; row < 100'000; ++row)
        rows.append({{stops.days, row % 1000}});

    EXPECT_EQ(screen.key("Tab, Ctrl+Home, Down").cell("Dvostruko"), "2");
    EXPECT_EQ(screen.key("Ctrl+End").currentRow(), 99'999);
    EXPECT_EQ(grid.currentIndex().data(Qt::ForegroundRole), red);
    EXPECT_THAT(screen.headers(), ElementsAre("Dana", "Dvostruko"));
    // Far fewer calls than rows: the grid computes cells as it needs them and must not go through
    // the whole cursor.
    EXPECT_LT(computed, 5000);

    // The cursor is gone after this, so rows must not be used any more and only the grid is asked.
    dialog.session().close(stops.cursorAlias());
    grid.refreshNode();
    EXPECT_EQ(screen.rows(), 0);
}

TEST_F(GridInADialog, AWidthInPixelsCutsNoCodeThoughItMayCutAName) {
    // Widths are given for 96 dots per inch and grow with the screen: at 144, the 60 below become
    // 90.
    const auto pixels = [&](int given) { return qRound(given * grid.logicalDpiX() / 96.0); };
    const auto holds = [&](int column, const QString& text) {
        return grid.columnWidth(column) >= grid.fontMetrics().horizontalAdvance(text) + fieldPadding;
    };
    // A cell has room for the code that is typed into it before there is any.
    grid.setColumns({GridColumn::editable(stops.stop).pixelsWide(20), GridColumn(stops.stopname).pixelsWide(20)});
    const Screen screen = show();
    EXPECT_TRUE(holds(0, "HRSPU"));
    rows.append({{stops.stop, "HRSPU"}, {stops.stopname, "Split, gradska luka"}});
    grid.refreshNode();
    // The name is cut, but not the header that tells what the column holds.
    EXPECT_FALSE(holds(1, "Split, gradska luka"));
    EXPECT_EQ(screen.unreadable(), QStringList());

    // The code column can no longer be edited, yet it still widens to its content. The name gets
    // exactly the width given, since its header fits in it.
    grid.setColumns({GridColumn(stops.stop).pixelsWide(20), GridColumn(stops.stopname).pixelsWide(60)});
    grid.refreshNode();
    EXPECT_TRUE(holds(0, "HRSPU"));
    EXPECT_EQ(grid.columnWidth(1), pixels(60));
}

struct Parcels : Layout {
    Parcels() : Layout("parcels") {}
    Text mark{this, "mark", 20, {.caption = "Oznaka"}};
    Text sender{this, "sender", 40, {.caption = "Pošiljatelj"}};
};
const Parcels parcels;

TEST(FieldWidthGrids, GiveWayInANarrowWindowButNeverBelowTheLongestCodeThatTheyCameToShow) {
    DialogForm dialog{"Pošiljke"};
    Cursor& rows = dialog.session().create(parcels);
    Grid grid{parcels};
    grid.configure(
        {.recordSource = parcels.cursorAlias(), .columns = {parcels.mark, parcels.sender}, .fieldWidths = true});
    // This short code leaves the column free to shrink; the longer one further down takes that
    // freedom away again.
    rows.append({{parcels.mark, "A1"}, {parcels.sender, "Drvokor d.o.o."}});
    dialog.setContent(Column{grid});
    dialog.show();
    dialog.resize(240, 200);
    QApplication::processEvents();
    // Comes to 152 before scaling, with the 20 taken from the length of the mark field.
    const int wide = screenPixels(grid, 20 * 7 + 12);
    ASSERT_LT(grid.columnWidth(0), wide) << "the code gives way once the name has";

    // A search that finds longer codes in the same grid.
    const QString longer = "HR-ZG-2026-00123";
    rows.append({{parcels.mark, longer}, {parcels.sender, "Morava metal d.o.o."}});
    grid.refreshNode();
    EXPECT_GE(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(longer) + fieldPadding);
    // Guards the test itself: the longer code still needs less than the full field width, so the
    // column has room to be narrower than its field and yet show the code.
    EXPECT_LT(grid.fontMetrics().horizontalAdvance(longer) + fieldPadding, wide) << "the field is wider";
}

/// Counts the paint events of one widget.
struct Paints : QObject {
    explicit Paints(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint;
        // Returning false lets the event go on, so the widget is still painted while it is
        // counted.
        return false;
    }
    int count = 0;
};

TEST_F(GridInADialog, IsPaintedOnceAsItsColumnsGrowForNewRows) {
    const auto settle = [] {
        // Handling one event may post another, such as a repaint after a new width, so a single
        // pass might stop too early.
        for (int pass = 0; pass < 5; ++pass)
            QApplication::processEvents();
    };
    // The text has one asterisk for each day, so going from 2 to 30 days forces the column to
    // widen.
    grid.setColumns({stops.days, GridColumn::computed("nights", "Noći", [](const Record& row) {
                         return Value(QString(int(row[stops.days].toInteger()), u'*'));
                     })});
    rows.append({{stops.days, 2}});
    show();
    settle();
    const int narrow = grid.columnWidth(1);
    // Counting starts only after the grid has settled, which leaves out the paints of its first
    // showing.
    const Paints paints(*grid.viewport());
    rows.append({{stops.days, 30}});
    settle();
    EXPECT_GT(grid.columnWidth(1), narrow);
    // The new width and the new row must reach the screen together. Painting the row first and
    // widening the column afterwards would make two.
    EXPECT_EQ(paints.count, 1);
}

TEST(MemoGrids, CarryTheirRowsThroughTheMemoInEitherForm) {
    DialogForm dialog{"Plovidba"};
    Cursor& head = dialog.session().create(voyage);
    Cursor& rows = dialog.session().create(stops);
    MemoGrid grid{stops, voyage.stops};
    grid.setColumns({stops.stop, GridColumn::editable(stops.stopname), stops.days});
    // Lets only rows with days through, so the second port, which has none, is the one to watch
    // when the memo is written.
    grid.memoDataRule = [](const Record& row) { return row[stops.days] > 0; };
    dialog.setContent(grid);
    dialog.show();
    const Screen screen(&dialog);
    ASSERT_THAT(memoGrids(dialog), ElementsAre(&grid));

    // An old row that the reading must replace and not add to.
    rows.append({{stops.stopname, "stari"}});
    // The lines differ on purpose: the first has a value more than expected, which is ignored, and
    // the second stops after the name. The carriage return at the end does not make a fourth row.
    head.append({{voyage.stops, "HRSPU;Split;2;.T.;višak\rITTRS;Trst\rHRSIB;Šibenik;1\r"}});
    grid.readMemoData();
    EXPECT_THAT(screen.column("Naziv"), ElementsAre("Split", "Trst", "Šibenik"));
    // The tick is read without moving, so the cursor stands on the first row after the reading.
    EXPECT_TRUE(rows[stops.loads]);

    screen.select(1).fillCell("Naziv", "Kopar");
    // Writing goes through the rows of the cursor and has to put it back where it stood.
    const int standing = rows.position();
    grid.writeMemoData(voyage.remark);
    EXPECT_EQ(rows.position(), standing);
    grid.dataFormat = MemoForm::Xml;
    grid.writeMemoData();

    // The broken text must fail before any row is removed, so the three rows are still there.
    EXPECT_THROW(grid.readMemoData("<BSKData"), Error);
    EXPECT_EQ(rows.count(), 3);
    grid.readMemoData("");
    EXPECT_THAT(screen.column("Naziv"), ElementsAre(""));
    grid.readMemoData();
    // The XML form brings back Kopar although it has no days: the rule is not applied to it. The
    // delimited copy in the remark, written under the rule, lacks that row.
    EXPECT_THAT(screen.column("Naziv"), ElementsAre("Split", "Kopar", "Šibenik"));
    grid.dataFormat = MemoForm::Delimited;
    grid.readMemoData(head[voyage.remark]);
    EXPECT_THAT(screen.column("Naziv"), ElementsAre("Split", "Šibenik"));
}

TEST_F(Grids, LeavingAMemoGridFreesItsRows) {
    MemoGrid grid{stops, voyage.stops, {.name = "memo"}};
    grid.setParent(&view);
    grid.setColumns({stops.stop});
    // The grid is shown explicitly because it got its parent after it was created, and a hidden
    // grid could not take the focus.
    grid.show();
    editor.focus("memo");
    // The mode is set while the focus is in the grid, so that leaving it is what returns the rows
    // to browsing.
    form->setDataManMode(stops, DataManMode::Append);
    editor.focus("number");
    EXPECT_EQ(form->dataManMode(stops), DataManMode::Browse);
}

} // namespace
} // namespace vestar::voyages
