/*
 * Exercises three parts of the shell: the list from which scripts are picked and run, the status
 * line of a window, and the form whose ribbon offers fonts and sizes. The script tests work on
 * rows in the office's database and drive the dialog through handlers that are registered before
 * it opens. The ribbon test changes the application's font, which the whole process shares, and
 * puts it back once its last font check is done.
 */
#include "data/database/db.h"
#include "framework/procedures/scripts.h"
#include "legacy/install.h"
#include "legacy/shell_parts/ribbon_form.h"
#include "legacy/shell_parts/scripts_form.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QTabWidget>

namespace vestar {
namespace {

struct ScriptList : testing::Test {
    // The office is a member, so it is built before this body runs and its database is there for
    // the inserts.
    ScriptList() {
        for (const auto& [name, id] : {std::pair{"Obračun skladišta", "OBR"}, {"Izvoz cijena", "IZV"}})
            insertRow(db(), skripta, {{skripta.opis, name}, {skripta.idskripte, id}, {skripta.korisnik, "ANA"}});
        // The code uses an unknown variable on purpose: the message that names it shows that this
        // script really ran.
        insertRow(db(), scripts, {{scripts.script_id, "OBR"}, {scripts.scr_code, "nepoznata_varijabla + 1"}});
    }
    Office office{{.module = addLegacyTables}};
};

TEST_F(ScriptList, ListsThePickedScriptsAndRunsTheChosenOne) {
    office.onDialog([](Screen list) {
        // Called without a condition, the list stays empty, and pressing "Kreni >>" with no row
        // must leave the dialog open for "Odustajem".
        EXPECT_EQ(list.rows(), 0);
        list.press("Kreni >>").press("Odustajem");
    });
    withDialogs([] { showScripts(); });

    script().expectMessage("nepoznata_varijabla");
    office.onDialog([](Screen list) {
        EXPECT_EQ(list.rows(), 2);
        // The list does not follow the order of insertion: "Obračun skladišta" went in first, yet
        // "Izvoz cijena" heads the list.
        EXPECT_EQ(list.cell(0, "Naziv Skripte"), "Izvoz cijena");
        EXPECT_EQ(list.cell(1, "Korisnik"), "ANA");
        // The script that runs is found by the id in the list.
        list.select("Naziv Skripte", "Obračun skladišta").press("Kreni >>").press("Odustajem");
    });
    withDialogs([] { showScripts(equals(skripta.korisnik, "ANA")); });
}

TEST(StatusBox, ShowsItsLineAtTheBottomOfItsWindow) {
    StatusBox alone;
    alone.move(40, 40);
    alone.setMessage("Učitavanje");
    EXPECT_TRUE(alone.isVisible());
    EXPECT_EQ(alone.pos(), QPoint(40, 40));

    QWidget window;
    window.resize(600, 400);
    StatusBox box(&window);
    EXPECT_TRUE(box.isHidden());
    box.setMessage("Spremno");
    EXPECT_EQ(box.text(), "Spremno");
    // In a window of 600 by 400 the box starts 30 pixels above the bottom and 2 from the left, and
    // its width of 598 reaches the right edge.
    EXPECT_EQ(box.geometry().topLeft(), QPoint(2, 370));
    EXPECT_EQ(box.width(), 598);
}

TEST(RibbonShellForm, OffersTheInstalledFontsOnTheFormsOwnAndTheSizes) {
    const QFont original = QApplication::font();
    QApplication::setFont(QFont(QFontDatabase::families().last()));
    const auto form = RibbonShellForm::make();
    ASSERT_TRUE(form);
    auto* ribbon = qobject_cast<QTabWidget*>(form->menuWidget());
    ASSERT_TRUE(ribbon);
    EXPECT_EQ(ribbon->objectName(), "Ribbon");
    EXPECT_EQ(ribbon->widget(0)->objectName(), "tabHome");
    EXPECT_TRUE(ribbon->widget(0)->findChild<QGroupBox*>("grpFont")->isAncestorOf(&form->fontNames()));
    EXPECT_EQ(form->fontNames().count(), QFontDatabase::families().size());
    EXPECT_EQ(form->fontNames().currentText(), QFontDatabase::families().last());
    EXPECT_EQ(form->fontSizes().count(), 16);
    EXPECT_EQ(form->fontSizes().currentText(), "8");
    EXPECT_EQ(form->fontSizes().itemText(15), "72");

    QApplication::setFont(QFont("Nepostojeći font"));
    // A font that is not installed matches no entry, so nothing is selected rather than some other
    // font.
    EXPECT_EQ(RibbonShellForm::make()->fontNames().currentIndex(), -1);
    QApplication::setFont(original);

    // A host's program builds on the font group; without a program, or without the group, there is no form.
    const auto hosts = RibbonShellForm::make([](CommandBarManager& manager, const QString& name) {
        ribbonShell(manager, name);
        manager.ribbonTab(manager.ribbon(name), "tabPrint", "Ispis");
    });
    ASSERT_TRUE(hosts);
    // The tab from ribbonShell and the added "tabPrint" make two.
    EXPECT_EQ(qobject_cast<QTabWidget*>(hosts->menuWidget())->count(), 2);
    EXPECT_FALSE(RibbonShellForm::make({}));
    EXPECT_FALSE(RibbonShellForm::make([](CommandBarManager& manager, const QString& name) {
        manager.ribbonTab(manager.ribbon(name), "tabHome", "Početna");
    }));
}

} // namespace
} // namespace vestar
