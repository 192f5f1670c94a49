#include "support/office.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace vestar {
namespace {

template <class W, class... Arguments>
W* named(const char* name, Arguments... arguments) {
    auto* widget = new W(arguments...);
    widget->setObjectName(name);
    return widget;
}

QString failureOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const DriverError& error) {
        return error.what();
    }
    return "no failure";
}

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
        QObject::connect(button, &QPushButton::clicked, [] { QDialog().exec(); });
    }

    QTabWidget window;
    QComboBox* kind = named<QComboBox>("vrsta");
    QPushButton* button = named<QPushButton>("cmdopen", "Otvori");
    Screen screen{&window};
};

TEST_F(Driver, FillsEveryKindOfFieldOnAnyPage) {
    int activated = -1;
    QObject::connect(kind, &QComboBox::activated, [&](int index) { activated = index; });
    screen.fill({{"opis", "prvi\ndrugi"}, {"Naziv", "Čačić"}, {"vrsta", "Provoz"}, {"aktivan", true}});

    EXPECT_EQ(screen.text("opis"), "prvi\ndrugi");
    EXPECT_EQ(screen.text("naziv"), "Čačić");
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(screen.checked("Aktivan"));
    EXPECT_EQ(screen.fill("naziv", Decimal(1250)).text("naziv"), "1250");
    EXPECT_EQ(screen.page("Ostalo").currentPage(), "Ostalo");
}

TEST_F(Driver, FailsAndSaysWhatIsOnTheScreen) {
    EXPECT_THAT(failureOf([&] { screen.press("cmdnema"); }), Holds("cmdopen: button \"Otvori\""));
    EXPECT_THAT(failureOf([&] { screen.press("Otvori"); }), Holds("Nothing was queued"));

    onDialog([](Screen) {});
    EXPECT_THAT(failureOf([&] { screen.press("Otvori"); }), Holds("left this window open"));
    onDialog([](Screen dialog) { dialog.press("nema"); });
    EXPECT_THAT(failureOf([&] { screen.press("Otvori"); }), Holds("no control \"nema\""));

    button->setEnabled(false);
    EXPECT_THAT(failureOf([&] { screen.press("Otvori"); }), Holds("is disabled"));
}

} // namespace
} // namespace vestar
