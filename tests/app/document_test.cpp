/*
 * The tests here drive the order editor through its windows as a user would and compare the screen
 * with what the database holds. An item travels in two steps: its own save puts it into the open
 * document, and for a new document only the document's save writes it to the database. Reverting
 * works at the same two levels, for the item alone or for the whole document. Answers, expected
 * messages and dialog handlers are registered before the press that needs them. The last tests
 * repeat the item revert in the editors of other modules.
 */
#include "app/orders_module.h"
#include "app/validation/result_view.h"
#include "data/database/db.h"

#include <QHeaderView>
#include <QTableView>

using testing::ElementsAre;
using testing::IsEmpty;

namespace vestar {
namespace {

// Starts most tests from a stored order "A-1", opened on its items page. Reading the item list
// turns the editor to the list's page, which works only while no unsaved item holds that page
// closed.
struct Document : OrdersOffice {
    Screen editStored(const QStringList& goods) {
        addOrder("A-1", goods);
        return openList().press("cmdedit").page("Imenovanja");
    }

    static QStringList listed(const Screen& editor) { return editor.page("Pregled").within("pgview").column("Roba"); }
};

// Saved items of a new document stay in the editor: the total already counts them, 1,5 + 2 = 3,50,
// while the database is still empty.
TEST_F(Document, ItemsOfANewDocumentAreTypedFromTheKeyboardAndStoredWithIt) {
    const auto list = openList();
    const auto editor = list.key("Ctrl+N").type("N-1");
    editor.page("Imenovanja").focus("pgview/grid1").key("Return").type("Vijci").key("Tab, Tab").type("1,5");
    // Ctrl+S here saves the item being typed, and Ctrl+N then starts the next one without leaving
    // the keyboard.
    editor.key("Ctrl+S, Ctrl+N").type("Matice").key("Tab, Tab").type("2").key("Ctrl+S");
    EXPECT_THAT(storedGoods(), IsEmpty());
    EXPECT_EQ(editor.text("total"), "3,50");
    // Among the items, with nothing of the item to save, the key saves nothing; the header's does.
    editor.key("Ctrl+S");
    EXPECT_THAT(storedGoods(), IsEmpty());

    // Alt+1 moves the focus out of the items, so the same Ctrl+S now saves the whole document.
    editor.key("Alt+1, Ctrl+S");
    EXPECT_THAT(storedGoods(), ElementsAre("1 Vijci", "2 Matice"));
    EXPECT_EQ(editor.caption(), "Nalozi");
    EXPECT_EQ(list.cell("Ukupno"), "3,50");
}

TEST_F(Document, SavingTheDocumentTakesANewItemAlongButNotAChangedOne) {
    const auto editor = editStored({"Vijci"});
    editor.press("pgview/cmditemnew").type("Matice").press("cmdsave");
    EXPECT_THAT(storedGoods(), ElementsAre("1 Vijci", "2 Matice"));

    // A changed stored item stops the document's save with this message; the store keeps "Matice"
    // until the item's own save.
    script().expectMessage("Snimite imenovanje !");
    editor.fill("goods", "Podloške").press("cmdsave");
    EXPECT_THAT(storedGoods(), ElementsAre("1 Vijci", "2 Matice"));
    editor.press("cmditemsave");
    EXPECT_THAT(storedGoods(), ElementsAre("1 Vijci", "2 Podloške"));
}

TEST_F(Document, AnItemThatMustBeSavedByItselfIsMarkedOnlyOnceSomethingIsTypedIntoIt) {
    // Set before the editor is opened. With these options a new item is no longer carried along by
    // the document's save, unlike in the test above.
    itemOptions = {.saveItemFirst = "Snimite stavku !", .savedWithDocument = false};
    const auto editor = editStored({"Vijci"}).press("pgview/cmditemnew");
    // Blue is the mark of an item that has to be saved by itself; an untouched one is not marked
    // yet, though it already blocks moving to another item or to the list.
    EXPECT_NE(editor.colour("Imenovanja"), QColor(0, 0, 255));
    EXPECT_FALSE(editor.enabled("cmditemsave"));
    EXPECT_TRUE(editor.enabled("cmditemrevert"));
    EXPECT_FALSE(editor.enabled("cmditemnext"));
    EXPECT_FALSE(editor.enabled("Pregled"));

    editor.type("Matice");
    EXPECT_EQ(editor.colour("Imenovanja"), QColor(0, 0, 255));
    EXPECT_TRUE(editor.enabled("cmditemsave"));
    script().expectMessage("Snimite stavku !");
    // The refused save must store nothing, so the typed item is still missing from the database
    // afterwards.
    editor.press("cmdsave");
    EXPECT_THAT(storedGoods(), ElementsAre("1 Vijci"));
    editor.press("cmditemsave");
    EXPECT_THAT(listed(editor), ElementsAre("Vijci", "Matice"));
    EXPECT_TRUE(editor.enabled("Pregled"));
}

TEST_F(Document, AChangedItemCannotBeLeftUntilItIsSavedOrReverted) {
    const auto editor = editStored({"Vijci", "Matice"}).press("cmditemedit");
    EXPECT_FALSE(editor.enabled("cmditemsave"));

    // A cell filled in the item's grid counts as a change of the item, just like a changed field.
    editor.within("marks").fillCell("Oznaka", "K-7");
    EXPECT_FALSE(editor.enabled("cmditemnext"));
    EXPECT_FALSE(editor.enabled("Pregled"));
    EXPECT_EQ(editor.colour("Imenovanja"), QColor(0, 0, 255));

    editor.press("cmditemsave").press("cmditemnext");
    EXPECT_NE(editor.colour("Imenovanja"), QColor(0, 0, 255));
    // The second item shows its own two blank marks, so "K-7" was stored with the first item and
    // did not carry over.
    EXPECT_THAT(editor.within("marks").column("Oznaka"), ElementsAre("", ""));

    // Both a field and a grid cell are changed, and revert must undo both. The mark returns to
    // "K-7", the value last saved, not to the blank it had at first.
    editor.press("cmditemfirst").fill("goods", "X").within("marks").fillCell("Oznaka", "K-8");
    editor.press("cmditemrevert");
    EXPECT_EQ(editor.text("goods"), "Vijci");
    EXPECT_THAT(editor.within("marks").column("Oznaka"), ElementsAre("K-7", ""));
}

TEST_F(Document, AnInvalidFieldHoldsBackTheItem) {
    const auto editor = editStored({"Vijci"}).press("cmditemedit");
    // The focus leaves the invalid field before the save, which proves that the refused save
    // brings it back to "origin".
    editor.fill("goods", "Matice").type("origin", "QQ").focus("goods").key("Ctrl+S");
    EXPECT_THAT(storedGoods(), ElementsAre("1 Vijci"));
    EXPECT_EQ(editor.focused(), "origin");
    EXPECT_TRUE(script().noticed("nisu snimljeni"));

    // Reverting also clears the invalid value, otherwise the next save would be held back again.
    editor.key("Ctrl+R");
    EXPECT_EQ(editor.text("goods"), "Vijci");
    editor.fill("goods", "Cijevi").press("cmditemsave");
    EXPECT_THAT(storedGoods(), ElementsAre("1 Cijevi"));
}

// Revert goes back to the item's last own save. "Matice" was never saved and disappears, while
// "Vijci" was saved into the unsaved document and survives, although the database does not know it
// yet.
TEST_F(Document, RevertDropsAnAddedItemButKeepsOneThatWaitsForItsDocument) {
    const auto editor = openList().press("cmdnew").page("Imenovanja");
    editor.press("cmditemedit").fill("goods", "Vijci").press("cmditemsave");
    editor.press("pgedit/cmditemnew").type("Matice").press("cmditemrevert");
    EXPECT_EQ(editor.text("goods"), "Vijci");

    editor.fill("goods", "X").press("cmditemrevert").press("cmdsave");
    EXPECT_THAT(storedGoods(), ElementsAre("1 Vijci"));
}

TEST_F(Document, ADeletedItemLeavesTheDatabaseWithTheDocumentsSave) {
    const auto editor = editStored({"Vijci", "Matice", "Cijevi"});
    // The question is answered anew for each deletion; row 1 is the second row, as rows count from
    // zero.
    const auto deleteSecond = [&] {
        script().answer("obrisati stavku", "Da");
        editor.within("pgview").select(1).press("cmditemdelete");
    };
    deleteSecond();
    EXPECT_EQ(editor.within("pgview").cell("Roba"), "Vijci");
    // The total drops at once to that of the two items left, while all three are still stored.
    EXPECT_EQ(editor.text("total"), "20,00");
    EXPECT_EQ(storedGoods().size(), 3);
    // Reverting the document brings the deleted item back, so the same deletion can be repeated
    // and this time saved.
    EXPECT_THAT(listed(editor.press("cmdrevert")), ElementsAre("Vijci", "Matice", "Cijevi"));

    deleteSecond();
    editor.press("cmdsave");
    // The remaining items are renumbered without a gap: "Cijevi" moves from 3 to 2.
    EXPECT_THAT(storedGoods(), ElementsAre("1 Vijci", "2 Cijevi"));
}

TEST_F(Document, ReloadingAsksBeforeItDropsChanges) {
    const auto editor = editStored({"Vijci"}).fill("number", "B-2");
    // Changes the stored line behind the editor's back, so that a reload can be told from a mere
    // revert.
    updateRows(db(), orderlines, {{orderlines.goods, "Matice"}}, Sql("1 = 1"));
    script().answer("Promjene neće biti snimljene!", "Odustani");
    EXPECT_EQ(editor.press("cmditemreload").text("number"), "B-2");

    // Accepting drops the typed "B-2" and reads the items afresh, so the header is back at "A-1"
    // and the list shows "Matice".
    script().answer("Promjene neće biti snimljene!", "U redu");
    EXPECT_THAT(listed(editor.press("cmditemreload")), ElementsAre("Matice"));
    EXPECT_EQ(editor.text("number"), "A-1");
}

TEST_F(Document, CtrlNAddsARowToAGridOfTheItemAndNothingInTheHeader) {
    const auto editor = editStored({"Vijci"}).press("cmditemedit");
    // The grid starts with two blank rows, so one added row makes three.
    EXPECT_EQ(editor.focus("marks").key("Ctrl+N").within("marks").rows(), 3);
    EXPECT_EQ(editor.focus("number").key("Ctrl+N").text("number"), "A-1");
    EXPECT_THAT(listed(editor), ElementsAre("Vijci"));
}

TEST_F(Document, CheckListsItsFindingsInOrderAndInTheirColours) {
    const auto editor = editStored({"Vijci", "Matice"});
    office.onDialog([](Screen result) {
        EXPECT_EQ(result.caption(), "Rezultat provjere");
        // The header's findings come before those of the items, which follow in item order; L1 is
        // reported once per item.
        EXPECT_THAT(result.column("Kod"), ElementsAre("H1", "H3", "L1", "L1"));
        EXPECT_THAT(result.column("Mjesto greške"), ElementsAre("GLAVA", "GLAVA", "Vijci", "Matice"));
        const auto& grid = result.control<QTableView>("grid1");
        const auto colour = [&](int row, int role) { return grid.model()->index(row, 2).data(role).value<QColor>(); };
        EXPECT_EQ(colour(0, Qt::BackgroundRole), QColor(255, 255, 128));
        EXPECT_EQ(colour(1, Qt::ForegroundRole), QColor(0, 0, 128));
        EXPECT_EQ(colour(2, Qt::ForegroundRole), QColor(255, 0, 0));
        // The second finding's row must grow to more than twice the height of the first.
        EXPECT_GT(grid.rowHeight(1), 2 * grid.rowHeight(0));
        result.key("Esc");
    });
    editor.press("cmdvalidateall");

    office.onDialog([](Screen result) {
        EXPECT_THAT(result.column("Mjesto greške"), ElementsAre("Matice"));
        result.press("Zatvori");
    });
    // The item's check covers the current item alone, so moving to the last one leaves a single
    // finding.
    editor.press("cmditemlast").press("cmdvalidateitem");

    office.onDialog([](Screen result) {
        EXPECT_EQ(result.text("nothingfound"), "Provjera nije našla nijednu grešku, upozorenje ni obavijest.");
        EXPECT_EQ(result.rows(), 0);
        result.press("Zatvori");
    });
    showResult({});
}

TEST_F(Document, CheckResultsShowTheirNumbersCodesAndHeadingsWhole) {
    Findings findings;
    // Twelve findings make the row number two digits wide, and only the last one has a place code,
    // so the width must come from more than the first rows.
    for (int i = 0; i < 12; ++i)
        findings.add({Severity::Warning, "NP4013", "Opis", {"Imenovanje 1", i == 11 ? "HR-ctydestcode.9" : ""}});
    office.onDialog([](Screen result) {
        const auto& grid = result.control<QTableView>("grid1");
        // Widths are given for 96 dots per inch: at 120, 418 becomes 522.5 and is rounded to 523.
        const auto scaled = [&](int pixels) { return qRound(pixels * grid.logicalDpiX() / 96.0); };
        const auto whole = [&](int column, const QString& text) {
            EXPECT_GE(grid.columnWidth(column), grid.fontMetrics().horizontalAdvance(text)) << column;
        };
        whole(0, "12");
        whole(1, "NP4013");
        whole(3, "HR-ctydestcode.9");
        EXPECT_EQ(grid.columnWidth(2), scaled(418));
        EXPECT_EQ(grid.columnWidth(4), scaled(200));
        result.press("Zatvori");
    });
    showResult(findings);

    // Without a place's code the column is still as wide as its heading.
    office.onDialog([](Screen result) {
        const auto& grid = result.control<QTableView>("grid1");
        QFont heading = grid.horizontalHeader()->font();
        // Measured in bold, which needs more room than the plain heading.
        heading.setBold(true);
        EXPECT_GE(grid.columnWidth(3), QFontMetrics(heading).horizontalAdvance("Kod mjesta greške"));
        result.press("Zatvori");
    });
    Findings placed;
    placed.add({Severity::Error, "NP4013", "Opis", {"Glava", ""}});
    showResult(placed);
}

} // namespace
} // namespace vestar

namespace vestar {
namespace {

// An item that is dropped again, or brought back as it is stored, leaves nothing changed, unless the document was
// changed beside it.
TEST_F(Document, AnItemRevertedLeavesTheDocumentAsItWas) {
    const auto editor = editStored({"Vijci"});
    for (const char* start : {"pgview/cmditemnew", "pgview/cmditemedit"}) {
        editor.press(start).type("M").key("Ctrl+R");
        EXPECT_EQ(editor.caption(), "Nalozi") << start;
        EXPECT_FALSE(editor.enabled("cmdsave")) << start;
        EXPECT_FALSE(editor.enabled("cmdrevert")) << start;

        // The order number is changed beside the item, so dropping the item must leave the star in
        // the caption and the document's save enabled.
        editor.press(start).type("M").fill("number", "B-2").press("cmditemrevert");
        EXPECT_EQ(editor.caption(), "* Nalozi") << start;
        EXPECT_TRUE(editor.enabled("cmdsave")) << start;
        // Clears the changed number, so that the next pass starts from an unchanged document.
        editor.press("cmdrevert");
    }
    EXPECT_THAT(listed(editor), ElementsAre("Vijci"));
}

/// The sample office, whose stored documents are opened from their lists.
struct DroppedItems : testing::Test {
    Office office{{.rows = Rows::Sample}};
};

TEST_F(DroppedItems, AnItemRevertedLeavesTheDocumentsOfEveryModuleUnchanged) {
    // Each row gives the list entry to open, the page with the items and the path to the item
    // list, which differs between editors.
    const struct {
        const char* edition;
        const char* list;
        const char* items;
        QString itemList;
    } documents[] = {{"VESTAR", "NCTS", "Imenovanja", "pgview"},
                     {"VESTAR", "AIS - pregled", "Imenovanja", "items/pgview"},
                     {"VESTAR", "Sanitarni zahtjevi", "Imenovanja", "items/pgview"},
                     {"VESTAR", "Računi", "Račun", "pgitem/pgview"},
                     {"MIRDAN", "Intrastat obrasci", "Stavke", "pgview"}};
    for (const auto& document : documents) {
        // The edition takes effect through a restart, so one is made only when the row needs
        // another edition.
        if (office.options.edition != document.edition) {
            office.options.edition = document.edition;
            office.restart();
        }
        const Screen editor = office.open(document.list).press("cmdedit");
        // Compared with itself later, since every module has its own caption.
        const QString caption = editor.caption();
        for (const char* start : {"/cmditemnew", "/cmditemedit"}) {
            editor.page(document.items).press(document.itemList + start).type("7").key("Ctrl+R");
            EXPECT_EQ(editor.caption(), caption) << document.list << start;
            EXPECT_FALSE(editor.enabled("cmdsave")) << document.list << start;
            EXPECT_FALSE(editor.enabled("cmdrevert")) << document.list << start;
        }
        // Closing without a prepared answer also shows that the editor sees no changes to ask
        // about.
        editor.key("Esc");
        EXPECT_FALSE(editor.isOpen()) << document.list;
    }
}

} // namespace
} // namespace vestar
