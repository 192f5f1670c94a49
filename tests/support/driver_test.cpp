/*
 * Tests the driver on small windows built from plain Qt widgets. The Driver fixture shows a frame
 * of two pages whose button opens a modal dialog, and its tests fill fields across the pages and
 * provoke each failure message. The Fit tests lay out widgets and grids at chosen widths and
 * compare the complete list of complaints, so an unexpected complaint fails them as a missing one
 * does. Where the limit depends on style or font, they derive the width from the same metrics.
 */
#include "support/office.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

namespace vestar {
namespace {

// The widget has no parent unless one is among the arguments, so the caller must hand it to a
// layout, a frame or a parent that deletes it.
template <class W, class... Arguments>
W* named(const char* name, Arguments... arguments) {
    auto* widget = new W(arguments...);
    widget->setObjectName(name);
    return widget;
}

// Catches DriverError alone; any other exception goes on to the test. A step that succeeds gives a
// text that the expected message will not match.
QString driverFailureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const DriverError& error) {
        return error.what();
    }
    return "no failure";
}

// The members are built before the constructor's body runs, so kind and button exist when the
// layout takes them over. From then on they belong to the window.
struct Driver : testing::Test {
    Driver() {
        auto* first = new QWidget;
        auto* rows = new QFormLayout(first);
        rows->addRow("&Naziv:", named<QLineEdit>("naziv"));
        rows->addRow("Vrsta", kind);
        rows->addRow(named<QCheckBox>("aktivan", "Aktivan"));
        rows->addRow(button);
        kind->addItems({"Uvoz", "Provoz"});
        window.addTab(first, "Osnovno");
        window.addTab(named<QPlainTextEdit>("opis"), "Ostalo");
        window.show();
        // exec() blocks until the dialog is hidden, so a press returns only once the driver has
        // answered or dismissed it.
        QObject::connect(button, &QPushButton::clicked, [] { QDialog().exec(); });
    }

    QTabWidget window;
    QComboBox* kind = named<QComboBox>("vrsta");
    QPushButton* button = named<QPushButton>("cmdopen", "Otvori");
    Screen screen{&window};
};

TEST_F(Driver, FillsEveryKindOfFieldOnAnyPage) {
    // QComboBox emits activated for a user's choice and not for setCurrentIndex(), so this shows
    // that the box was operated. "Provoz" is index 1.
    int activated = -1;
    QObject::connect(kind, &QComboBox::activated, [&](int index) { activated = index; });
    // The fields are named by object name or by caption, and "opis" lies on the page that is not
    // in front at first.
    screen.fill({{"opis", "prvi\ndrugi"}, {"Naziv", "Čačić"}, {"vrsta", "Provoz"}, {"aktivan", true}});

    EXPECT_EQ(screen.text("opis"), "prvi\ndrugi");
    EXPECT_EQ(screen.text("naziv"), "Čačić");
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(screen.checked("Aktivan"));
    EXPECT_EQ(screen.fill("naziv", Decimal(1250)).text("naziv"), "1250");
    // "naziv" was filled last, on the first page, so the frame has to turn here.
    EXPECT_EQ(screen.page("Ostalo").currentPage(), "Ostalo");
}

TEST_F(Driver, FailsAndSaysWhatIsOnTheScreen) {
    EXPECT_THAT(driverFailureOf([&] { screen.press("cmdnema"); }), Holds("cmdopen: button \"Otvori\""));
    EXPECT_THAT(driverFailureOf([&] { screen.press("Otvori"); }), Holds("Nothing was queued"));

    // Steps that do nothing leave the dialog visible, which answer() reports before it dismisses
    // it.
    onDialog([](Screen) {});
    EXPECT_THAT(driverFailureOf([&] { screen.press("Otvori"); }), Holds("left this window open"));
    // The failure arises inside the dialog's own loop and must still reach the caller of press().
    onDialog([](Screen dialog) { dialog.press("nema"); });
    EXPECT_THAT(driverFailureOf([&] { screen.press("Otvori"); }), Holds("no control \"nema\""));

    button->setEnabled(false);
    EXPECT_THAT(driverFailureOf([&] { screen.press("Otvori"); }), Holds("is disabled"));
}

TEST(Fit, TellsWhatIsCutOrPastTheEdgeButNotWhatAFieldOfItsOwnWidthScrolls) {
    QWidget window;
    window.resize(400, 100);
    auto* panel = named<QWidget>("panel");
    panel->setParent(&window);
    panel->setGeometry(0, 0, 400, 100);
    const auto place = [&](QWidget* part, int left, int width) {
        part->setParent(panel);
        part->setGeometry(left, 0, width, 24);
    };
    // The labels have empty object names, so a complaint about them is placed at the panel. The
    // first is far wider than its 30 pixels.
    place(named<QLabel>("", "7. Referentni broj"), 0, 30);
    place(named<QLabel>("", "LRN"), 40, 50);
    // Narrower than its size hint, so its text is measured against the room inside the frame.
    place(named<QLineEdit>("fldsv001", "0,00"), 100, 20);
    // Far more text than fits, but at the width that the field asks for, so it counts as scrolling
    // and not as cut.
    auto* reference = named<QLineEdit>("comrefnum", QString(80, 'X'));
    place(reference, 130, reference->sizeHint().width());
    // Reaches from 350 to 450 in a panel 400 wide. It is empty, so only the edge can be wrong.
    place(named<QLineEdit>("ctlmethdetval"), 350, 100);
    window.show();
    EXPECT_EQ(Screen(panel).unreadable(),
              (QStringList{"panel \"7. Referentni broj\" is cut", "fldsv001 \"0,00\" is cut",
                           "ctlmethdetval lies past the edge of panel"}));

    auto* narrow = named<QWidget>("narrow");
    narrow->setParent(&window);
    auto* wide = named<QLineEdit>("wide");
    // The layout passes this on as the least width of its parent, which then needs more than the
    // 300 it gets below.
    wide->setMinimumWidth(600);
    (new QHBoxLayout(narrow))->addWidget(wide);
    narrow->setGeometry(0, 50, 300, 50);
    narrow->show();
    EXPECT_THAT(Screen(narrow).unreadable().value(0), Holds("does not scroll"));
}

TEST(Fit, TellsAHeaderCutByItsMarginsOrItsSortIndicatorButNotAHiddenOne) {
    QTableWidget grid(1, 5);
    grid.setObjectName("grddata");
    grid.setHorizontalHeaderLabels({"Vrsta", "Oznake", "Broj", "Skriven", "Opis"});
    grid.resize(600, 100);
    grid.show();
    QHeaderView& header = *grid.horizontalHeader();
    // One header margin at either side of the text.
    const int margins = 2 * grid.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
    const auto text = [&](const QString& caption) { return header.fontMetrics().horizontalAdvance(caption); };
    // Wider than its text, but not once its margins are taken off.
    header.resizeSection(0, text("Vrsta") + margins / 2);
    // Exactly the text and its margins: the narrowest width that still passes.
    header.resizeSection(1, text("Oznake") + margins);
    // Whole, until the order's arrow takes its place.
    header.resizeSection(2, text("Broj") + margins);
    // Far too narrow for its caption, but hidden below, so it must not be reported.
    header.resizeSection(3, 5);
    grid.setColumnHidden(3, true);
    EXPECT_EQ(Screen(&grid).unreadable(), QStringList{"grddata header \"Vrsta\" is cut"});

    // The indicator takes its room from section 2 alone, so "Broj" joins "Vrsta" and the other
    // headers stay whole.
    header.setSortIndicatorShown(true);
    header.setSortIndicator(2, Qt::AscendingOrder);
    EXPECT_EQ(Screen(&grid).unreadable(),
              (QStringList{"grddata header \"Vrsta\" is cut", "grddata header \"Broj\" is cut"}));

    // A hidden header shows no captions to cut, so even "Vrsta" is dropped.
    header.hide();
    EXPECT_EQ(Screen(&grid).unreadable(), QStringList());
}

TEST(Fit, TellsAGridThatScrollsSidewaysForAFewPixelsButNotOneThatNeedsItsScrollBar) {
    QTableWidget grid(3, 3);
    grid.setObjectName("ctlprevadmref");
    grid.resize(300, 200);
    grid.show();
    const int room = grid.viewport()->width(), letter = grid.fontMetrics().averageCharWidth();
    const auto columnsOf = [&](int overhang) {
        // Shares out the remainder so that the widths add up exactly: 307 pixels become 103, 102
        // and 102.
        for (int column = 0; column < 3; ++column)
            grid.setColumnWidth(column, (room + overhang) / 3 + (column < (room + overhang) % 3 ? 1 : 0));
        QCoreApplication::processEvents();
        return Screen(&grid).unreadable();
    };
    EXPECT_EQ(columnsOf(0), QStringList());
    // Seven pixels are fewer than five average letters, the limit below which a scroll bar counts
    // as wasted; twenty letters lie well above it.
    EXPECT_EQ(columnsOf(7), QStringList{"ctlprevadmref scrolls sideways"});
    // A grid wider by a column's worth is read by scrolling it, as its rows are.
    EXPECT_EQ(columnsOf(20 * letter), QStringList());
}

} // namespace
} // namespace vestar
