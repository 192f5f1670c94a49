/*
 * Starts the program on a dashboard described in XML and drives its menu, shortcuts, navigator,
 * tabs and tool bar as an operator would. The entries' commands open panels of the probe module,
 * whose captions show which panel came up and in what order, while probedTasks collects the tasks
 * that reach them. That list is shared, so a test clears it just before the press that it
 * measures. Other tests cover leaving the program, the error window, the resource checks and the
 * navigator of each edition's own dashboard.
 */
#include "probe_module.h"
#include "shell/dashboard/dashboard.h"
#include "shell/startup/program.h"
#include "shell/window/error_window.h"
#include "support/office.h"

#include <QMenuBar>
#include <QScrollBar>
#include <QTabBar>
#include <QTreeWidget>

namespace vestar {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Sound and faulty entries stand side by side, so that one start shows both what is built and what
// is dropped. The first item holds nothing but a comment and must stay a plain command, while
// "Više" has a command and items of its own and must open as a sub-menu.
const char dashboardXml[] = R"xml(<Dashboard class="genclass.dashboard">
  <!-- comments change nothing -->
  <Menu name="glavni">
    <Pad name="rad" prompt="&amp;Rad">
      <Item prompt=" Prvi " keyName="Ctrl+1" command="doDashboardPanel(doCompFactory('viewer', 'factory', 'prvi'))">
        <!-- not a sub-menu -->
      </Item>
      <Item name="vise" prompt="Više" command="izlaz()">
        <Item prompt="Još više">
          <Item prompt="Drugi" command="doDashboardPanel(doCompFactory('viewer', 'factory', 'drugi'), 'NAME:d; style:DB')"/>
        </Item>
      </Item>
      <Item prompt="Kriva tipka" keyName="Ctrl+Ništa" command="izlaz()"/>
      <Item prompt="Kvar" command="nePostoji(1)"/>
      <Item prompt="Unos" command="doDashboardPanel(doCompFactory('editor', 'factory', 'prvi'))"/>
      <Item prompt="Izlaz" command="izlaz()"/>
    </Pad>
    <Pad name="prazno" prompt="Prazno"><Item prompt="-"/></Pad>
  </Menu>
  <Object class="xtbrstdmanagednav" name="traka"/>
  <Navigator class="genclass.navigator" name="navigator">
    <Folder class="navigator_folder" name="mapa" prompt="Mapa">
      <FolderItem class="navigator_folderitem" prompt="Treći" image="list"
                  command="doDashboardPanel(doCompFactory('viewer', 'factory', 'treci', 'suffix', ' &amp; co'))"/>
      <FolderItem prompt="Bez klase" command="izlaz()"/>
    </Folder>
  </Navigator>
</Dashboard>)xml";

OfficeOptions withOwnDashboard() {
    // The file has to be there before the program starts. This holds because the function runs as
    // the argument from which the fixture's office is built.
    writeFile("VEST_DASH.xml", dashboardXml);
    return {.module = installProbe};
}

struct DashboardTest : testing::Test {
    Office office{withOwnDashboard()};
    Screen main = office.mainWindow();
};

TEST_F(DashboardTest, MenuShortcutAndNavigatorOpenPanels) {
    EXPECT_EQ(main.key("Ctrl+1").caption(), "prvi");
    EXPECT_EQ(office.open("Rad/Više/Još više/Drugi").caption(), "drugi");
    // The caption joins the factory's name and the suffix given in the command, with the XML
    // entity already read as a plain ampersand.
    EXPECT_EQ(main.choose("navigator", "Treći").caption(), "treci & co");
    EXPECT_THAT(office.captions(), ElementsAre("prvi", "drugi", "treci & co"));
    EXPECT_GT(office.front().widget().width(), 1100);

    // The order of the panels is a ring: from the third, Ctrl+F6 goes on to the first, and with
    // Shift from the first back to the third.
    EXPECT_EQ(office.front().key("Ctrl+F6").caption(), "prvi");
    EXPECT_EQ(office.front().key("Ctrl+Shift+F6").caption(), "treci & co");
}

TEST_F(DashboardTest, FaultyAndEmptyEntriesAreLeftOut) {
    // Only "Rad" is left in the menu bar, since the pad "Prazno" holds nothing but a separator.
    // The navigator likewise drops the item that has no class.
    EXPECT_EQ(main.widget().findChild<QMenuBar*>()->actions().size(), 1);
    EXPECT_THAT(main.entries("navigator"), ElementsAre("Mapa", "Treći"));
    // A shortcut that can't be read costs the item its place in the menu, and the problem's text
    // names the shortcut.
    EXPECT_THAT(main.text("problems"), Holds("Ctrl+Ništa"));
    EXPECT_THROW(office.open("Kriva tipka"), DriverError);
}

TEST(Navigator, ShowsTheWholeNameOfEveryEntryOfEachEditionWithoutScrolling) {
    for (const char* edition : {"VESTAR", "MIRDAN", "DORVALENA"}) {
        SCOPED_TRACE(edition);
        Office office{{.edition = edition}};
        const QAbstractItemView* navigator = office.mainWindow().widget().findChild<QTreeWidget*>("navigator");
        ASSERT_TRUE(navigator);
        // Compares the width that the column's contents ask for with the width on show, so a
        // longer prompt in any of the three editions fails here.
        EXPECT_LE(navigator->sizeHintForColumn(0), navigator->viewport()->width());
        EXPECT_FALSE(navigator->verticalScrollBar()->isVisible());
    }
}

TEST_F(DashboardTest, NamedPanelComesForwardUntilItIsClosed) {
    const Screen first = office.open("Drugi");
    office.open("Prvi");
    // Compares the widgets' addresses, because a second panel of the same name would have the same
    // caption. The NAME in the item's command is what lets the open panel be found again.
    EXPECT_EQ(&office.open("Drugi").widget(), &first.widget());

    first.close();
    EXPECT_THAT(office.captions(), ElementsAre("prvi"));
    EXPECT_TRUE(office.open("Drugi").isOpen());
    EXPECT_THAT(office.captions(), ElementsAre("prvi", "drugi"));
}

TEST_F(DashboardTest, ClosedPanelGivesWayToTheOneSeenBefore) {
    const Screen list = office.open("Prvi");
    office.open("Drugi");
    // Typing makes "prvi" the panel used last, though "drugi" was opened after it. Closing the
    // third must therefore return to "prvi" and not to its neighbour among the tabs.
    list.type("a");
    EXPECT_EQ(office.open("Treći").close().caption(), "prvi");

    // Tab 0 is "prvi", the first one opened. Once the last panel is closed too, the firm's control
    // shows again.
    withDialogs([&] { Q_EMIT main.control<QTabBar>("paneltabs").tabCloseRequested(0); });
    EXPECT_THAT(office.captions(), ElementsAre("drugi"));
    EXPECT_TRUE(office.front().close().control("firm").isVisible());
}

TEST_F(DashboardTest, ToolBarDrivesThePanelInFront) {
    // With no panel open, the button has nothing to drive and no task may be recorded.
    main.press("cmdlast");
    EXPECT_THAT(probedTasks, IsEmpty());
    office.open("Prvi");
    office.open("Drugi");
    probedTasks.clear();
    main.press("cmdlast");
    EXPECT_THAT(probedTasks, ElementsAre("MOVELAST"));

    Dashboard& dashboard = office.program().dashboard();
    // One more showing takes one more removal: the first removal leaves the bar standing and the
    // second hides it.
    dashboard.showAppToolBar();
    withDialogs([&] { dashboard.removeAppToolBar(); });
    EXPECT_TRUE(main.shows("navigation"));
    withDialogs([&] { dashboard.removeAppToolBar(); });
    EXPECT_FALSE(main.shows("navigation"));
}

TEST_F(DashboardTest, ToolBarTakesTheValueBeingTypedBeforeItEditsSavesRevertsOrDeletes) {
    const Screen form = office.open("Unos");
    const struct {
        const char* button;
        QStringList tasks;
    } cases[] = {{"cmdedit", {"VALID", "EDIT"}},
                 {"cmdsave", {"VALID", "SAVE"}},
                 {"cmdundo", {"VALID", "REVERT"}},
                 {"cmddelete", {"VALID", "DELETE"}}};
    QString typed;
    for (const auto& [button, tasks] : cases) {
        SCOPED_TRACE(button);
        // The text grows each round, "a", "aa" and so on, so that every button meets a value that
        // has just changed. VALID must come before the button's own task, or the task would work
        // without what was typed last.
        form.type("naziv", typed += "a");
        probedTasks.clear();
        withDialogs([&] { main.press(button); });
        EXPECT_EQ(probedTasks, tasks);
    }
}

TEST_F(DashboardTest, UnhandledErrorShowsItsWindowAndWorkGoesOn) {
    expectLoggedError("nePostoji");
    // The handler is set before the faulty command runs, as it has to close the window that the
    // command brings up. The details must include the failing call, and the panel opened
    // afterwards shows that the program still works.
    office.onDialog([](Screen window) {
        EXPECT_THAT(window.text("details"), Holds("This system needs improvement"));
        EXPECT_THAT(window.text("details"), Holds("1=> nePostoji(1)"));
        window.press("Zatvori");
    });
    office.open("Kvar");
    EXPECT_EQ(office.open("Prvi").caption(), "prvi");
}

// The checks of the workstation's resources make none, and so answer yes to whatever they are asked.
TEST(ResourceChecks, AnswerYesWhateverTheyAreAsked) {
    for (const QString& asked : {QString(), QString("0"), QString("-1"), QString("HKEY_CURRENT_USER\\Software"),
                                 QString("C:\\"), QString("nije broj")}) {
        for (const auto check : {getRegValue, getRam, getDiskSpace, dataIsGood})
            EXPECT_TRUE(check(asked)) << qUtf8Printable(asked);
    }
}

TEST_F(DashboardTest, LeavingAsksOnlyWhileAFormIsOpen) {
    const Screen panel = office.open("Prvi");
    script().answer(" Sigurni ste da želite izaći iz aplikacije ! ", " Ne ");
    main.close();
    EXPECT_TRUE(panel.isOpen());

    // The menu's own exit command asks the same question as closing the window, matched here by a
    // part of its text.
    script().answer("izaći", " Da ");
    office.open("Izlaz");
    EXPECT_FALSE(main.isOpen());

    office.restart();
    // After the restart no panel is open, so the window closes without an answer being scripted.
    EXPECT_FALSE(office.mainWindow().close().isOpen());
}

} // namespace
} // namespace vestar
