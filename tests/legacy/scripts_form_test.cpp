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

namespace vestar {
namespace {

struct ScriptList : testing::Test {
    ScriptList() {
        for (const auto& [name, id] : {std::pair{"Obračun skladišta", "OBR"}, {"Izvoz cijena", "IZV"}})
            insertRow(db(), skripta, {{skripta.opis, name}, {skripta.idskripte, id}, {skripta.korisnik, "ANA"}});
        insertRow(db(), scripts, {{scripts.script_id, "OBR"}, {scripts.scr_code, "nepoznata_varijabla + 1"}});
    }
    Office office{{.module = addLegacyTables}};
};

TEST_F(ScriptList, ListsThePickedScriptsAndRunsTheChosenOne) {
    office.onDialog([](Screen list) {
        EXPECT_EQ(list.rows(), 0);
        list.press("Kreni >>").press("Odustajem");
    });
    withDialogs([] { showScripts(); });

    script().expectMessage("nepoznata_varijabla");
    office.onDialog([](Screen list) {
        EXPECT_EQ(list.rows(), 2);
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
    EXPECT_EQ(box.geometry().topLeft(), QPoint(2, 370));
    EXPECT_EQ(box.width(), 598);
}

TEST(RibbonShellForm, OffersTheInstalledFontsOnTheFormsOwnAndTheSizes) {
    const QFont original = QApplication::font();
    QApplication::setFont(QFont(QFontDatabase::families().last()));
    RibbonShellForm form;
    EXPECT_EQ(form.fontNames().count(), QFontDatabase::families().size());
    EXPECT_EQ(form.fontNames().currentText(), QFontDatabase::families().last());
    EXPECT_EQ(form.fontSizes().count(), 16);
    EXPECT_EQ(form.fontSizes().currentText(), "8");
    EXPECT_EQ(form.fontSizes().itemText(15), "72");

    QApplication::setFont(QFont("Nepostojeći font"));
    RibbonShellForm withoutItsFont;
    EXPECT_EQ(withoutItsFont.fontNames().currentIndex(), -1);
    QApplication::setFont(original);
}

} // namespace
} // namespace vestar
