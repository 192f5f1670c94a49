/*
 * Drives a set of older input controls through one form over a small table of towns, then checks
 * list grids and resizing on bare widgets. The fixture stores the towns and the look-up entry,
 * opens the form and keeps references to its view, controller and cursor. Tests type into the
 * screen and compare what the widgets show with the row in the cursor. The same form also serves
 * as the look-up formset of its own field, so it must be registered and its look-up entry loaded
 * before it opens.
 */
#include "controls/controls.h"
#include "controls/older/data_formset.h"
#include "controls/older/navigation.h"
#include "controls/older/resizing.h"
#include "controls/older/search_window.h"
#include "controls/older/task_buttons.h"
#include "controls/older/time_fields.h"
#include "controls/older/type_ahead.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "framework/lookup/lookup_cache.h"
#include "support/office.h"

#include <QComboBox>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTreeView>
#include <QTreeWidget>

namespace vestar {
namespace {

using testing::ElementsAre;

const QColor black(0, 0, 0), blue(0, 0, 255), red(255, 0, 0);

struct Towns : Table {
    Towns() : Table("towns") {}
    Text town{this, "town", 12, {.caption = "Mjesto"}};
    Text county{this, "county", 12, {.caption = "Kraj", .indexed = true}};
    Text twin{this, "twin", 12};
    // The time is stored without its colon, so 2359 in the row is 23:59 in the box.
    Text opens{this, "opens", 4};
    Text closes{this, "closes", 8};
};
const Towns towns;

// One setting stands on each line. LOOKUP_ID must equal the id of the entry that openTowns stores,
// and LOOKUP_RETFLD names the column whose value comes back.
const char* const townRules = "LOOKUP_ID='TOWNS'\nLOOKUP_RETFLD='town'\nLOOKUP_SHOWORDER='town'\nCCONVERTCODES='U'\n"
                              "LMUSTBEINLOOKUP=.T.\nLAUTOCOMPLETE=.T.\nNINSERTPOINT=-1";

struct TownView : Container {
    LookupBox twin{towns.twin, {.comment = townRules}};
    TimeBox opens{towns.opens};
    TimeSpinner closes{towns.closes, TimeSpinner::Seconds};
    QuickFillCombo quick{ColumnSpec{"quick"}, {{"Cesta", "3"}, {"Zrak", "4"}}};
    TypeAheadBox finder{towns.town, {.name = "finder"}};
    TypeAheadCell county{towns.county};
    Grid grid{towns};

    TownView() : Container("view") {
        // The county goes in as a type-ahead cell and becomes column 1, the one that the typing
        // test moves to.
        grid.setColumns({towns.town, county});
        setContent(Column{Row{twin, opens, closes, quick, finder}, grid, new RecordNavigator,
                          Row{taskButton(OlderTask::Edit), taskButton(OlderTask::Save),
                              taskButton(OlderTask::RetResult), taskButton(OlderTask::Exit)}});
    }
};

/// All that the older controls ask of a form or a look-up formset: a controller that finds rows.
struct TownForm : FormController {
    TownForm() {
        attachModel(std::make_unique<Model>(session(), Sources{tableSource(towns)}));
        setView(new TownView);
        dataReload();
        bindControls();
        // Each search typed in the window comes back through the callback to findData, which moves
        // this form's rows.
        onTask("SEARCH", [this] {
            openSearchWindow(viewAs<TownView>().grid, [this](const SearchParam& search) { return findData(search); });
        });
        onKey(Qt::Key_F7, "SEARCH");
    }
};

void installTowns(Registry& registry) {
    registry.addTables({&towns});
    registry.addForm("townform", [](const Record& parameters) {
        const Component form = makeController<TownForm>();
        // A form opened as a look-up gets its settings through these parameters.
        form->parseParam(parameters);
        return form;
    });
}

// The order of insertion is part of the tests: ZADAR is row 0, NOVA RAŠA row 1 and SISAK row 5,
// and ZADAR must precede ZAGREB for "za" to find it first.
Screen openTowns(Office& office) {
    for (const auto& [town, county] : {std::pair{"ZADAR", "Dalmacija"},
                                       {"NOVA RAŠA", "Istra"},
                                       {"ZAGREB", "Prigorje"},
                                       {"ĐAKOVO", "Đakovština"},
                                       {"VIS", "Dalmacija A"},
                                       {"SISAK", "Posavina"}})
        insertRow(db(), towns, {{towns.town, town}, {towns.county, county}, {towns.closes, "00:59:59"}});
    insertRow(db(), *db().schema().find("lookup"), {{"lookup_id", "TOWNS"}, {"formsetname", "townform"}});
    // The look-ups are loaded after the insert, so that the new entry is among them when the form
    // opens.
    dbLookup().loadData();
    withDialogs([] { doForm("townform"); });
    return office.front();
}

// Members are initialised in the order of their declaration, and each one here needs an earlier
// one: the screen opens in the office, the view is found on the screen, and the controller and
// cursor are reached from the view.
struct OlderControls : testing::Test {
    Office office{{.module = installTowns}};
    Screen screen = openTowns(office);
    TownView& view = screen.control<TownView>("view");
    FormController& form = dynamic_cast<FormController&>(*view.controller());
    Cursor& rows = form.cursor();
};

TEST_F(OlderControls, LookupBoxConvertsCompletesAndShowsItsState) {
    // Text is blue while it is typed. Leaving the box completes "zag" to ZAGREB and turns it
    // black, whereas "bol", which begins no town, turns red and makes the form invalid.
    EXPECT_EQ(screen.type("twin", "zag").colour("twin"), blue);
    EXPECT_EQ(form.dataManMode(), DataManMode::Edit);
    EXPECT_EQ(screen.key("Tab").colour("twin"), black);
    EXPECT_EQ(rows[towns.twin], "ZAGREB");
    EXPECT_TRUE(form.isUpdated());

    EXPECT_EQ(screen.fill("twin", "bol").colour("twin"), red);
    EXPECT_FALSE(form.valueIsValid());
    view.twin.setValue("nova");
    EXPECT_EQ(screen.colour("twin"), black);
    screen.focus("opens").key("Shift+Tab");
    EXPECT_EQ(view.twin.cursorPosition(), 5);

    // Width 0 keeps the text's own length, so "L" turns two leading blanks into two trailing ones.
    // Centring "ab" in 5 leaves three blanks, of which the odd one goes to the right. Codes
    // combine and may be in lower case.
    const std::tuple<const char*, const char*, int, const char*> conversions[] = {
        {"ab", "UR", 4, "  AB"}, {" AB", "DC", 6, "  ab  "}, {"  ab", "L", 0, "ab  "}, {"ab", "c", 5, " ab  "}};
    for (const auto& [text, codes, width, result] : conversions)
        EXPECT_EQ(converted(text, codes, width), result) << codes;
}

TEST_F(OlderControls, LookupFormsetOpensOnTheValueAndReturnsItsRow) {
    auto list = screen.type("twin", "ZAGREB").key("F5");
    EXPECT_EQ(list.cell("Mjesto"), "ZAGREB");
    // The LOOKUP_SHOWORDER setting of the box arrives as a property of the opened form's
    // controller.
    EXPECT_EQ(list.control<TownView>("view").controller()->property("ShowOrder"), Value("town"));
    list.select("Mjesto", "VIS").press("Vrati rezultat");
    EXPECT_EQ(rows[towns.twin], "VIS");
}

TEST_F(OlderControls, TimeBoxCompletesATimeAndKeepsTheFocusOnAWrongOne) {
    // One or two digits are hours, so 9 and 09 both give 0900; three get a leading zero, 930 to
    // 0930; an empty box gives midnight. The comma operator makes sure that the box is filled
    // before the row is read.
    for (const auto& [typed, stored] :
         {std::pair{"930", "0930"}, {"9", "0900"}, {"09", "0900"}, {"7:05", "0705"}, {"", "0000"}, {"2359", "2359"}})
        EXPECT_EQ((screen.fill("opens", typed), rows[towns.opens]), stored) << typed;
    EXPECT_EQ(screen.text("opens"), "23:59");

    // The hour 24 is refused, and the row is emptied instead of keeping the 2359 stored before.
    EXPECT_EQ(screen.type("opens", "2400").key("Tab").focused(), "opens");
    EXPECT_TRUE(script().noticed("Invalid Time Entered"));
    EXPECT_EQ(rows[towns.opens], "");
    screen.type("opens", "1260");
    // A click elsewhere must be held back just as Tab is, here for the minute 60.
    withDialogs([&] { view.twin.setFocus(Qt::MouseFocusReason); });
    EXPECT_EQ(screen.focused(), "opens");
}

TEST_F(OlderControls, TimeSpinnerTurnsEachSegmentWithoutCarrying) {
    // From 00:59:59, Down turns the hours to 23, and Up turns the minutes and then the seconds
    // from 59 to 00 with no carry. Right goes on from the seconds to the hours again, where Down
    // gives 22.
    screen.focus("opens").key("Tab, Down, Right, Up, Right, Up, Right, Down, Tab");
    EXPECT_EQ(rows[towns.closes], "22:00:00");

    script().expectMessage("Minutes must be between 0 and 59");
    // The digits 07 fill the hours and the next two go to the minutes, where 75 is refused. The
    // focus stays on the minutes, so 1530 then sets them to 15 and the seconds to 30.
    screen.key("Shift+Tab").type("0775").key("Right, Tab");
    EXPECT_EQ(screen.focused(), "closes");
    screen.type("1530").key("Tab");
    EXPECT_EQ(rows[towns.closes], "07:15:30");

    setNow(QDateTime({2026, 3, 1}, {8, 5, 9}));
    // A new spinner starts at the current time, here without the 9 seconds because it was not
    // asked to show them.
    EXPECT_EQ(TimeSpinner(ColumnSpec{"at"}).value(), Value("08:05"));
}

TEST_F(OlderControls, BoxAndListCompleteWhatIsTyped) {
    EXPECT_EQ(screen.text("finder"), "ZADAR");
    screen.focus("finder").type("za");
    // The completed part is selected, so the next letter replaces it: "g" after "za" makes "zag"
    // and finds ZAGREB.
    EXPECT_EQ(view.finder.text() + '/' + view.finder.selectedText(), "ZADAR/DAR");
    EXPECT_EQ(screen.type("g").cell("Mjesto"), "ZAGREB");
    EXPECT_EQ(screen.key("Backspace").cell("Mjesto"), "ZADAR");
    // No town begins with "ZAx", so the text stays as typed and the cursor is left without a row.
    EXPECT_EQ(screen.type("x").text("finder"), "ZAx");
    EXPECT_FALSE(rows.hasRow());
    EXPECT_EQ(screen.key("Backspace, Backspace, Backspace").text("finder"), "");
    EXPECT_FALSE(form.isUpdated());
    screen.press("cmdlast");
    EXPECT_EQ(screen.text("finder"), "SISAK");

    EXPECT_EQ(screen.focus("quick").type("zr").text("quick"), "Zrak");
    screen.key("Tab");
    EXPECT_EQ(view.quick.value(), Value("4"));
}

TEST_F(OlderControls, TypingInACellGoesToTheRowUntilAPauseStartsAnew) {
    const QDateTime start({2026, 3, 1}, {8, 0, 0});
    setNow(start);
    screen.select(0);
    view.grid.moveToCell(0, 1);
    // Prigorje is stored before Posavina, yet "p" finds Posavina: the match goes by the order of
    // the counties.
    EXPECT_EQ(screen.type("p").cell("Kraj"), "Posavina");
    setNow(start.addSecs(1));
    // One second is no pause, so the letters continue the "p". "pr" finds Prigorje, and the "x"
    // that matches nothing leaves the row there.
    EXPECT_EQ(screen.type("rx").cell("Kraj"), "Prigorje");
    EXPECT_EQ(screen.key("Backspace, Backspace").cell("Kraj"), "Posavina");
    // Two seconds after the last key the text starts anew; otherwise "đ" would be added to "p" and
    // find nothing. Del drops the text at once.
    setNow(start.addSecs(3));
    EXPECT_EQ(screen.type("đ").cell("Kraj"), "Đakovština");
    EXPECT_EQ(screen.key("Del").type("i").cell("Kraj"), "Istra");
    EXPECT_FALSE(rows.hasPendingChanges());
}

TEST_F(OlderControls, SearchWindowFollowsEachKeyInTheActiveColumn) {
    // The town column now stands second on the screen. A search that went by the place on the
    // screen would look through the counties, where nothing begins with N.
    view.grid.horizontalHeader()->moveSection(0, 1);
    screen.select(0);
    view.grid.moveToCell(0, 0);
    auto search = screen.key("F7");
    EXPECT_EQ(search.caption(), "Traženje");
    search.type("N");
    EXPECT_EQ(view.grid.currentIndex().row(), 1);
    search.type("x");
    EXPECT_EQ(rows[towns.town], "NOVA RAŠA");
    search.type("text1", "ZAG ").key("Return");
    EXPECT_FALSE(search.isOpen());
    EXPECT_EQ(screen.cell("Mjesto"), "ZAGREB");
    search = screen.key("F7");
    search.key("Esc");
    EXPECT_FALSE(search.isOpen());
}

TEST_F(OlderControls, NavigatorDisablesTheButtonsTowardsTheEndReached) {
    // The text gives the position, then 1 or 0 for Prev and for Next: "5 10" is the last row, with
    // Next disabled.
    const auto state = [&] {
        return QString("%1 %2%3").arg(rows.position()).arg(screen.enabled("cmdprev")).arg(screen.enabled("cmdnext"));
    };
    QStringList states;
    for (const char* button : {"Last", "Prev", "Next", "First", "Next", "Prev"})
        states << (screen.press(button), state());
    EXPECT_THAT(states, ElementsAre("5 10", "4 11", "5 10", "0 01", "1 11", "0 01"));
    // With an unsaved entry in the row, Next does not move off it.
    screen.fill("opens", "8").press("Next");
    EXPECT_EQ(rows.position(), 0);
}

TEST_F(OlderControls, TaskButtonsLockWhileTheyRunAndReportTheirPlaceAtTheEnd) {
    QStringList seen;
    for (const char* name : {"EDIT", "SAVE"}) {
        form.onTask(name, [&](const Task& task) {
            seen << QString("%1 %2%3").arg(task.name).arg(form.window().isEnabled()).arg(screen.enabled("cmdsave"));
        });
    }
    screen.press("Izmjena").press("Spremi");
    // EDIT runs with the whole window disabled, which takes the save button with it; SAVE disables
    // its button while the window stays enabled.
    EXPECT_THAT(seen, ElementsAre("EDIT 00", "SAVE 10"));
    // Qt takes the focus from a widget that is disabled, so the button has to get it back after
    // its task.
    EXPECT_EQ(screen.focused(), "cmdsave");

    app().profile = {.profileId = "P", .noSettings = false};
    QWidget* save = &screen.control("cmdsave");
    // The path and the width are read first, because the delete is what writes the settings and
    // the button is gone afterwards.
    const QString path = UserProfile::pathOf(*save);
    const int width = save->width();
    delete save;
    EXPECT_EQ(app().profile.getSettings(path).value("Width").integer(), width);
    app().profile = {};
    screen.press("Izlaz");
    EXPECT_FALSE(screen.isOpen());
}

TEST_F(OlderControls, ManagedToolBarShowsTheFormThatItIsGiven) {
    ManagedToolBar bar("traka");
    auto* town = new TextField(towns.town);
    bar.addWidget(town);
    bar.setDataSession(nullptr);
    EXPECT_FALSE(town->isEnabled());
    // The callback must be set before the session, for setDataSession calls it and the field then
    // shows the row that it moved to.
    bar.synchWithForm = [&](FormController& active) { active.cursor().last(); };
    bar.setDataSession(&form);
    EXPECT_TRUE(town->isEnabled());
    EXPECT_EQ(town->shownText(), "SISAK");
}

TEST(ListGrids, ShowOneBareColumnAsWideAsTheListBesideItsScrollBar) {
    DataSession session;
    Cursor& names = session.create("imena", {{"ime", ColumnType::Text, 20}, {"broj", ColumnType::Number, 4}});
    // Thirty rows are more than the ten that the list is high, so the vertical scroll bar appears
    // and the column must leave room for it.
    for (int row = 0; row < 30; ++row)
        names.append({{"ime", QString("Ime %1").arg(row)}, {"broj", row}});
    names.first();
    ListGrid list(GridColumn("ime"));
    list.bind(names);
    list.resize(240, list.height());
    list.show();
    QApplication::processEvents();

    EXPECT_EQ(list.model()->columnCount(), 1);
    EXPECT_FALSE(list.horizontalHeader()->isVisible() || list.verticalHeader()->isVisible() || list.showGrid());
    EXPECT_FALSE(list.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(list.verticalScrollBar()->isVisible());
    EXPECT_EQ(list.columnWidth(0), list.viewport()->width());
    EXPECT_EQ(list.height(), 10 * list.rowHeight(0) + 2 * list.frameWidth());

    const Screen screen(&list);
    // Typing neither edits the cell nor moves the row.
    screen.select(3).type("x");
    EXPECT_EQ(names.position(), 3);
    EXPECT_EQ(names.value("ime").text(), "Ime 3");
}

// Bounds come after the anchors, the minimum before the maximum: a width of 200 is raised to 300
// and then cut to 240. A maximum of 0 sets no limit. No rectangle comes back for a resize mode
// that leaves the control alone.
TEST(Resizing, AnchorsFollowTheParentWithinTheirBounds) {
    // The parent grows by 100 by 40, at scales of 1.25 and 1.5. Without anchors, everything
    // scales. RB scales the size to 250 by 150 and moves the right edge from 240 to 340, so x is
    // 90. LT holds the corner while the far edges scale to 300 and 180, which leaves 260 by 160.
    const std::pair<Anchors, std::optional<QRect>> cases[] = {
        {{"RBHW"}, QRect(140, 60, 200, 100)},
        {{"LRTB"}, QRect(40, 20, 290, 130)},
        {{"LTWH"}, QRect(40, 20, 200, 100)},
        {{"WH"}, QRect(50, 30, 200, 100)},
        {{"RB"}, QRect(90, 10, 250, 150)},
        {{"LT"}, QRect(40, 20, 260, 160)},
        {{""}, QRect(50, 30, 250, 150)},
        {{.fixedPoints = "WH", .minPlace = {70, 0}, .minSize = {300, 120}, .maxSize = {240, 0}},
         QRect(70, 30, 240, 120)},
        {{.fixedPoints = "RBHW", .resizeMode = "s"}, std::nullopt},
        {{.fixedPoints = "RBHW", .resizeMode = ""}, std::nullopt}};
    for (const auto& [anchors, expected] : cases)
        EXPECT_EQ(anchors.apply({40, 20, 200, 100}, {100, 40}, {1.25, 1.5}), expected)
            << anchors.fixedPoints.toStdString() << " " << anchors.resizeMode.toStdString();
}

TEST(Resizing, ResizerScalesFromTheFirstSizeEachTime) {
    QWidget form;
    form.setFont(QFont("Sans", 11));
    form.resize(400, 200);
    QTableWidget table(1, 1, &form);
    table.setGeometry(20, 10, 300, 100);
    table.setColumnWidth(0, 120);
    // The resizer takes its measures here, so the children must already have their places. The
    // detour through 900 by 900 must leave no trace in the final sizes.
    const ProportionalResizer resizer(form);
    for (const QSize size : {QSize(900, 900), QSize(100, 400)}) {
        form.resize(size);
        resizer.adjustControls();
    }
    EXPECT_EQ(table.geometry(), QRect(10, 20, 150, 200));
    EXPECT_EQ(table.columnWidth(0), 60);
    // The font follows the smaller of the two factors, 0.5 and not 2, and 5.5 is cut to 5.
    EXPECT_EQ(table.font().pointSize(), 5);
}

TEST(Resizing, ResizerScalesTheColumnsOfListsAndOfDropDowns) {
    QWidget form;
    form.resize(400, 200);
    QTreeWidget list(&form);
    list.setColumnCount(2);
    QComboBox pair(&form);
    auto* columns = new QTreeView;
    pair.setView(columns);
    pair.setModel(new QStandardItemModel(1, 2, &pair));
    for (QHeaderView* header : {list.header(), columns->header()}) {
        // A stretched last section would take up the free width and hide whether 50 became 75.
        header->setStretchLastSection(false);
        header->resizeSection(0, 100);
        header->resizeSection(1, 50);
    }
    const ProportionalResizer resizer(form);
    form.resize(600, 200);
    resizer.adjustControls();
    for (const QHeaderView* header : {list.header(), columns->header()}) {
        EXPECT_EQ(header->sectionSize(0), 150);
        EXPECT_EQ(header->sectionSize(1), 75);
    }
}

} // namespace
} // namespace vestar
