/*
 * Drives the import declaration editor through its own screens, as an operator would with fields,
 * buttons and keys, and then checks what the screens show and what the database holds. A test
 * either starts from a new declaration or inserts header, item and invoice rows by hand and opens
 * them from the list with cmdedit. Work goes through two levels of saving: an item or an invoice
 * line is saved by its own button, the whole declaration by cmdsave. Messages, answers and dialog
 * handlers are scripted before the action that raises them. Amounts are worked out from the
 * exchange rates that the fixture stores, so a changed rate or clock changes many expected
 * numbers.
 */
#include "framework/component/component.h"
#include "framework/context/app.h"
#include "framework/controller/form_controller.h"
#include "framework/procedures/data_access.h"
#include "g2b/lists/linked_documents.h"
#include "guarantees/register/tables.h"
#include "import/declaration/declarations.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "master/articles/tables.h"
#include "master/partners/tables.h"
#include "platform/environment/clock.h"
#include "tariff/national/tables.h"

#include <QApplication>

namespace vestar {
namespace {

// Rows of i and l point to their header twice, by puq_id holding its uq_id and by pcguid holding
// its cguid, so a test that inserts rows by hand sets both. A row of l names its item in the same
// way by gditemguid, the cguid of a row of i.
const auto& h = aisgdhead;
const auto& i = aisgditem;
const auto& l = aisinvitem;

// Each test gets a fresh fixture, so the constructor's clock and rates are in place before a
// screen is opened. Tests that need another rate add it on top of these two.
struct ImportEditor : ImportDeclarations {
    ImportEditor() {
        // The day has to lie inside the validity of the stored rates, which ends on 31 December
        // 2026. A new declaration is dated from this clock and takes the rates of that day, so
        // moving the clock into the next year would leave the currencies without a rate.
        setNow(QDateTime(QDate(2026, 12, 28), QTime(9, 0)));
        // The condition holds for every row, so the table is emptied first. The expected amounts
        // need exactly the rates added here, and the test with GBP needs that currency to have
        // none.
        deleteRows(db(), cartecaji, "1 = 1");
        addRate("EUR", 7.5_d);
        addRate("USD", 6.8_d);
    }

    // All rates end on the same day and differ in where they start, so a second rate of one
    // currency overlaps the first instead of replacing it. With USD at 6.8 from 1 January and 7
    // from 20 December, both cover 28 December but only the first covers 15 December.
    static void addRate(const QString& currency, Decimal rate, const QDate& from = QDate(2026, 1, 1)) {
        insertRow(db(), cartecaji,
                  {{cartecaji.cid_val, currency},
                   {cartecaji.vsdt, from.startOfDay()},
                   {cartecaji.vedt, QDate(2026, 12, 31).startOfDay()},
                   {cartecaji.stecaj, rate}});
    }

    // Opens the list of declarations and goes on from there to the editor, which is what is
    // returned. Tests that come back to the list later open it themselves and keep its screen.
    Screen newDeclaration() { return office.openComponent("viewer", "ais").press("cmdnew"); }

    // The order by uq_id lets a test take index 0 and 1 as the first and the second row added.
    // There is no filter by header, so a test that holds two declarations with items selects its
    // rows by puq_id instead.
    static QList<Record> storedItems(const Table& table) { return select(table).orderBy(table.uq_id).rows(db()); }
    // Meant for a database with one header, as no order or condition picks among several. With no
    // header at all value(0) gives a default Record, so the checks that follow fail instead of
    // reading past the end of a list.
    static Record storedHead() { return select(h).rows(db()).value(0); }

    /// In EUR, with two items of 1000 EUR and 30 kg and of 500 EUR and 10 kg.
    Screen declarationOfTwoItems() {
        auto editor = newDeclaration();
        // The currency comes before the goods values, which are then counted at 7.5: 1000 and 500
        // EUR make customs values of 7500 and 3750.
        editor.fill("ctldatatrancurr", "EUR");
        // A new declaration already has its first item, which is therefore opened with
        // cmditemedit, while the second one needs cmditemnew. The values stand 2 : 1 and the net
        // masses 3 : 1, so the shares of a cost show by which of the two it was spread.
        editor.page("pgitem").press("cmditemedit").fill({{"ctlitemgoodsvalue", 1000}, {"ctlitemnettomass", 30}});
        editor.press("cmditemsave").press("cmditemnew").fill({{"ctlitemgoodsvalue", 500}, {"ctlitemnettomass", 10}});
        // Saves the second item alone. The declaration itself is still unsaved when it is
        // returned, so a test that reads the database presses cmdsave first.
        editor.press("cmditemsave");
        return editor;
    }

    /// The customs values of the items, from their list.
    static QStringList customsValues(const Screen& editor) {
        // Reading the values also turns the editor to the list on its item page. The strings are
        // as the grid shows them, with a point between thousands and a comma before the decimals.
        return editor.page("pgitem").within("items").page("pgview").within("grid1").column("Carinska vrijednost");
    }
};

// Box 37 as the operator types it: "0" into a list with no choice yet takes its first code, and "00" the code 00.
TEST_F(ImportEditor, TheProceduresTypedIntoBox37AreTheOnesStored) {
    // The box shows a code with its description, while the header stores the bare code, so the
    // same "00" is checked in both forms. Tab leaves the first box for the second, and leaves the
    // second one before Ctrl+S saves.
    const Screen editor = newDeclaration();
    editor.focus("pghead/fldreqproc").type("0");
    EXPECT_EQ(editor.text("pghead/fldreqproc"), "00 - nema postupka");
    editor.key("Tab").type("00");
    EXPECT_EQ(editor.text("pghead/fldprevproc"), "00 - Nije bilo prethodnog postupka.");
    editor.key("Tab, Ctrl+S");
    EXPECT_EQ(storedHead()[h.reqproc], "00");
    EXPECT_EQ(storedHead()[h.prevproc], "00");
}

TEST_F(ImportEditor, AnInvoiceLineTakesItsArticleAndKeepsItsMassesAndAmountInStep) {
    // The description, the commodity code and the country must reach the line as they stand here.
    // The unit must not: the article holds 22 and the line shows KGM.
    insertRow(db(), articles,
              {{articles.articlecode, "ZUP-3"},
               {articles.hr_name, "Zupčanik čelični"},
               {articles.commodcode, "8483409000"},
               {articles.ctyorigcode, "CN"},
               {articles.meacode, "22"},
               {articles.nettomasscoef, 2.5_d}});
    auto editor = newDeclaration().page("pginvoice").press("cmdinvitemnew");
    editor.fill("ctlinvitemgoodscode", "ZUP-3");
    EXPECT_EQ(editor.text("ctlinvitemgoodsdesc"), "Zupčanik čelični");
    EXPECT_EQ(editor.text("ctlinvitemcommodcode"), "8483409000");
    EXPECT_EQ(editor.text("ctlinvitemctyorig"), "CN");
    EXPECT_EQ(editor.text("ctlinvitemgoodsmea"), "KGM");

    // Of a known mass of one unit the quantity makes the net mass.
    editor.fill("ctlinvitemgoodsquantity", 8);
    // 8 pieces of 2.5 each make 20, shown with three decimals as masses are.
    EXPECT_EQ(editor.text("ctlinvitemnettomass"), "20,000");
    EXPECT_TRUE(editor.shows("fldnettomasscoef"));
    // With a quantity of nought there is no mass of one unit to show, so the field of the
    // coefficient disappears again.
    editor.fill("ctlinvitemgoodsquantity", 0);
    EXPECT_FALSE(editor.shows("fldnettomasscoef"));

    // The net amount is the amount less the discount: 1250 - 50.5 = 1199.50.
    editor.fill({{"ctlinvitemamount", 1250}, {"ctlinvitemdiscountamount", 50.5_d}});
    EXPECT_EQ(editor.text("ctlinvitemnettoamount"), "1.199,50");
}

/// An item of this goods value and gross mass, with its packages as kind and number.
void fillItem(const Screen& editor, int goods, int mass, const QList<std::pair<QString, int>>& packages) {
    // Starts nothing and saves nothing: the caller has opened the item before and saves it
    // afterwards.
    editor.fill({{"ctlitemgoodsvalue", goods}, {"ctlitemgrossmass", mass}});
    const Screen grid = editor.within("ctlitempackagesgrid");
    // Packages are written from the grid's first row on, over what stands there. An empty list
    // leaves the grid as it is. Otherwise the last cell filled leaves the keys in this grid, which
    // matters to a caller that goes on with shortcuts.
    for (int row = 0; row < packages.size(); ++row)
        grid.select(row).fillCell("Šifra", packages[row].first).fillCell("Kol.", packages[row].second);
}

TEST_F(ImportEditor, ASavedInvoiceLineTeachesTheCatalogueTheArticleOfTheHeadersExporter) {
    // A case gives the id of the header's exporter, the article code on the line, how many times
    // the line is saved and how many articles the catalogue then holds. Without an exporter id the
    // supplier's name alone must recognise the article on the second save. Without a code nothing
    // is taught.
    const struct {
        QString exporterId, code;
        int saves, articles;
    } cases[] = {
        {"", "VIJ-8", 2, 1}, // known by its supplier's name, so taught once however often it is saved
        {"SGC", "VIJ-8", 1, 1},
        {"SGC", "", 1, 0},
    };
    for (const auto& [exporterId, code, saves, expected] : cases) {
        // The catalogue is emptied so that each case counts from nought, and the headers so that
        // cmdedit in the list opens the one inserted next.
        deleteRows(db(), articles, "1 = 1");
        deleteRows(db(), h, "1 = 1");
        const qint64 key = insertRow(db(), h, soundHead().set(h.cguid, "A1").set(h.exporter.id, exporterId));
        insertRow(db(), l, {{l.puq_id, key}, {l.pcguid, "A1"}, {l.itemnum, "1"}});
        auto editor = office.openComponent("viewer", "ais").press("cmdedit").page("pginvoice");
        editor.fill({{"ctlinvitemgoodscode", code},
                     {"ctlinvitemgoodsdesc", "Vijci M8"},
                     {"ctlinvitemgoodsquantity", 4},
                     {"ctlinvitemnettomass", 10}});
        editor.press("cmdinvitemsave");
        // Counts from 1 because the press above was the first save. Each round changes the
        // description, since an unchanged line has nothing to save: two saves store "Vijci M8" and
        // then "Vijci M8 1".
        for (int save = 1; save < saves; ++save)
            editor.fill("ctlinvitemgoodsdesc", "Vijci M8 " + QString::number(save)).press("cmdinvitemsave");
        const QList<Record> taught = select(articles).rows(db());
        // An assertion rather than an expectation, as the checks below read taught[0], which does
        // not exist when the catalogue is empty.
        ASSERT_EQ(taught.size(), expected) << exporterId.toStdString() << code.toStdString();
        if (expected) {
            EXPECT_EQ(taught[0][articles.suppliername], "Shenzhen Gear Co.");
            // The mass of one unit is worked out from the line: a net mass of 10 for a quantity of
            // 4 gives 2.5.
            EXPECT_EQ(taught[0][articles.nettomasscoef], 2.5_d);
        }
        // The line's save stored all that changed, so the declaration closes without a question.
        editor.close();
    }
}

TEST_F(ImportEditor, AnArticleThatTheCatalogueRefusesIsToldAndTheLineStaysSaved) {
    const qint64 key = insertRow(db(), h, soundHead().set(h.cguid, "A1"));
    insertRow(db(), l, {{l.puq_id, key}, {l.pcguid, "A1"}, {l.itemnum, "1"}});
    // The trigger makes SQLite refuse inserts into the catalogue and nothing else, so the line can
    // still be stored. This shows that the line's save does not hang on the article's.
    db().execute(Sql("CREATE TRIGGER refuse BEFORE INSERT ON articles BEGIN SELECT RAISE(ABORT, 'disk'); END"));
    // The failure has to come up twice, in the log and in a message that ends with the database's
    // own text. Both are announced before the press that causes them.
    expectLoggedError("disk");
    script().expectMessage("Artikl se nije mogao spremiti u katalog artikala.\nPodaci nisu snimljeni.\ndisk");
    auto editor = office.openComponent("viewer", "ais").press("cmdedit").page("pginvoice");
    editor.fill({{"ctlinvitemgoodscode", "VIJ-8"}, {"ctlinvitemgoodsdesc", "Vijci M8"}}).press("cmdinvitemsave");
    // Read from the database and not from the screen: the line is there with its code although the
    // article was refused and the catalogue stayed empty.
    EXPECT_EQ(storedItems(l).value(0)[l.goodscode], "VIJ-8");
    EXPECT_EQ(select(articles).count(db()), 0);
    editor.close();
}

TEST_F(ImportEditor, ALineMarkedForAnItemOfItsOwnLeavesItsItem) {
    const qint64 key = insertRow(db(), h, soundHead().set(h.cguid, "A1"));
    // The line belongs to item 1 by guid and by number. Both have to be emptied, since either one
    // left behind would still point to the old item.
    insertRow(db(), l, {{l.puq_id, key}, {l.pcguid, "A1"}, {l.itemnum, "1"}, {l.gditemguid, "I1"}, {l.gditemnum, "1"}});
    auto editor = office.openComponent("viewer", "ais").press("cmdedit").page("pginvoice");
    // The tick alone counts as a change of the line, so that it can be saved without pressing
    // cmdinvitemedit first.
    editor.press("ctlinvitemseparategditem").press("cmdinvitemsave");
    const Record line = storedItems(l).value(0);
    EXPECT_EQ(line[l.gditemguid], "");
    EXPECT_EQ(line[l.gditemnum], "");
}

TEST_F(ImportEditor, CompactionMakesTheItemsOfTheLinesAndCountsTheirPackages) {
    auto editor = newDeclaration();
    // The packages are given for the header only and no line carries any, so the number the items
    // end up with can only have come from here.
    editor.page("pgostalo").within("ctlpackagesgrid").select(0).fillCell("Šifra", "CT").fillCell("Kol.", 5);
    const struct {
        const char* code;
        int amount;
    } lines[] = {{"7318159590", 100}, {"0201300000", 30}, {"7318159590", 50}};
    // The first and the third line share a commodity code and a country and must fall into one
    // item of 100 + 50 = 150. The second, of another code, stays alone with 30. The items come in
    // the order of their codes and not of the lines, so 30,00 stands first.
    const Screen invoice = editor.page("pginvoice").press("cmdinvitemedit");
    for (const auto& [code, amount] : lines) {
        // The new declaration opens with one blank line, which takes the first entry. From the
        // second round on the field still shows the code just saved, and a new line is needed.
        if (invoice.text("ctlinvitemcommodcode") != "")
            invoice.press("cmdinvitemnew");
        invoice.fill({{"ctlinvitemcommodcode", code}, {"ctlinvitemctyorig", "CN"}, {"ctlinvitemamount", amount}});
        invoice.press("cmdinvitemsave");
    }
    editor.press("cmdsave");
    // Makes sure that the mark of unsaved changes is gone before the items are made, so that the
    // star found afterwards can be due to nothing but the compaction.
    ASSERT_FALSE(editor.caption().startsWith("* "));

    invoice.press("cmditemrebuild");
    EXPECT_TRUE(editor.caption().startsWith("* ")) << "the new items are yet to be saved";
    EXPECT_EQ(editor.page("pgitem").within("items").page("pgview").within("grid1").column("Vrijednost robe"),
              QStringList({"30,00", "150,00"}));
    EXPECT_EQ(editor.text("ctltotalnumitems"), "2");
    EXPECT_EQ(editor.text("ctltotalnumpackages"), "5") << "the first item carries the header's packages";
    editor.press("cmdsave");
    EXPECT_EQ(storedItems(i).size(), 2);
    EXPECT_EQ(storedHead()[h.totalnumpackages], 5);
}

TEST_F(ImportEditor, ItemsAreNumberedAndTotalledAsTheyAreSavedAndDeleted) {
    auto editor = newDeclaration().page("pgitem");
    editor.key("Ctrl+I");
    // A bulk kind counts one package, whatever its number.
    fillItem(editor, 1000, 12, {{"CT", 5}, {"VQ", 40}});
    editor.press("cmditemsave").press("cmditemnew"); // in the packages grid Ctrl+N would add a row there
    fillItem(editor, 500, 8, {{"PK", 3}});
    EXPECT_EQ(editor.text("ctltotalnumitems"), "1") << "an item counts once it is saved";
    // An item never saved before goes along with the declaration. A change to an item already
    // saved does not: further down the same button refuses it with a message.
    editor.press("cmdsave"); // takes the new item along
    EXPECT_EQ(editor.text("ctlitemnum"), "2");
    EXPECT_EQ(editor.text("ctltotalnumitems"), "2");
    EXPECT_EQ(editor.text("ctltotalgoodsvalue"), "1.500,00");
    // 5 + 1 for the first item and 3 for the second. The stored header must say the same as the
    // screen.
    EXPECT_EQ(editor.text("ctltotalnumpackages"), "9");
    Record head = storedHead();
    EXPECT_EQ(head[h.totalnumitems], 2);
    EXPECT_EQ(head[h.totalgoodsvalue], 1500);
    EXPECT_EQ(head[h.totalnumpackages], 9);

    editor.fill("ctlitemgoodsvalue", 700);
    script().expectMessage("Snimite imenovanje !");
    editor.press("cmdsave");
    EXPECT_EQ(storedItems(i).value(1)[i.goodsvalue], 500) << "nothing is saved while an item is being changed";
    // Ctrl+R drops the change of the item, which brings back 500 and leaves the declaration free
    // to be saved again.
    editor.key("Ctrl+R");
    EXPECT_EQ(editor.text("ctlitemgoodsvalue"), "500,00");

    // Items go by button only, and after the question.
    editor.within("items").page("pgview").key("Ctrl+B");
    EXPECT_EQ(editor.within("items").within("grid1").rows(), 2);
    // The question comes up while the button is being pressed, so its answer is scripted first.
    script().answer("obrisati stavku", "Da");
    editor.press("cmditemdelete");
    // The totals on the screen follow the deletion at once, before cmdsave: what is left is the
    // first item, with 1000, 12 kg and 5 + 1 packages.
    EXPECT_EQ(editor.text("ctltotalnumitems"), "1");
    EXPECT_EQ(editor.text("ctltotalgoodsvalue"), "1.000,00");
    EXPECT_EQ(editor.text("ctltotalgrossmass"), "12,000");
    EXPECT_EQ(editor.text("ctltotalnumpackages"), "6");

    editor.press("cmdsave");
    head = storedHead();
    EXPECT_EQ(head[h.totalnumitems], 1);
    EXPECT_EQ(head[h.totalnumpackages], 6);
    const QList<Record> items = storedItems(i);
    // Item 1 keeps its number, and its row is the one left in the table.
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0][i.itemnum], "1");
    EXPECT_EQ(items[0][i.goodsvalue], 1000);
}

// Each item comes up with the focus in its first field, as a new one does, so that the keys typed after a move never
// go on into the fields of the item before.
TEST_F(ImportEditor, AMoveToAnotherItemStartsInItsFirstFieldAsANewItemDoes) {
    auto editor = declarationOfTwoItems();
    editor.press("cmdsave").press("cmditemfirst");
    // The first field is taken from the editor instead of being named here, so the test holds
    // whichever field that is. A new item and a move must both arrive at it.
    const QString first = editor.focused();
    editor.press("cmditemnew");
    EXPECT_EQ(editor.focused(), first);
    // Drops the new item again. Otherwise it would be stored too, and the count of two items at
    // the end would not hold.
    editor.key("Ctrl+R");

    // The last keys go into ctlitempref, a field well away from the first one. If the move left
    // the focus there, the typing that follows would end up in that field of the second item.
    editor.press("cmditemfirst").fill({{"ctlitemgrossmass", 105}}).type("ctlitempref", "100").key("Ctrl+S");
    editor.key("Alt+Shift+PgDown");
    EXPECT_EQ(editor.text("ctlitemgoodsvalue"), "500,00");
    EXPECT_EQ(editor.focused(), first);
    // Three tabs from the first field lead to the gross mass, which is checked by name below. The
    // empty country and preference of the second item show that no key went astray on the way.
    editor.key("Tab, Tab, Tab").type("680").key("Ctrl+S");
    EXPECT_EQ(editor.focused(), "ctlitemgrossmass");
    const QList<Record> items = storedItems(i);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0][i.grossmass], 105);
    EXPECT_EQ(items[0][i.preferential], "100");
    EXPECT_EQ(items[1][i.grossmass], 680);
    EXPECT_EQ(items[1][i.ctyorigcode], "");
    EXPECT_EQ(items[1][i.preferential], "");
}

TEST_F(ImportEditor, AnItemsExporterFollowsItsOwnTypeAndTheNamesakeChosen) {
    // Two partners share the name "Alfa" and differ in their city, so the name alone cannot decide
    // between them and the city tells which one was taken.
    for (const char* city : {"Zagreb", "Celje"})
        insertRow(db(), imenik, {{"naziv", "Alfa"}, {"skr_naziv", QString("Alfa ") + city}, {"sjedmje", city}});
    const Trader& exporter = i.exporter;
    auto editor = newDeclaration().page("pgitem");
    auto block = [&] { return editor.within("ctlitemexporter"); };
    // Whether the name, the city and the tax number can be typed.
    auto open = [&] {
        return std::vector<bool>{block().enabled(exporter.name), block().enabled(exporter.city),
                                 block().enabled(exporter.tin)};
    };
    editor.press("cmditemedit");
    // The type "Razni" closes the name, the city and the tax number. The next item has no type and
    // must be open again, so the state belongs to the item and not to the screen.
    block().fill(exporter.type, "Razni");
    EXPECT_THAT(open(), testing::ElementsAre(false, false, false));
    editor.press("cmditemsave").press("cmditemnew");
    EXPECT_THAT(open(), testing::ElementsAre(true, true, true)) << "an item of no type is open to typing";

    // No partner bears this name, and the box says so in red while leaving the text in place.
    block().fill(exporter.type, "Domaći").fill(exporter.name, "Nitko");
    EXPECT_EQ(block().colour(exporter.name), QColor(Qt::red));
    block().type(exporter.name, "al").key("F5").select("Mjesto", "Celje").key("Return");
    EXPECT_EQ(block().text(exporter.city), "Celje");
    // F5 on a name already filled in still offers both namesakes, and the second choice replaces
    // the city of the first. After a choice the name and the tax number stay open and the city is
    // closed.
    block().focus(exporter.name).key("F5").select("Mjesto", "Zagreb").key("Return");
    EXPECT_EQ(block().text(exporter.city), "Zagreb") << "the namesake chosen fills the block";
    EXPECT_THAT(open(), testing::ElementsAre(true, false, true));
    editor.press("cmditemsave");

    auto items = editor.within("items").page("pgview");
    // Going from one stored item to the other has to set the three fields anew each time: all
    // closed for the first item, two open for the second.
    items.select(0).press("cmditemedit");
    EXPECT_THAT(open(), testing::ElementsAre(false, false, false));
    editor.press("cmditemnext");
    EXPECT_EQ(editor.text("ctlitemnum"), "2");
    EXPECT_THAT(open(), testing::ElementsAre(true, false, true));
}

TEST_F(ImportEditor, EachGridRowComesBackWithItsOwnItemAndARowWithoutItsCodeIsGone) {
    const Screen list = office.openComponent("viewer", "ais");
    Screen editor = list.press("cmdnew");
    // A new declaration starts with one item and one invoice line. Tests throughout rely on this
    // when they begin with cmditemedit or cmdinvitemedit and use the buttons for a new one from
    // the second on.
    EXPECT_EQ(editor.page("pgitem").within("items").within("grid1").rows(), 1);
    EXPECT_EQ(editor.page("pginvoice").within("invitems").within("grid1").rows(), 1);
    auto fillPackages = [](const Screen& grid, const QList<std::pair<QString, int>>& packages) {
        for (int row = 0; row < packages.size(); ++row)
            grid.select(row).fillCell("Šifra", packages[row].first).fillCell("Kol.", packages[row].second);
    };
    // The header has two rows of packages, the first item one of them with N380 and the second
    // item the other with N935. No two items share a value, so a row that came back under another
    // item would show.
    fillPackages(editor.page("pgostalo").within("ctlpackagesgrid"), {{"CT", 5}, {"PK", 3}});
    editor.page("pgitem").press("cmditemedit");
    fillPackages(editor.within("ctlitempackagesgrid"), {{"CT", 5}});
    editor.within("ctlitemproddoccert").select(0).fillCell("Vrsta", "N380");
    editor.press("cmditemsave").press("cmditemnew");
    fillPackages(editor.within("ctlitempackagesgrid"), {{"PK", 3}});
    editor.within("ctlitemproddoccert").select(0).fillCell("Vrsta", "N935");
    editor.press("cmditemsave").press("cmdsave");

    // The codes of the stored rows of an embedded table.
    auto codes = [](const QString& xml, const Layout& layout, const Text& code) {
        // Grids are stored as XML in one field of their row. The layout says how to read it back,
        // and the codes come in the order of the rows.
        QStringList found;
        for (const Record& row : rowsFromXml(xml, layout))
            found << row[code];
        return found;
    };
    const Record head = storedHead();
    EXPECT_FALSE(head[h.locrefnum].isEmpty());
    EXPECT_EQ(rowsFromXml(head[h.packages], aisgdheadpackages).size(), 2) << "blank rows are not stored";
    const QList<Record> items = storedItems(i);
    ASSERT_EQ(items.size(), 2);
    const QStringList documentsOf[] = {{"N380"}, {"N935"}};
    for (int n = 0; n < 2; ++n) {
        EXPECT_EQ(codes(items[n][i.proddoccert], aisgditemproddoccert, aisgditemproddoccert.doctype), documentsOf[n]);
        EXPECT_EQ(items[n][i.puq_id], head[h.uq_id]);
        EXPECT_EQ(items[n][i.pcguid], head[h.cguid]);
    }
    for (const Record& line : storedItems(l))
        EXPECT_TRUE(line[l.puq_id] == head[h.uq_id] && line[l.pcguid] == head[h.cguid]);

    // The editor is closed and opened again from the list, so that what it shows next has been
    // read from the database and is not left over in its grids.
    editor.close();
    editor = list.press("cmdedit");
    auto documents = [&] { return editor.within("ctlitemproddoccert").column("Vrsta").first(); };
    editor.page("pgitem").within("items").page("pgview").select(0).press("cmditemedit");
    EXPECT_EQ(documents(), "N380");
    editor.press("cmditemnext");
    EXPECT_EQ(documents(), "N935");

    // Emptying the code is enough to remove a row: the second one still has its number 3, and yet
    // only CT is stored.
    editor.page("pgostalo").within("ctlpackagesgrid").select(1).fillCell("Šifra", "");
    editor.press("cmdsave");
    EXPECT_THAT(codes(storedHead()[h.packages], aisgdheadpackages, aisgdheadpackages.packageskind),
                testing::ElementsAre("CT"));

    // The change is not saved, so cmdrevert must bring back the code of the last save, and that in
    // a grid and not just in a plain field.
    editor.page("pgostalo").within("ctlpackagesgrid").select(0).fillCell("Šifra", "BA");
    editor.press("cmdrevert");
    EXPECT_EQ(editor.page("pgostalo").within("ctlpackagesgrid").column("Šifra").first(), "CT");
}

TEST_F(ImportEditor, EveryPageCanBeReadWholeOnTheScreensOfTheOffice) {
    Screen editor = newDeclaration();
    // The longest entries that the boxes 37 and 43 offer.
    editor.fill({{"fldreqproc", "40 - Puštanje robe u slobodan promet"},
                 {"fldprevproc", "00 - Nije bilo prethodnog postupka."},
                 {"ctlmethdetval", "1 - Transakcijska vrijednost uvezene robe CZ 29(1)"}});
    // Each path lists pages nested in one another, the outer one first, since an inner page can be
    // reached only once the page around it is open.
    const QStringList pages[] = {{"pghead"},
                                 {"pgostalo"},
                                 {"pgspecment"},
                                 {"pginvoice", "invitems/pgview"},
                                 {"pginvoice", "invitems/pgedit"},
                                 {"pgitem", "items/pgview"},
                                 {"pgitem", "items/pgedit", "pgitemstd"},
                                 {"pgitem", "items/pgedit", "pgitemost"},
                                 {"pgitem", "items/pgedit", "pgitemost2"}};
    // Both window sizes go through all the pages. unreadable() names what cannot be read in full,
    // so a failure tells the controls as well as the page and the width.
    for (const QSize screen : {QSize(1366, 768), QSize(1280, 800)}) {
        office.mainWindow().widget().resize(screen);
        for (const QStringList& path : pages) {
            for (const QString& page : path)
                editor.page(page);
            EXPECT_EQ(editor.unreadable(), QStringList()) << screen.width() << " " << path.join('/').toStdString();
        }
        // The participants fill their page above the duties, rather than a few rows above an empty one.
        EXPECT_GT(editor.within("ctlitemspecmentpip").widget().height(),
                  2 * editor.within("ctlitemtaxcalcdata").widget().height())
            << screen.width();
    }
}

TEST_F(ImportEditor, ADeclarationTypedOnEveryPageComesBackWholeWithItsLrn) {
    // The office's partners, offices and lists of mentions.
    for (const char* module : {"code_lists", "partners"})
        loadRows(db(), resourcePath("sample"), module);
    // The sample rows went straight into the database, so the local tables are refreshed before
    // the first screen is opened and offers partners and offices from them.
    refreshLocalTables();
    const Screen list = office.openComponent("viewer", "ais");
    Screen editor = list.press("cmdnew");

    // What is typed in each box, and what the box shows afterwards; an empty typed value is filled by the program.
    const struct {
        // The rows are typed in this order. One with nothing typed is skipped then, but checked at
        // the end: the currency 978 turns into EUR, and the empty row after it expects the rate
        // 7,50000000 that the currency brought.
        QString page, control, typed, shown;
    } boxes[] = {
        {"pghead", "fldvalue2", "D - redovita/nije podnesena roba", "D - redovita/nije podnesena roba"},
        {"pghead", "ctlcomrefnum", "UV-2", "UV-2"},
        {"pghead", "exportertype", "Strani", "Strani"},
        {"pghead", "exportername", "Marmara Tekstil A.Ş.", "Marmara Tekstil A.Ş."},
        {"pghead", "exportercity", "", "Bursa"},
        {"pghead", "exporterstrandnum", "", "Organize Sanayi Cad. 41"},
        {"pghead", "exporteraeoind", "1", "1"},
        {"pghead", "consigneetype", "Domaći", "Domaći"},
        {"pghead", "consigneename", "Sjever tekstil d.o.o.", "Sjever tekstil d.o.o."},
        {"pghead", "consigneestrandnum", "", "Optujska 102"},
        {"pghead", "consigneetin", "", "HR69952890789"},
        {"pghead", "ctldeclarantrepcode", "3 - neizravno zastupanje", "3 - neizravno zastupanje"},
        {"pghead", "ctlctydispexp", "TR", "TR"},
        {"pghead", "ctydispexpname", "", "Turska"},
        {"pghead", "ctlctydest", "HR", "HR"},
        {"pghead", "idtrmdest", "RI2290-KB", "RI2290-KB"},
        {"pghead", "nattrmdest", "HR", "HR"},
        {"pghead", "idtrmcrossbrd", "", "RI2290-KB"},
        {"pghead", "nattrmcrossbrd", "", "HR"},
        {"pghead", "ctlcontainerised", "1", "1"},
        {"pghead", "ctldlvterm", "FCA", "FCA"},
        {"pghead", "dlvtermdesc", "", "Franko prijevoznik"},
        {"pghead", "ctldlvplacecode", "3 - teritorij izvan EU-a", "3 - teritorij izvan EU-a"},
        {"pghead", "ctldlvplacename", "Bursa", "Bursa"},
        {"pghead", "ctldatatrancurr", "978", "EUR"},
        {"pghead", "ctlexchangerate", "", "7,50000000"},
        {"pghead", "ctltotalgrossmass", "3120", "3.120,000"},
        {"pghead", "ctltransact", "11", "11"},
        {"pghead", "transactdesc", "", "Kupnja ili prodaja"},
        {"pghead", "ctlbrdtransmode", "1", "1"},
        {"pghead", "ctlentcustoff", "HR030163", "HR030163"},
        {"pghead", "entcustoffname", "", "Slavonski Brod"},
        {"pghead", "ctlimpcustoff", "HR070068", "HR070068"},
        {"pghead", "ctlplaceofgoods", "Skladište Jankomir", "Skladište Jankomir"},
        {"pghead", "ctlctyorig", "TR", "TR"},
        {"pghead", "fldreqproc", "40 - Puštanje robe u slobodan promet", "40 - Puštanje robe u slobodan promet"},
        {"pghead", "fldprevproc", "00 - Nije bilo prethodnog postupka.", "00 - Nije bilo prethodnog postupka."},
        {"pghead", "fldcomnatproc", "000", "000"},
        {"pghead", "ctltaxmethpay", "E - Odgođeno ili naknadno plaćanje", "E - Odgođeno ili naknadno plaćanje"},
        {"pghead", "ctlpaydefauthref", "OD-17/2026", "OD-17/2026"},
        {"pghead", "ctlmethdetval", "1 - Transakcijska vrijednost uvezene robe CZ 29(1)",
         "1 - Transakcijska vrijednost uvezene robe CZ 29(1)"},
        {"pgostalo", "ctlrepresentative", "Ana Horvat", "Ana Horvat"},
        {"pgostalo", "ctlauthlocgoodscode", "HR070068-OM", "HR070068-OM"},
        {"pgostalo", "ctlagrloccode", "HR030007-A", "HR030007-A"},
        {"pgostalo", "ctlagrlocgoods", "Jankomir, skladište 4", "Jankomir, skladište 4"},
        {"pgostalo", "ctlcustsubplace", "JANKOMIR", "JANKOMIR"},
        {"pgostalo", "fldwhtype1", "C - privatno CS tip C", "C - privatno CS tip C"},
        {"pgostalo", "fldwhfldwhid1", "HRCW0001", "HRCW0001"},
        {"pgostalo", "fldwhctycode1", "HR", "HR"},
        {"pgostalo", "sealsnum", "2", "2"},
        {"pgostalo", "sealsid", "HR1234;HR1235", "HR1234;HR1235"},
        {"pgostalo", "ctldeclplace", "Varaždin", "Varaždin"},
        {"pgostalo", "ctlgdssbmtcode", "0 - Roba nije podnesena", "0 - Roba nije podnesena"},
        {"pgspecment", "fldcv010", "200", "200,00"},
        {"pgspecment", "fldcv010curr", "EUR", "EUR"},
        {"pgspecment", "fldcv004", "150", "150,00"},
        {"pgspecment", "fldcvxt1type", "CV022 - Troškovi kamata", "CV022 - Troškovi kamata"},
        {"pgspecment", "fldcvxt1amt", "40", "40,00"},
        {"pgspecment", "fldcvxt1curr", "HRK", "HRK"},
        {"pgspecment", "flddv07a", "1", "1"},
        {"pgspecment", "flddv09b", "1", "1"},
        {"pgspecment", "ctltotaldiscountamount", "12,5", "12,50"},
        {"pgspecment", "ctltotalchargeamount", "30", "30,00"},
    };
    const auto shown = [](const Screen& page, const QString& control) {
        // Brings every kind of control down to a string, so that one column of expected values
        // serves them all: a check box or button reads "1" or "0", anything else its trimmed text.
        const QWidget& box = page.control(control);
        if (box.inherits("QAbstractButton"))
            return QString(page.checked(control) ? "1" : "0");
        return page.text(control).trimmed();
    };
    // The costs come last, once there is an item to carry them.
    const auto type = [&](bool costs) {
        // Two passes share the table. With costs false every page but pgspecment is typed, with
        // costs true that page alone.
        for (const auto& [page, control, typed, expected] : boxes) {
            if (typed.isEmpty() || (page == "pgspecment") != costs)
                continue;
            const Screen on = editor.page(page);
            if (on.control(control).inherits("QAbstractButton"))
                on.fill(control, typed == "1");
            else
                on.fill(control, typed);
        }
    };
    type(false);
    const Screen other = editor.page("pgostalo");
    // Grids do not fit the table of boxes, so they are filled one by one here and read back one by
    // one at the end.
    other.within("ctlprevadmref")
        .select(0)
        .fillCell("Vrsta", "Z")
        .fillCell("Broj prethodnog dokumenta", "20HR03000000001234");
    other.within("ctlproddoccert")
        .select(0)
        .fillCell("Vrsta", "N380")
        .fillCell("Broj isprave/potvrde i odobrenja", "F-2026-118");
    other.within("ctlpackagesgrid")
        .select(0)
        .fillCell("Šifra", "CT")
        .fillCell("Kol.", 24)
        .fillCell("Oznake paketa", "MT 1-24");

    editor.page("pginvoice")
        .press("cmdinvitemedit")
        .fill({{"ctlinvitemgoodsdesc", "Ručnici od pamuka"},
               {"ctlinvitemcommodcode", "6302600000"},
               {"ctlinvitemctyorig", "TR"},
               {"ctlinvitemgoodsquantity", 600},
               {"ctlinvitemnettomass", 1500},
               {"ctlinvitemamount", 4200}});
    // The line and then the item are saved by their own buttons. The item's save comes before the
    // costs are typed, as these are spread over the items.
    editor.press("cmdinvitemsave");
    editor.page("pgitem")
        .press("cmditemedit")
        .fill({{"fldgoodsdesc", "Ručnici od pamuka, frotir"},
               {"ctlitemcommodcode", "6302600000"},
               {"ctlitemctyorig", "TR"},
               {"ctlitemgrossmass", 1560},
               {"ctlitemnettomass", 1500},
               {"ctlitemgoodsvalue", 4200}});
    editor.within("ctlitempackagesgrid").select(0).fillCell("Šifra", "CT").fillCell("Kol.", 24);
    editor.press("cmditemsave");
    type(true);
    editor.page("pgspecment")
        .within("ctlspecmentoth")
        .select(0)
        .fillCell("Šifra", "10200")
        .fillCell("Opis", "Roba iz skladišta");
    editor.press("cmdsave");
    EXPECT_FALSE(storedHead()[h.locrefnum].isEmpty());
    editor.close();

    editor = list.press("cmdedit");
    // The same table is gone through again, this time with the rows the program filled itself. All
    // of them are read from the reopened declaration.
    for (const auto& [page, control, typed, expected] : boxes)
        EXPECT_EQ(shown(editor.page(page), control), expected) << control.toStdString();
    EXPECT_FALSE(editor.page("pghead").text("ctllocrefnum").trimmed().isEmpty());
    const Screen back = editor.page("pgostalo");
    EXPECT_EQ(back.within("ctlprevadmref").cell(0, "Broj prethodnog dokumenta"), "20HR03000000001234");
    EXPECT_EQ(back.within("ctlproddoccert").cell(0, "Broj isprave/potvrde i odobrenja"), "F-2026-118");
    EXPECT_EQ(back.within("ctlpackagesgrid").cell(0, "Oznake paketa"), "MT 1-24");
    EXPECT_EQ(editor.page("pgspecment").within("ctlspecmentoth").cell(0, "Opis"), "Roba iz skladišta");
    editor.page("pginvoice");
    EXPECT_EQ(editor.text("ctlinvitemgoodsdesc"), "Ručnici od pamuka");
    EXPECT_EQ(editor.text("ctlinvitemamount"), "4.200,00");
    // The details of the item are shown once its row in the list is opened for editing, so this
    // comes before its fields are read.
    editor.page("pgitem").within("items").page("pgview").select(0).press("cmditemedit");
    EXPECT_EQ(editor.text("fldgoodsdesc"), "Ručnici od pamuka, frotir");
    EXPECT_EQ(editor.text("ctlitemgrossmass"), "1.560,000");
    EXPECT_EQ(editor.within("ctlitempackagesgrid").cell(0, "Kol."), "24");
}

TEST_F(ImportEditor, InvoiceLinesAreNumberedWhenOneIsSavedAndHoldBackTheDeclarationWhileOneIsChanged) {
    auto editor = newDeclaration().page("pginvoice");
    editor.press("cmdinvitemedit").fill("ctlinvitemgoodsdesc", "Vijci").key("Ctrl+S");
    // Once the line is saved its own save button is off and compaction is on. With a line open it
    // is the other way round, as checked next.
    EXPECT_FALSE(editor.enabled("cmdinvitemsave"));
    EXPECT_TRUE(editor.enabled("cmditemrebuild"));
    EXPECT_EQ(editor.control("cmditemrebuild").toolTip(), "Ažuriraj podatke / obnovi dokument (Ctrl+Shift+Z)");
    editor.key("Ctrl+N").fill("ctlinvitemgoodsdesc", "Matice");
    EXPECT_FALSE(editor.enabled("cmditemrebuild")) << "nothing is compacted while a line is open";
    const Screen lines = editor.within("invitems");
    EXPECT_EQ(lines.colour("Unos/ispravak"), QColor(Qt::blue));
    EXPECT_TRUE(editor.enabled("cmdinvitemsave") && editor.enabled("cmdinvitemrevert"));
    // While a line is open one can neither start another nor move away, so the change has to be
    // saved or dropped first.
    for (const char* button : {"cmdinvitemnew", "cmdinvitemfirst", "cmdinvitemnext"})
        EXPECT_FALSE(editor.enabled(button)) << button;
    // Drops the line that was never saved and returns to the one before it. It has used up no
    // number: the next line saved becomes 2.
    editor.key("Ctrl+R");
    EXPECT_EQ(editor.text("ctlinvitemgoodsdesc"), "Vijci") << "a reverted new line is gone";
    editor.press("cmdinvitemnew").fill("ctlinvitemgoodsdesc", "Podloške").press("cmdinvitemsave");
    EXPECT_EQ(editor.text("ctlinvitemnum"), "2");
    editor.press("cmdsave");

    editor.fill("ctlinvitemgoodsdesc", "Podloške M8");
    script().expectMessage("Snimite stavku fakture !");
    // The declaration is refused as long as a saved line is being changed, and the database keeps
    // the old text "Podloške" without the addition.
    editor.press("cmdsave");
    QStringList stored;
    for (const Record& line : storedItems(l))
        stored << line[l.itemnum] + " " + line[l.goodsdesc];
    EXPECT_EQ(stored, QStringList({"1 Vijci", "2 Podloške"}));
}

TEST_F(ImportEditor, TheInvoiceCurrencyBringsTodaysRate) {
    addRate("USD", 7_d, QDate(2026, 12, 20)); // the rate that started last wins
    const struct {
        QString currency, rate;
        // The kuna has no row among the rates and still counts as 1, being the currency the others
        // are expressed in. For GBP there is neither, so the rate becomes 0 and the user is told.
        bool told;
    } cases[] = {{"USD", "7,00000000", false}, {"HRK", "1,00000000", false}, {"GBP", "0,00000000", true}};
    auto editor = newDeclaration();
    for (const auto& [currency, rate, told] : cases) {
        if (told)
            script().expectMessage("GBP");
        editor.fill("ctldatatrancurr", currency);
        EXPECT_EQ(editor.text("ctlexchangerate"), rate) << currency.toStdString();
        script().finish();
    }
}

TEST_F(ImportEditor, HeaderCostsAreSharedAndFollowTheRateTheirCurrencyAndTheDate) {
    // Starts on 20 December, so the dollar is at 7 today and still at 6.8 on the 15th. The change
    // of date at the end depends on this gap.
    addRate("USD", 7_d, QDate(2026, 12, 20));
    auto editor = declarationOfTwoItems();
    EXPECT_EQ(customsValues(editor), QStringList({"7.500,00", "3.750,00"}));

    // Transport by net mass: 1 each and 400 in 30 : 10. Insurance of 20 EUR, 150 kn, by value: 1 each and 148 in
    // 2 : 1, 99 and 49 by rounding.
    const Screen costs = editor.page("pgspecment");
    costs.fill("fldcv010", 402);
    costs.fill({{"fldcv011curr", "EUR"}, {"fldcv011", 20}});
    // The goods at 7.5 plus both costs: 7500 + 301 + 100 = 7901 and 3750 + 101 + 50 = 3901. Each
    // item gets 1 of every cost before the rest is divided, so none is left without a share.
    EXPECT_EQ(customsValues(editor), QStringList({"7.901,00", "3.901,00"}));

    // At 8 the insurance is 160 kn: 1 each and 158 in 2 : 1, 105 and 53.
    editor.fill("ctlexchangerate", 8);
    // The rate moves the goods and the insurance together, while transport in kuna stays: 8000 +
    // 301 + 106 = 8407 and 4000 + 101 + 54 = 4155.
    EXPECT_EQ(customsValues(editor), QStringList({"8.407,00", "4.155,00"}));

    // In kuna it is 20: 1 each and 18 in 2 : 1.
    costs.fill("fldcv011curr", "HRK");
    // The goods and transport keep their amounts and the insurance falls to 13 and 7: 8000 + 301 +
    // 13 = 8314 and 4000 + 101 + 7 = 4108.
    EXPECT_EQ(customsValues(editor), QStringList({"8.314,00", "4.108,00"}));

    // Transport inside the EU of 10 USD is deducted at the customs rate of the declaration's day: 70 kn today, 1 each
    // and 68 in 2 : 1; 68 kn on the 15th, 1 each and 66 in 2 : 1.
    costs.fill({{"fldcv013curr", "USD"}, {"fldcv013", 10}});
    // This cost is taken off instead of added: 8314 - 46 = 8268 and 4108 - 24 = 4084.
    EXPECT_EQ(customsValues(editor), QStringList({"8.268,00", "4.084,00"}));
    editor.page("pgostalo").fill("ctldecldate", QDate(2026, 12, 15));
    // One kuna less is deducted from each item than before, 45 and 23, so both values rise by one
    // although the date is all that changed.
    EXPECT_EQ(customsValues(editor), QStringList({"8.269,00", "4.085,00"}));

    editor.press("cmdsave");
    const QList<Record> items = storedItems(i);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0][i.custvalue], 8269);
    // The shares are stored with the items, the 1 given beforehand included: 1 + 12 for the
    // insurance of the first and 1 + 22 for the deduction of the second.
    EXPECT_EQ(items[0][i.costs.of("cv011")], 13);
    EXPECT_EQ(items[1][i.costs.of("cv013")], 23);
}

TEST_F(ImportEditor, ANewInvoiceCurrencySpreadsAgainTheCostsInThePreviousOne) {
    auto editor = declarationOfTwoItems();
    // A rate typed by hand, away from the euro's 7.5, tells the two apart: a cost in the invoice
    // currency goes by the header's rate, one in another currency by the customs rate.
    editor.fill("ctlexchangerate", 8);
    editor.page("pgspecment").fill({{"fldcv011curr", "EUR"}, {"fldcv011", 20}});
    EXPECT_EQ(customsValues(editor), QStringList({"8.106,00", "4.054,00"})) << "160 kn at the header's rate";
    editor.press("cmdsave").close();

    // In dollars at 6,8 the insurance goes at the euro's customs rate of 7,5: 150 kn, 100 and 50.
    editor = office.openComponent("viewer", "ais").press("cmdedit");
    editor.page("pghead").fill("ctldatatrancurr", "USD");
    // The goods go by the dollar, 1000 and 500 at 6.8, making 6800 and 3400. With shares of 100
    // and 50 that gives 6900 and 3450.
    EXPECT_EQ(customsValues(editor), QStringList({"6.900,00", "3.450,00"}));
}

TEST_F(ImportEditor, ACommodityCodeBringsItsSupplementaryUnit) {
    auto editor = newDeclaration();
    // The code is all that is typed, so the unit can only come from the tariff. The item and the
    // invoice line have separate fields for it and are each checked.
    editor.page("pgitem").press("cmditemedit").fill("ctlitemcommodcode", "2208601100");
    EXPECT_EQ(editor.text("ctlitemgoodssu1mea"), "LPA");
    editor.press("cmditemsave").page("pginvoice").press("cmdinvitemedit").fill("ctlinvitemcommodcode", "2208601100");
    EXPECT_EQ(editor.text("ctlinvitemgoodssu1mea"), "LPA");
}

TEST_F(ImportEditor, AnItemsValuesFollowItsGoodsValueAndItsOwnCosts) {
    auto editor = declarationOfTwoItems();
    editor.page("pgitem").within("items").page("pgview").select(0).press("cmditemedit");
    editor.fill("ctlitemgoodsvalue", 1200);
    // 1200 EUR at 7.5. Without any costs the customs value and the statistical value are the same.
    EXPECT_EQ(editor.text("ctlitemcustvalue"), "9.000,00");
    EXPECT_EQ(editor.text("ctlitemstatvalue"), "9.000,00");

    const struct {
        QString field;
        Value value;
        // The steps add up, each starting from the amounts the one before left. After the first
        // two the statistical value is always 10 - 4 = 6 above the customs value, and the later
        // steps move both by the same amount.
        QString customs, statistical;
    } steps[] = {
        {"fldsv002", 10, "9.000,00", "9.010,00"},          {"fldsv001", 4, "9.000,00", "9.006,00"},
        {"fldcvxt1amt", 50, "9.000,00", "9.006,00"}, // without a type it counts for nothing
        {"fldcvxt1type", "CV019", "8.950,00", "8.956,00"}, {"fldcvxt1type", "CV025", "9.050,00", "9.056,00"},
        {"fldcv003", 100, "9.150,00", "9.156,00"},         {"fldcv018", 30, "9.120,00", "9.126,00"},
    };
    for (const auto& [field, value, customs, statistical] : steps) {
        const Screen page = editor.page("pgitemost");
        // A type is chosen from a list whose entries hold more than the code, so the first entry
        // containing "CV019" is looked up and filled in whole. Amounts are filled as they are.
        const bool type = value.isText() && value.text().startsWith("CV");
        page.fill(field, type ? page.entries(field).filter(value.text()).value(0) : value);
        EXPECT_EQ(editor.text("ctlitemcustvalue"), customs) << field.toStdString();
        EXPECT_EQ(editor.text("ctlitemstatvalue"), statistical) << field.toStdString();
    }
    // A customs value typed by hand stays, and the statistical value follows it.
    editor.page("pgitemstd").fill("ctlitemcustvalue", 9500);
    // The statistical value is worked out from the typed customs value with the item's own costs
    // still applied: 9500 + 10 - 4 = 9506.
    EXPECT_EQ(editor.text("ctlitemcustvalue"), "9.500,00");
    EXPECT_EQ(editor.text("ctlitemstatvalue"), "9.506,00");
}

/// "type reference" of each row of a grid of documents.
QStringList documents(const Screen& grid) {
    QStringList rows;
    for (int row = 0; row < grid.rows(); ++row) {
        const QString type = grid.cell(row, "Vrsta");
        // Rows without a type are left out, so the blank ones of the grid do not count. A document
        // without a reference gives its type alone, trimmed of the space after it.
        if (!type.isEmpty())
            rows << (type + " " + grid.cell(row, "Broj isprave/potvrde i odobrenja")).trimmed();
    }
    return rows;
}

TEST_F(ImportEditor, TheTariffsChoiceSetsThePreferenceAndSwapsTheProofsOfOrigin) {
    const auto& d = aisgdheadproddoccert;
    // Packs pairs of type and reference into the XML in which the documents are stored. Each row
    // starts from a blank one, so that the other columns are there as well.
    const auto rows = [&](const QList<std::pair<QString, QString>>& documents) {
        QList<Record> list;
        for (const auto& [type, reference] : documents)
            list << Record(d.blankRow()).set(d.doctype, type).set(d.docref, reference);
        return rowsToXml(d.columnSpecs(), list);
    };
    const struct {
        QString preference;
        QList<std::pair<QString, QString>> before;
        QStringList after;
    } cases[] = {
        // The proof of its own group stays, those of the others go.
        {"300", {{"N954", "EUR.1 12"}, {"N862", "A 7"}, {"C612", ""}, {"380", "R-5"}}, {"N954 EUR.1 12", "380 R-5"}},
        // Without one of its own, the header's first proof of the group comes.
        {"200", {{"N954", "EUR.1 12"}, {"380", "R-5"}}, {"380 R-5", "N865 IZJ-2"}},
        {"100", {{"N954", "EUR.1 12"}, {"N865", "IZJ-9"}, {"380", "R-5"}}, {"380 R-5"}},
    };
    for (const auto& [preference, before, after] : cases) {
        deleteRows(db(), h, "1 = 1");
        deleteRows(db(), i, "1 = 1");
        const qint64 key = insertRow(db(), h,
                                     Record(h.blankRow())
                                         .set(h.cguid, "A1")
                                         .set(h.locrefnum, "26HRAIS0000000012")
                                         .set(h.decldate, QDate(2026, 12, 28))
                                         .set(h.proddoccert, rows({{"U045", "IZJ-1"}, {"N865", "IZJ-2"}})));
        insertRow(db(), i,
                  Record(i.blankRow())
                      .merge({{i.puq_id, key}, {i.pcguid, "A1"}, {i.itemnum, "1"}, {i.commodcode, "0201300000"}})
                      .set(i.proddoccert, rows(before)));
        auto editor = office.openComponent("viewer", "ais").press("cmdedit").page("pgitem");
        // F5 on the commodity code opens the tariff. The preference is typed there as a filter,
        // and Return on the tree of measures takes the choice back into the item.
        auto browser = editor.focus("ctlitemcommodcode").key("F5");
        browser.type("Preferencijal", preference).key("Return");
        browser.focus("meatree").key("Return");
        EXPECT_EQ(editor.text("ctlitempref"), preference);
        EXPECT_EQ(documents(editor.within("ctlitemproddoccert")), after) << preference.toStdString();
        // The change is dropped before closing, so no question about unsaved changes comes up
        // between the cases.
        editor.press("cmditemrevert").close();
    }
}

TEST_F(ImportEditor, CheckingListsTheWholeDeclarationOrOneItemAndHoldsNothingBack) {
    const qint64 key = insertRow(db(), h, soundHead().set(h.cguid, "A1"));
    // The loop takes a copy of each item because the elements of a braced list are const and
    // merge() has to change the record.
    for (Record item : {soundItem(1), soundItem(2).set(i.ctydispexpcode, "HR")})
        insertRow(db(), i, item.merge({{i.puq_id, key}, {i.pcguid, "A1"}}));
    auto editor = office.openComponent("viewer", "ais").press("cmdedit");

    // The handler is registered before the press, since the result comes up while the button is
    // being handled. It closes the dialog with Esc.
    office.onDialog([](Screen result) {
        EXPECT_EQ(result.caption(), "Rezultat provjere");
        // The country HR given to the second item leads to an error that names item 2 as its
        // place. The other error belongs to no item and its place is empty.
        EXPECT_THAT(result.column("Kod"), testing::ElementsAre("NP4013", "NP4335"));
        EXPECT_THAT(result.column("Mjesto greške"), testing::ElementsAre("Imenovanje 2", ""));
        result.key("Esc");
    });
    editor.press("cmdvalidateall");

    editor.page("pgitem").within("items").page("pgview").select(1).press("cmditemedit");
    office.onDialog([](Screen result) {
        EXPECT_THAT(result.column("Kod"), testing::ElementsAre("NP4013", "NP4335"));
        // When one item is checked the place is left empty for its own error as well.
        EXPECT_THAT(result.column("Mjesto greške"), testing::Each(QString()));
        result.key("Esc");
    });
    editor.press("cmdvalidateitem");

    // The item is saved with both errors still standing: checking informs and does not block.
    editor.fill("ctlitemgrossmass", 140).press("cmditemsave").press("cmdsave");
    EXPECT_EQ(storedItems(i).value(1)[i.grossmass], 140);
}

TEST_F(ImportEditor, ACopyTakesTheGoodsAndTodaysRateButNothingOfTheDeclarationsOwn) {
    // The original carries a movement number, status codes, a principal and the old rate 7.2. Each
    // of them must be absent from the copy or replaced there.
    const qint64 key = insertRow(db(), h,
                                 soundHead()
                                     .set(h.cguid, "A1")
                                     .set(h.movrefnum, "26HR030007000012A1")
                                     .set(h.custstatcode, "045")
                                     .set(h.finstatcode, "R")
                                     .set(h.exchgrate, 7.2_d)
                                     .set(h.principal.name, "Strojopromet d.o.o."));
    for (const char* guid : {"I1", "I2"})
        insertRow(db(), i, Record(soundItem(1)).merge({{i.puq_id, key}, {i.pcguid, "A1"}, {i.cguid, guid}}));
    // Two lines belong to the first item and one to the second, and none has a number yet. Each
    // has a net mass of 5 for a quantity of 2, which makes 2.5 for one unit in the catalogue.
    for (const auto& [item, code] : {std::pair{"I1", ""}, {"I1", "RAC-1"}, {"I2", "RAC-2"}})
        insertRow(db(), l,
                  {{l.puq_id, key},
                   {l.pcguid, "A1"},
                   {l.gditemguid, item},
                   {l.goodsdesc, "Računala"},
                   {l.goodscode, code},
                   {l.goodsquantity, 2},
                   {l.nettomass, 5}});
    DataSession session;
    // The model reads the declaration with its items and lines into one record, and that record is
    // what the copy is made of.
    ImportDeclarationModel source(session, importDeclarationSources(DeclarationReader::Data));
    ASSERT_TRUE(source.dataRead(h, {{h.uq_id, key}}));
    const Record original = source.toObject();

    Component editor = doCompFactory("editor", "factory", "ais");
    // The editor must already stand on a new declaration when the data arrive. Data brought to one
    // opened for editing are refused, as another test here shows.
    editor->execTask("NEW");
    editor->show();
    // The cast is to a reference, so an editor that is no FormController throws and fails the test
    // instead of giving a null pointer.
    ASSERT_TRUE(dynamic_cast<FormController&>(*editor).importForm({}, {{"type", "AISGD"}, {"data", original}}));
    const Screen screen = office.front();
    EXPECT_EQ(screen.text("ctlexchangerate"), "7,50000000");
    screen.press("cmdsave");

    // The original is still in the table, so the copy is found as the header with any other key.
    const Record copy = select(h).where(notEquals(h.uq_id, key)).first(db()).value();
    EXPECT_FALSE(copy[h.locrefnum].isEmpty()) << "the copy has an LRN of its own once saved";
    EXPECT_NE(copy[h.locrefnum], original[h.locrefnum]);
    for (const Text* own : {&h.movrefnum, &h.custstatcode, &h.finstatcode})
        EXPECT_EQ(copy[*own], "") << own->name.toStdString();
    EXPECT_EQ(copy[h.decldate], QDate(2026, 12, 28));
    // The principal of the copy is the office's own company, while the consignee is carried over
    // from the original.
    EXPECT_EQ(copy[h.principal.name], app().company.naziv);
    EXPECT_EQ(copy[h.consignee.name], "Strojopromet d.o.o.");
    EXPECT_EQ(copy[h.exchgrate], 7.5_d);

    const QList<Record> items = select(i).where(equals(i.puq_id, copy[h.uq_id])).orderBy(i.uq_id).rows(db());
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0][i.custvalue], 37500) << "5000 EUR at today's 7,5";
    QStringList lines;
    // Each line is written as its number and the position of its item in the copy. A line still
    // pointing to an item of the original would match neither guid and show " ?".
    for (const Record& line : select(l).where(equals(l.puq_id, copy[h.uq_id])).orderBy(l.uq_id).rows(db()))
        lines << line[l.itemnum] + (line[l.gditemguid] == items[0][i.cguid]   ? " 1"
                                    : line[l.gditemguid] == items[1][i.cguid] ? " 2"
                                                                              : " ?");
    EXPECT_EQ(lines, QStringList({"1 1", "2 1", "3 2"})) << "each line names the copy of its item";

    // The lines, read from a file into the original perhaps, teach the catalogue as lines saved in the editor do.
    QStringList taught;
    // The line without a code teaches nothing, so three lines leave two articles.
    for (const Record& article : select(articles).orderBy(articles.articlecode).rows(db()))
        taught << article[articles.articlecode] + " " + article[articles.suppliername] + " " +
                      article[articles.nettomasscoef].toString();
    EXPECT_EQ(taught, QStringList({"RAC-1 Shenzhen Gear Co. 2.5", "RAC-2 Shenzhen Gear Co. 2.5"}));
}

TEST_F(ImportEditor, TheListCopiesTheCurrentDeclarationIntoANewOne) {
    const qint64 key = insertRow(db(), h, soundHead().set(h.cguid, "A1").set(h.movrefnum, "26HR030007000012A1"));
    insertRow(db(), i, soundItem(1).merge({{i.puq_id, key}, {i.pcguid, "A1"}}));
    // Copies straight from the list and opens the copy unsaved, so the new header and its item are
    // in the database only after cmdsave.
    auto copy = office.openComponent("viewer", "ais").press("cmdclone");
    EXPECT_EQ(copy.text("ctlmovrefnum"), "");
    EXPECT_EQ(copy.text("consigneename"), "Strojopromet d.o.o.");
    copy.press("cmdsave");
    const Record stored = select(h).where(notEquals(h.uq_id, key)).first(db()).value();
    EXPECT_EQ(select(i).where(equals(i.puq_id, stored[h.uq_id])).rows(db()).size(), 1);
}

TEST_F(ImportEditor, ACopyNeverReplacesADeclarationBeingEdited) {
    const qint64 key = insertRow(db(), h, soundHead().set(h.cguid, "A1"));
    Component editor = doCompFactory("editor", "factory", "ais");
    editor->execTask("EDIT", {{"uq_id", key}});
    editor->show();
    // The refusal has to reach both sides: the user by this message and the caller by the false
    // that importForm returns. The consignee on the screen shows that nothing was taken over
    // before it.
    script().expectMessage("Najprije snimite ili odbacite");
    EXPECT_FALSE(dynamic_cast<FormController&>(*editor).importForm(
        {}, {{"type", "AISGD"}, {"data", Record(soundHead()).set(h.consignee.name, "Drugi d.o.o.")}}));
    EXPECT_EQ(office.front().text("consigneename"), "Strojopromet d.o.o.");
}

TEST_F(ImportEditor, TheTaxesFollowTheItemsValueAndTheHeadersProcedureReachesEveryItem) {
    const qint64 key = insertRow(db(), h, soundHead().set(h.cguid, "A1"));
    // Screws from China at the full duty, under the additional code of the lower anti-dumping duty with its invoice.
    const Record screws =
        Record(soundItem(1))
            .merge({{i.puq_id, key}, {i.pcguid, "A1"}})
            .set(i.commodcode, "7318159590")
            .set(i.euaddcode, "A924")
            .set(i.goodsvalue, 1000)
            .set(i.custvalue, 1000)
            .set(i.proddoccert, rows(aisgditemproddoccert, {{{aisgditemproddoccert.doctype, "D008"}}}));
    insertRow(db(), i, screws);
    // The second item is a copy of the first with its own number. It is never opened, so it shows
    // later whether a change in the header reaches items that the user did not touch.
    insertRow(db(), i, Record(screws).set(i.itemnum, "2"));
    auto editor = office.openComponent("viewer", "ais").press("cmdedit");
    editor.page("pgitem").within("items").page("pgview").select(0).press("cmditemedit");
    // The inserted item has no taxes worked out by the editor, so the goods value is changed to
    // make it work them out from the new value when the item is saved.
    editor.fill("ctlitemgoodsvalue", 2000).press("cmditemsave");

    // Duty 3,7 % and anti-dumping 22,1 % of 2000, VAT 25 % of 2000 + 74 + 442.
    const auto taxes = [] {
        const auto& t = aisgditemtaxcalcdata;
        QStringList rows;
        for (const Record& row : rowsFromXml(storedItems(i).value(0)[i.taxcalcdata], t))
            rows << QStringList{row[t.taxtype], row[t.taxbase].toString(), row[t.taxamount].toString()}.join('|');
        return rows;
    };
    EXPECT_EQ(taxes(), QStringList({"A00|2000|74", "A30|2000|442", "B00|2516|629"}));
    // Costs that raise the VAT base raise the VAT alone.
    editor.press("cmditemedit").page("pgitemost").fill("fldpv001", 100);
    editor.press("cmditemsave");
    // The VAT base grows by 100 to 2616, of which 25 % is 654. The duty and the anti-dumping duty
    // keep the base of 2000.
    EXPECT_EQ(taxes(), QStringList({"A00|2000|74", "A30|2000|442", "B00|2616|654"}));

    // The procedure is changed in the header alone, after the items were saved, and cmdsave writes
    // the bare code 71 into both of them.
    editor.page("pghead").fill("fldreqproc", "71 - Stavljanje robe u postupak carinskog skladištenja");
    editor.press("cmdsave");
    for (const Record& item : storedItems(i))
        EXPECT_EQ(item[i.reqproc], "71");
}

TEST_F(ImportEditor, TabEntersTheDocumentsAndPackagesOnTheirFirstBlankRowAndCtrlTabLeavesThemForThePanel) {
    const Screen editor = newDeclaration().page("pgostalo");
    const Screen packages = editor.within("ctlpackagesgrid");
    // One filled row makes the first blank row of the packages the second one, index 1, while the
    // documents are still empty and are entered at index 0.
    packages.select(0).fillCell("Šifra", "CT");
    editor.within("ctlprevadmref").select(0);
    for (const auto& [grid, row] : {std::pair{"ctlproddoccert", 0}, {"ctlpackagesgrid", 1}}) {
        editor.key("Ctrl+Tab");
        const Screen entered = editor.within(grid);
        // The keyboard focus sits in a widget inside the grid, so the check asks whether the grid
        // contains it and not whether it is the grid.
        EXPECT_TRUE(entered.widget().isAncestorOf(QApplication::focusWidget())) << grid;
        EXPECT_EQ(entered.currentRow(), row) << grid;
    }
    editor.key("Ctrl+Tab");
    EXPECT_TRUE(editor.widget().isAncestorOf(QApplication::focusWidget())) << "not out into the navigator";
}

// From the last field of "Ostali podaci" the keys go on into the invoice among the documents and then into the
// packages, Enter as Tab does, and Enter leaves the last grid round to the page's first field, not onto its tabs.
TEST_F(ImportEditor, TheKeysGoFromTheLastFieldOfTheOtherDataIntoTheInvoiceAndThePackages) {
    // The two keys take the same way through both grids and part at the end: Tab arrives at
    // pgframe1, Return at the first field of the page.
    for (const auto& [key, after] : {std::pair{"Tab", "pgframe1"}, {"Return", "principalname"}}) {
        const Screen editor = newDeclaration().key("Alt+2").focus("ctlmovrefnum");
        // Joins the key as many times as asked into one sequence, so keys(2) with Tab sends "Tab,
        // Tab".
        const auto keys = [&](int times) { return editor.key(QStringList(times, key).join(", ")); };
        keys(2).type("N380");
        keys(1).type("NH-2026-0417");
        keys(2).type("CT");
        keys(1).type("12");
        keys(3);
        EXPECT_EQ(editor.focused(), after) << key;
        const Screen documents = editor.within("ctlproddoccert");
        EXPECT_EQ(documents.cell(0, "Vrsta") + " " + documents.cell(0, "Broj isprave/potvrde i odobrenja"),
                  "N380 NH-2026-0417")
            << key;
        const Screen packages = editor.within("ctlpackagesgrid");
        EXPECT_EQ(packages.cell(0, "Šifra") + " " + packages.cell(0, "Kol."), "CT 12") << key;
        // The declaration is never saved, so closing it asks about the changes. The answer has to
        // be there first, and the editor gone before the second key starts on a new one.
        script().answer("Promjene neće biti snimljene!", "U redu");
        editor.close();
    }
}

TEST_F(ImportEditor, AChangedPreferenceTaxesTheItemAgain) {
    const qint64 key = insertRow(db(), h, soundHead().set(h.cguid, "A1"));
    // Tomatoes from Serbia: 16 % under the full duty, nought under the preference.
    insertRow(db(), i,
              Record(soundItem(1))
                  .merge({{i.puq_id, key}, {i.pcguid, "A1"}})
                  .set(i.commodcode, "0702000000")
                  .set(i.ctyorigcode, "RS")
                  .set(i.goodsvalue, 1000)
                  .set(i.custvalue, 1000));
    auto editor = office.openComponent("viewer", "ais").press("cmdedit");
    editor.page("pgitem").within("items").page("pgview").select(0).press("cmditemedit");
    // Gives an empty string when the item has no A00 row. The expected "0" therefore means that
    // the duty was worked out as nought, not that its row is gone.
    const auto duty = [&] {
        const auto& t = aisgditemtaxcalcdata;
        for (const Record& row : rowsFromXml(storedItems(i).value(0)[i.taxcalcdata], t))
            if (row[t.taxtype] == "A00")
                return row[t.taxamount].toString();
        return QString();
    };
    // The first save has the duty worked out under the full rate. It is kept so that the check
    // after the change can tell an old duty left in place from a new one that differs from nought.
    editor.fill("ctlitemgoodsvalue", 2000).press("cmditemsave");
    const QString full = duty();
    editor.press("cmditemedit").fill("ctlitempref", "300").press("cmditemsave");
    EXPECT_NE(duty(), full) << "the duty of the full rate stayed";
    EXPECT_EQ(duty(), "0");
}

TEST_F(ImportEditor, TheGuaranteesOfferedAreThoseOfThePrincipal) {
    // One guarantee for each tax number and one without a holder. Each principal below must find
    // exactly its own, and an empty principal the one that names nobody.
    const std::pair<const char*, const char*> guarantees[] = {{"26HR000000000000A1", "HR12345678903"},
                                                              {"26HR000000000000B2", "HR11111111117"},
                                                              {"26HR000000000000C3", "HR98765432106"},
                                                              {"26HR000000000000D4", ""}};
    for (const auto& [reference, holder] : guarantees)
        insertRow(db(), gua, {{gua.refnum, reference}, {gua.owner.tin, holder}});
    insertRow(db(), h, soundHead().set(h.cguid, "A1"));
    auto editor = office.openComponent("viewer", "ais").press("cmdedit");
    // The consignee's and the declarant's are not offered, nor any other holder's once the principal has none.
    for (const auto& [principal, offered] : {std::pair{"HR98765432106", "26HR000000000000C3"},
                                             {"HR11111111117", "26HR000000000000B2"},
                                             {"", "26HR000000000000D4"}}) {
        // The list is opened again for every principal, after the tax number was filled in, and
        // closed with Escape so that nothing is chosen.
        auto pickList = editor.fill("principaltin", principal).focus("fldrefnum").key("F5");
        EXPECT_EQ(pickList.within("grid1").column("GRN"), QStringList({offered})) << principal;
        pickList.key("Escape");
    }
}

TEST_F(ImportEditor, ADeclarationIsHandedToTheSanitaryRequestAndTheReceiptMadeFromIt) {
    const qint64 key = insertRow(db(), h, soundHead().set(h.cguid, "A1"));
    for (int number : {1, 2})
        insertRow(db(), i, soundItem(number).merge({{i.puq_id, key}, {i.pcguid, "A1"}}));
    DataSession session;
    ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Data));
    ASSERT_TRUE(declaration.dataRead(h, {{h.uq_id, key}}));
    // One record of the whole declaration serves both hand-overs, so the request and the receipt
    // are filled from the same data.
    const Record document = declaration.toObject();

    // An assertion, because office.front() below is taken to be the editor that this call opened.
    ASSERT_TRUE(handOverTo(linkedDocumentEditor("SAN"), importDeclarationHandOver, document));
    const Screen request = office.front();
    // The roles change with the document: the exporter becomes the consignor of the request, and
    // further down the consignee becomes the customer of the receipt.
    EXPECT_EQ(request.text("consignorname"), "Shenzhen Gear Co.");
    EXPECT_EQ(request.page("pgitem").within("grid1").rows(), 2);

    ASSERT_TRUE(handOverTo(linkedDocumentEditor("RCP"), importDeclarationHandOver, document));
    const Screen receipt = office.front();
    EXPECT_EQ(receipt.text("customername"), "Strojopromet d.o.o.");
    // The receipt keeps the LRN of the declaration, which ties it to the document it was made
    // from.
    EXPECT_EQ(receipt.text("gdlocrefnum"), "26HRAIS0000000012");
}

} // namespace
} // namespace vestar
