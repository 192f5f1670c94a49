/*
 * These tests work the order list: its columns and widths, search, sorting, deletion, export,
 * printing and G2B buttons, along with the editor opened from it. The list reads a limited number
 * of rows, so several tests look for an order beyond that limit to show that the database was
 * asked and not the rows in sight. Prepared answers, messages and file names must be in place
 * before the press that uses them. Printing and G2B presses are observed through the requests they
 * leave in "offered" and "g2bTasks". The last test does the same work on the data component, with
 * no window.
 */
#include "app/data/data_controller.h"
#include "app/orders_module.h"
#include "controls/grid/grid.h"
#include "controls/metrics.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "platform/files/files.h"

#include <QMenu>
#include <QScrollBar>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace vestar {
namespace {

// Stores the orders in another sequence than the list shows them. By number they are A-1, B-čep,
// C-3, D-ČEP, and with a limit of three rows the last stays out of sight. B-čep is stored first
// and has uq_id 1, on which the print and data component tests rely.
struct List : OrdersOffice {
    List() {
        addOrder("B-čep", {"Vijci", "Matice"}, {{orders.day, QDate(2026, 3, 2)}, {orders.pin, "tajna"}});
        addOrder("A-1", {"Cijevi"}, {{orders.ctycode, "DE"}});
        addOrder("D-ČEP");
        addOrder("C-3", {}, {{orders.day, QDate(2026, 3, 2)}});
    }
};

TEST_F(List, ShowsCaptionedColumnsUpToItsLimitWithTheDependentsOfTheCurrentRow) {
    const auto list = openList();
    EXPECT_EQ(list.caption(), "Nalozi - pregled");
    EXPECT_THAT(list.headers(), ElementsAre("Broj", "Datum", "Zemlja", "Naziv zemlje", "Ukupno"));
    EXPECT_THAT(list.column("Broj"), ElementsAre("A-1", "B-čep", "C-3"));
    EXPECT_THAT(list.within("lines").column("Roba"), ElementsAre("Cijevi"));

    // The current row must survive the change of limit: the list still stands on B-čep and shows
    // its lines after all four rows are read.
    list.key("Down").press("Svi zapisi");
    EXPECT_EQ(list.rows(), 4);
    EXPECT_EQ(list.cell("Broj"), "B-čep");
    EXPECT_THAT(list.within("lines").column("Roba"), ElementsAre("Vijci", "Matice"));
    // The button is a switch, so a second press brings the limit back.
    EXPECT_EQ(list.press("Svi zapisi").rows(), 3);
}

TEST_F(List, GivesEachColumnItsFieldsWidthWhereThereIsRoomAndScrollsSidewaysOnceTheColumnsHaveGivenWay) {
    const auto list = openList();
    const auto& grid = *list.widget().findChild<Grid*>("grid1");
    // Scales from 96 dots per inch to the grid's own, as the grid is expected to do; at 120, 82
    // becomes 102.5 and then 103.
    const auto pixels = [&](int given) { return qRound(given * grid.logicalDpiX() / 96.0); };
    // Ten characters, a date, forty characters and twelve digits, each 7 pixels and 12 more.
    for (const auto& [column, width] : {std::pair{0, 82}, {1, 82}, {3, 292}, {4, 96}})
        EXPECT_EQ(grid.columnWidth(column), pixels(width)) << column;
    // Two characters are 26 pixels, unless the font needs more for the code shown.
    EXPECT_GE(grid.columnWidth(2), std::max(pixels(26), grid.fontMetrics().horizontalAdvance("DE")));
    // The key columns remain in the model, where code can read them, but must be hidden from the
    // user.
    QStringList hidden;
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            hidden << grid.model()->headerData(column, Qt::Horizontal).toString();
    }
    EXPECT_THAT(hidden, ElementsAre("uq_id", "puq_id", "cguid", "pcguid"));

    // The window is made too narrow for its columns; the events must be processed before the new
    // widths can be measured.
    list.widget().window()->resize(300, 400);
    QCoreApplication::processEvents();
    EXPECT_LT(grid.columnWidth(3), pixels(292)) << "the name gives way";
    for (const QString& number : list.column("Broj"))
        EXPECT_GE(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(number) + fieldPadding)
            << qUtf8Printable(number);
    // The order numbers stay whole, so the shrunken name is not enough and the grid has to scroll.
    EXPECT_GT(grid.horizontalScrollBar()->maximum(), 0);

    // The archive puts a row number first: three characters give 3 * 7 + 12 = 33 pixels.
    const auto archive = office.openComponent("archive", "orders");
    EXPECT_EQ(archive.widget().findChild<Grid*>("grid1")->columnWidth(0), pixels(33)) << "the row number";
}

TEST_F(List, SearchesTheDatabaseByTheCurrentColumn) {
    const auto list = openList();
    // The search ignores case and the trailing blank and matches inside the number. It finds
    // D-ČEP, which the limit had kept out of the list.
    list.key("Ctrl+F").type("čEp ").key("Return");
    EXPECT_THAT(list.column("Broj"), ElementsAre("B-čep", "D-ČEP"));
    EXPECT_EQ(list.focused(), "grid1");

    // Right moves to the date column, which decides how the text is read: 2.3.26 is 2 March 2026.
    // C-3 was not among the previous results, so the new search replaces the old one.
    list.key("Right, F7").type("2.3.26").key("Return");
    EXPECT_THAT(list.column("Broj"), ElementsAre("B-čep", "C-3"));

    // Text that is no date gives a notice and the unfiltered list, not an empty one.
    list.key("Ctrl+F").type("nije datum").key("Return");
    EXPECT_TRUE(script().noticed("nije ispravna"));
    EXPECT_THAT(list.column("Broj"), ElementsAre("A-1", "B-čep", "C-3"));
}

TEST_F(List, AColumnOfTheSecondGridIsNeverSearched) {
    const auto list = openList();
    // Makes a column of the lines grid current; the search must still go to the order number.
    list.within("lines").select(0).key("Right");
    list.key("Ctrl+F").type("c-3").key("Return");
    EXPECT_THAT(list.column("Broj"), ElementsAre("C-3"));
}

TEST_F(List, AButtonAppliesATypedSearchFirstButAKeyWorksOnTheRowInSight) {
    const auto list = openList();
    // The typed search has not been applied when the key arrives, so the editor opens on A-1, the
    // row that was current.
    const auto byKey = list.key("Ctrl+F").type("c-3").key("Ctrl+I");
    EXPECT_EQ(byKey.text("number"), "A-1");
    byKey.close();

    // Pressing the button first runs the search for "d-", and the editor then opens on the row
    // found.
    EXPECT_EQ(list.key("Ctrl+F").type("d-").press("cmdedit").text("number"), "D-ČEP");
}

TEST_F(List, HeaderClicksOrderTheWholeTable) {
    const auto list = openList();
    list.clickHeader("Ukupno");
    // The new order may arrive some time after the click, so the test waits for it. D-ČEP has no
    // lines and comes first by total, although it was beyond the limit before.
    office.waitUntil([&] { return list.cell(0, "Broj") == "D-ČEP"; });
    list.clickHeader("Ukupno");
    office.waitUntil([&] { return list.cell(0, "Broj") == "B-čep"; });
    // Sorting moves the list to the top row and does not follow the order that was current.
    EXPECT_EQ(list.currentRow(), 0);

    // The lines grid is sorted by its own header: of B-čep's two lines, "Matice" comes before
    // "Vijci".
    list.within("lines").clickHeader("Roba");
    office.waitUntil([&] { return list.within("lines").cell(0, "Roba") == "Matice"; });
}

TEST_F(List, DeletesAfterTheQuestionAndStandsOnThePreviousRow) {
    const auto list = openList().select(1);
    script().answer("obrisati dokument", "Ne");
    EXPECT_EQ(list.press("cmddelete").cell("Broj"), "B-čep");

    script().answer("obrisati dokument", "Da");
    list.press("cmddelete");
    // The freed place is filled by D-ČEP, which the limit had kept out.
    EXPECT_THAT(list.column("Broj"), ElementsAre("A-1", "C-3", "D-ČEP"));
    EXPECT_EQ(list.cell("Broj"), "A-1");
    // The lines of the deleted order go with it, leaving the one of A-1.
    EXPECT_THAT(storedGoods(), ElementsAre("1 Cijevi"));
}

TEST_F(List, ADocumentThatAnEditorHoldsIsNotDeletedUntilTheEditorLetsItGo) {
    const auto list = openList().select(1);
    const auto editor = list.press("cmdedit");
    // Taken while nothing is changed, so it has no star; the message must name the window this way
    // in both passes.
    const QString title = editor.caption();

    // Whether or not the editor holds changes, and by the button or by its key.
    for (const bool changed : {false, true}) {
        if (changed)
            editor.type("number", "B-novi");
        for (const char* press : {"button", "key"}) {
            // The question comes first and the refusal after it, so both are prepared for each
            // attempt.
            script().answer("obrisati dokument", "Da");
            script().expectMessage(QString("Dokument je otvoren u prozoru \"%1\"").arg(title));
            if (QString(press) == "button")
                list.press("cmddelete");
            else
                list.key("Ctrl+B");
            EXPECT_THAT(list.column("Broj"), ElementsAre("A-1", "B-čep", "C-3")) << press;
        }
    }
    // The save renames the order and the close releases it; the list shows the new number without
    // a reload.
    editor.press("cmdsave").close();
    EXPECT_EQ(list.cell("Broj"), "B-novi");

    // Once the editor has gone, or when it stands on another document, the delete goes ahead.
    const auto other = list.select(0).press("cmdedit");
    // The other editor stands on A-1, so it does not hold back the deletion of B-novi and stays
    // open.
    list.select(1);
    script().answer("obrisati dokument", "Da");
    list.press("cmddelete");
    EXPECT_THAT(list.column("Broj"), ElementsAre("A-1", "C-3", "D-ČEP"));
    EXPECT_TRUE(other.isOpen());
}

TEST_F(List, StandsOnASavedRowAndStaysWhereItIsAfterARefusedSave) {
    const auto list = openList().select(2);
    const auto editor = list.key("Ctrl+N");
    EXPECT_FALSE(editor.enabled("cmdsave"));
    // Saving is refused for this number, which lets the test reach a failed save.
    editor.type("ODBIJ");
    EXPECT_TRUE(editor.enabled("cmdrevert"));
    EXPECT_FALSE(editor.enabled("cmdprint"));

    editor.key("Ctrl+S");
    // The star shows that the typed record is still unsaved, and the list must not have moved from
    // C-3.
    EXPECT_EQ(editor.caption(), "* Nalozi");
    EXPECT_EQ(list.cell("Broj"), "C-3");

    editor.fill("number", "AA").press("cmdsave");
    EXPECT_EQ(office.front().caption(), "Nalozi");
    EXPECT_FALSE(editor.enabled("cmdsave"));
    EXPECT_TRUE(editor.enabled("cmdprint"));
    // After the successful save the list leaves C-3 and stands on the new order.
    EXPECT_EQ(list.cell("Broj"), "AA");
}

TEST_F(List, EditorAsksBeforeChangesAreLost) {
    const auto list = openList();
    const auto editor = list.doubleClick(0).type("number", "X").key("Ctrl+B, Ctrl+I");
    script().answer("Promjene neće biti snimljene!", "Odustani");
    EXPECT_TRUE(editor.close().isOpen());

    // An answer serves one question, so closing again needs a new one.
    script().answer("Promjene neće biti snimljene!", "Odustani");
    EXPECT_EQ(editor.key("Esc").text("number"), "X");
    script().answer("Promjene neće biti snimljene!", "U redu");
    editor.key("Esc");
    EXPECT_FALSE(editor.isOpen());
    EXPECT_EQ(list.press("cmdreload").cell("Broj"), "A-1");
}

TEST_F(List, RevertingANewRecordLeavesABlankOneToTypeInto) {
    const auto list = openList();
    const auto editor = list.press("cmdnew").fill("number", "A-2").press("cmdsave");
    // The list's new button is served by the editor that is already open, which is why the first
    // handle can be read afterwards.
    list.press("cmdnew").fill("number", "A-3").press("cmdrevert");
    // Reverting discards A-3 but keeps a blank new record, so A-4 can be typed without pressing
    // the button again.
    EXPECT_EQ(editor.text("number"), "");

    editor.fill("number", "A-4").press("cmdsave");
    EXPECT_THAT(list.column("Broj"), ElementsAre("A-1", "A-2", "A-4"));
}

TEST_F(List, ExportsTheCurrentRowWithoutItsSecrets) {
    script().chooseFile("nalog.xml");
    // Row 1 is B-čep, the order stored with a pin; its value must not reach the file.
    openList().select(1).press("cmdexpxml");
    EXPECT_EQ(runTool("xmllint", {"--xpath", "//number/text()", "nalog.xml"}).trimmed(), "B-čep");
    EXPECT_THAT(readFile("nalog.xml"), Not(Holds("tajna")));
}

TEST_F(List, WritesADraftOnlyIntoTheDraftsFolder) {
    app().config.addKey("g2b.datapath", "klijent/");
    // The order number becomes the file name, and this one would lead out of the drafts folder.
    addOrder("../x");
    const auto list = openList();
    list.select("Broj", "A-1").press("cmdinfo");
    EXPECT_THAT(readFile("klijent/drafts/A-1"), Holds("DE"));

    // The refusal is both logged and shown, and the test has to expect each of them.
    expectLoggedError("nije ispravan naziv");
    script().expectMessage("nije ispravan naziv");
    list.select("Broj", "../x").press("cmdinfo");
    // From klijent/drafts the name "../x" would end at klijent/x, so that is where a stray file
    // would appear.
    EXPECT_FALSE(QFile::exists("klijent/x"));
}

TEST_F(List, OffersThePrintFormsOfTheCurrentRow) {
    const auto list = openList();
    list.key("F2");
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_FALSE(offered[1].recSel);

    list.select(1).press("cmdprint");
    // The second request replaces the first offer of two forms and does not add to it.
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].formId, "ORDER");
    // The form receives the key of the selected row; B-čep was stored first and has uq_id 1.
    EXPECT_EQ(offered[0].objId, (Record{{"uq_id", 1}}));
    EXPECT_EQ(offered[0].factory.module + '/' + offered[0].factory.component, "orders/printer");
}

TEST_F(List, G2bButtonsSendTheirSchemeAndExportOnARightClick) {
    const auto list = openList();
    list.press("cmdexpg2b_cc015");
    QTest::mouseClick(&list.control("cmdexpg2b_cc415"), Qt::RightButton);
    // A right click on this button exports straight away, while the one on cc015 first gives a
    // notice.
    EXPECT_THAT(script().notices, IsEmpty());
    QTest::mouseClick(&list.control("cmdexpg2b_cc015"), Qt::RightButton);
    EXPECT_THAT(script().notices, ElementsAre("Izmjena jamstva"));

    // Compares the whole parameter record, so an extra or missing entry fails too.
    const auto task = [](const char* name, const Record& parameter) {
        return testing::AllOf(testing::Field(&Task::name, name), testing::Field(&Task::parameter, parameter));
    };
    EXPECT_THAT(g2bTasks, ElementsAre(task("SENDG2B", {{"dataformat", "G2B"}, {"scheme", "CC015B"}}),
                                      task("EXPORT_G2B", {{"dataformat", "G2B"}, {"scheme", "CC415A"}}),
                                      task("EXPORT_G2B", {{"AmendmentTypeFlag", "1"}})));
}

TEST_F(List, KeysPressTheButtonsAndTheMenuKeyOffersWhatTheRightButtonDoes) {
    const auto list = openList();
    // The key is appended to a tooltip that lacks it; that of cmdnew already names its key and
    // gets no second one.
    EXPECT_TRUE(list.control("cmdexpg2b_cc015").toolTip().endsWith(" (Ctrl+G)"));
    EXPECT_EQ(list.control("cmdreload").toolTip(), "Obnovi prikaz (Ctrl+F5)");
    EXPECT_EQ(list.control("cmdnew").toolTip(), "Unos ( Ctrl + N )");
    script().chooseFile("nalog.xml");
    list.key("Ctrl+Shift+X");
    EXPECT_TRUE(QFile::exists("nalog.xml"));

    // Hides the fixture's member of the same name within this test.
    QStringList offered;
    for (const char* key : {"Menu", "Shift+F10"}) {
        office.onDialog([&](Screen menu) {
            // Emptied for each menu, so that the count below is that of the menu now open.
            offered.clear();
            // The cast to a reference throws if the window that opened is no menu.
            for (const QAction* entry : dynamic_cast<QMenu&>(menu.widget()).actions())
                offered << entry->text();
            // The Menu key's pass takes the second entry, the file export, and the Shift+F10 pass
            // the first, the amendment. The tasks are expected in that order.
            menu.key(offered.size() == 2 && QString(key) == "Menu" ? "Down, Down, Return" : "Down, Return");
        });
        list.key(key);
    }
    EXPECT_THAT(offered, ElementsAre("-> G2B: Izmjena jamstva", "-> G2B: Izvoz datoteke"));

    const auto task = [](const char* name, const Record& parameter) {
        return testing::AllOf(testing::Field(&Task::name, name), testing::Field(&Task::parameter, parameter));
    };
    EXPECT_THAT(g2bTasks, ElementsAre(task("EXPORT_G2B", {{"dataformat", "G2B"}, {"scheme", "CC415A"}}),
                                      task("EXPORT_G2B", {{"AmendmentTypeFlag", "1"}})));
}

TEST_F(List, FactoryTakesACaptionAndCanLeaveTheListUnread) {
    // With lBindControls false the list opens empty and is read on the first reload, again up to
    // three rows.
    const auto list = office.openComponent("viewer", "orders", {{"caption", "Arhiva"}, {"lBindControls", false}});
    EXPECT_EQ(list.caption(), "Arhiva - pregled");
    EXPECT_EQ(list.rows(), 0);
    EXPECT_EQ(list.press("cmdreload").rows(), 3);
}

TEST_F(List, AReadOnlyListIgnoresTheKeysThatChangeRows) {
    const auto list = office.openComponent("archive", "orders");
    EXPECT_THAT(list.headers(), ElementsAre("", "Broj"));
    list.key("Ctrl+N, Ctrl+I, Ctrl+B").doubleClick(1);
    // One window is left, the archive itself, so neither the keys nor the double click opened an
    // editor.
    EXPECT_EQ(office.captions().size(), 1);
    EXPECT_EQ(list.rows(), 4);
}

TEST_F(List, DataComponentAddsSavesAndDeletesWithoutAWindow) {
    const auto data = std::dynamic_pointer_cast<DataController>(doCompFactory("data", "factory", "orders"));
    ASSERT_TRUE(data->execTask("NEW"));
    data->cursor().set(orders.number, "ODBIJ");
    // A refused save keeps the new record under the cursor, so its number can be corrected and
    // saved again.
    EXPECT_FALSE(data->saveData());
    data->cursor().set(orders.number, "E-5");
    EXPECT_TRUE(data->saveData());

    // The order to delete is named by its key, independently of the new record the cursor stands
    // on.
    EXPECT_TRUE(data->execTask("DELETE", {{"uq_id", 1}}));
    // Four orders from the fixture, one added and one deleted, make four.
    EXPECT_EQ(select(orders).count(db()), 4);
    // The new order was stored with a blank line of its own, numbered 0, and B-čep's lines are
    // gone.
    EXPECT_THAT(storedGoods(), ElementsAre("1 Cijevi", "0 "));
    EXPECT_THAT(office.captions(), IsEmpty());
}

} // namespace
} // namespace vestar
