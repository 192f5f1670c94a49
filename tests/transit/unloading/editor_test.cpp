/*
 * Drives the editor of unloading remarks as an operator would, by buttons, keys and filled fields,
 * and compares what it shows with the stored rows and with the message that reaches customs. The
 * fixture reports an arrival first and starts the remarks from the permission that comes back, so
 * a test begins with two items on the screen and nothing stored. Edits pass through two stages in
 * new remarks: saving an item takes it into the document and its totals, and saving the remarks
 * writes the document. The tests follow values through both stages, including what is given up
 * halfway.
 */
#include "support/sample_messages.h"
#include "support/test_printers.h"
#include "transit/declaration/tables.h"
#include "transit/follow_up/follow_ups.h"
#include "transit/unloading/item_view.h"
#include "transit/unloading/tables.h"

#include <QTableView>

namespace vestar {
namespace {

const QString mrn = "26RS02109110008412";
const UnloadedConsignment& found = gdunlhead.found;

/// The sandbox permits two items, of 2140,5 and 5200 kg.
Screen remarksAfterArrival(Office& office, const QString& movement) {
    // The list stays open behind the form: once the form is closed, the list sends the arrival,
    // fetches the replies and starts the remarks. The order matters, because cmdnew044 builds on
    // the permission that cmdreloadg2b brought in.
    const Screen arrivals = office.open("Obavijesti o dolasku");
    arrivals.press("cmdnew").fill("movrefnum", movement).press("cmdsave").close();
    return arrivals.press("cmdexpg2b_ie007").press("cmdreloadg2b").press("cmdnew044");
}

struct Unloading : FollowUps {
    // Needs some screen to start with, as the real editor exists after the constructor body has
    // run.
    Screen editor = office.front();

    Unloading() {
        // Set before the arrival goes out, so that the reply is waiting when the list reloads its
        // messages.
        customs.answersByItself = true;
        editor = remarksAfterArrival(office, mrn);
    }

    Screen items() const { return editor.page("pgitem").page("pgview").within("grid1"); }
    // Rows count from 0 in the order of the list, which is not the item number: after item 1 is
    // deleted, row 0 holds item 2.
    Screen editItem(int row) const {
        items().select(row);
        return editor.press("cmditemedit");
    }
    // Leaves the new item open and unsaved. The caller ends it with cmditemsave, which counts it
    // in the totals, or with cmditemrevert, which removes it again.
    void addItem(const QString& goods, int mass) const {
        items().key("Ctrl+N");
        editor.fill({{gdunlitem.found.goodsdesc, goods}, {gdunlitem.found.grossmass, mass}});
    }
    void deleteItem(int row) const {
        items().select(row);
        // The answer is prepared before the press, because the question comes up while the press
        // is still running.
        script().answer("obrisati stavku", "Da");
        editor.press("cmditemdelete");
    }
    // Joins the found totals as the operator reads them, number of items first: 2140.5 and 5200 kg
    // give "2 / 7.340,500".
    QString totals() const { return editor.text(found.totalnumitems) + " / " + editor.text(found.totalgrossmass); }
    // Closing discards the old window, so the member is replaced with the newly opened one; later
    // helper calls then work on values read back from the database.
    Screen reopen() {
        editor.close();
        return editor = office.open("Bilješke o istovaru").press("cmdedit");
    }
};

TEST_F(Unloading, StartsAsThePermissionSaysAndIsReleasedWithoutItems) {
    EXPECT_EQ(editor.caption(), "* NCTS - bilješke o istovaru");
    const std::pair<const char*, QString> shown[] = {{"movrefnum", mrn},
                                                     {"pghead/shpstatcode", "Ispravno (nema razlika)"},
                                                     {"unlrem", "Stanje pošiljke odgovara prijavljenom"},
                                                     {"prescustoffname", "Zagreb - Žitnjak"},
                                                     {"desttraderctyname", "Hrvatska"},
                                                     {"desttradertype", "Sl. unos"},
                                                     {"sealsid", "BA204417;BA204418"},
                                                     {"idtrmdep", "K42-M-718/T07-A-355"},
                                                     {"declidtrmdep", "K42-M-718/T07-A-355"}};
    for (const auto& [field, text] : shown)
        EXPECT_EQ(editor.text(field), text) << field;
    EXPECT_EQ(items().column("Prijavljeni bruto"), QStringList({"2.140,500", "5.200,000"}));
    editItem(0);
    // Found and declared lists start out equal, since nothing has been unloaded differently yet.
    for (const char* grid : {"ctlunlitemproddoccert", "ctlunlitemdeclproddoccert"})
        EXPECT_EQ(editor.within(grid).column("R.br."), QStringList({"1", "2"})) << grid;
    for (const char* grid : {"ctlunlitempackagesgrid", "ctlunlitemdeclpackagesgrid"})
        EXPECT_EQ(editor.within(grid).column("Kol."), QStringList{"120"}) << grid;

    // A weighed total is the operator's until an item changes.
    editor.fill(found.totalgrossmass, 7300);
    // Unsaved remarks cannot be sent; the save on the next line makes the button available.
    EXPECT_FALSE(editor.enabled("cmdexpg2b_ie044"));
    editor.key("Ctrl+S");
    EXPECT_EQ(editor.text("desttradertype"), "Sl. unos");
    // The field shows a description while the row keeps its code.
    EXPECT_EQ(stored(gdunlhead).last()[gdunlhead.desttrader.type], "SL");
    editor.press("cmdexpg2b_ie044");
    const XmlElement sent = customs.lastMessage().message;
    EXPECT_EQ(sent.text("BusinessHeader/TotalGrossMass"), "7300");
    EXPECT_EQ(sent.text("UnloadingRemark/Conform"), "1");
    // Remarks that conform list no goods, whatever the header total says.
    EXPECT_FALSE(sent.child("GoodsItem"));
    // The message row points back to its remarks by this identifier, which is how the list below
    // can show the messages of one document.
    EXPECT_EQ(stored(g2bmsg).last()[g2bmsg.corid], stored(gdunlhead).last()[gdunlhead.cguid]);

    editor.close(); // while it is open, the remarks are not to be deleted
    const Screen list = office.open("Bilješke o istovaru").key("Ctrl+R");
    EXPECT_EQ(list.within("gridg2bmsg").column("Vrsta"), QStringList({"CC007", "CC043", "CC044", "CC025"}));
    EXPECT_FALSE(script().noticed("nisu upisane"));
    script().answer("obrisati dokument", "Da");
    list.press("cmddelete");
    // Deleting the remarks takes their items along but leaves the four exchanged messages in
    // place.
    EXPECT_TRUE(stored(gdunlitem).isEmpty());
    EXPECT_EQ(stored(g2bmsg).size(), 4);
}

TEST_F(Unloading, DifferencesAreSentKeptAndPrinted) {
    editor.choose("pghead/shpstatcode", "Postoje razlike");
    // The remarks and the item each have their own status, and both must say that there are
    // differences for the item to be reported.
    editItem(0).choose("pgedit/shpstatcode", "Postoje razlike").fill(gdunlitem.found.grossmass, 2000);
    // Row 1 is the second document; unticking it is what later becomes NP44#2 in the message.
    editor.within("ctlunlitemproddoccert").select(1).fillCell("Predočen", false);
    // The page with the list is locked while an item is being edited, so another row cannot be
    // chosen in the meantime.
    EXPECT_FALSE(editor.enabled("pgview"));
    // With an item still open the save of the remarks is refused with this message, and the header
    // is not stored either.
    script().expectMessage("Snimite imenovanje !");
    editor.press("cmdsave");
    EXPECT_TRUE(stored(gdunlhead).isEmpty());

    editor.press("cmditemsave");
    addItem("Stolovi", 84);
    editor.focus("ctlunlitempackagesgrid").within("ctlunlitempackagesgrid").fillCell("Šifra", "PX").fillCell("Kol.", 2);
    editor.focus("ctlunlitemproddoccert").press("cmditemsave");
    // 2000 + 5200 + 84 = 7284. The declared total below stays at 7340.5, because it belongs to the
    // permission and not to what was found.
    EXPECT_EQ(totals(), "3 / 7.284,000");
    EXPECT_EQ(editor.text(gdunlhead.declared.totalgrossmass), "7.340,500");

    editor.press("cmdsave").press("cmdexpg2b_ie044");
    const XmlElement sent = customs.lastMessage().message;
    QStringList reported;
    for (const XmlElement& goods : sent.children("GoodsItem")) {
        reported += goods.text("ItemNumber") + ' ' + goods.text("GrossMass");
        for (const XmlElement& result : goods.children("ResultsOfControl"))
            reported.last() += ' ' + result.text();
    }
    // Item 1 goes out twice, first as declared (OR) and then as found (DI) with the missing
    // document. Item 2 agrees and is left out, and item 3 was never declared, so it has one entry
    // marked NE.
    EXPECT_EQ(reported, QStringList({"1 2140.5 OR", "1 2000 DI NP44#2", "3 84 NE"}));
    EXPECT_EQ(sent.text("UnloadingRemark/Conform"), "0");

    reopen();
    EXPECT_TRUE(editor.enabled("cmdexpg2b_ie044"));
    // One entry for each item in list order: the found package count, the rows of declared
    // packages and the rows of found documents. The added item has no declared packages, hence the
    // 0.
    const std::tuple<QString, int, int> lists[] = {{"120", 1, 2}, {"14", 1, 1}, {"2", 0, 0}};
    for (int row = 0; const auto& [packages, declaredPackages, documents] : lists) {
        editItem(row++);
        EXPECT_EQ(editor.within("ctlunlitempackagesgrid").column("Kol."), QStringList{packages});
        EXPECT_EQ(editor.within("ctlunlitemdeclpackagesgrid").rows(), declaredPackages);
        EXPECT_EQ(editor.within("ctlunlitemproddoccert").rows(), documents);
    }

    // Must exist before the print is started, since the job is collected from it.
    TestPrinters printers;
    office.window("istovaru - pregled").key("F2").press("Ispis");
    // Asserted rather than expected, because the next check reads the first job.
    ASSERT_EQ(printers.jobs.size(), 1);
    EXPECT_THAT(printers.jobs[0].text(), testing::AllOf(Holds(mrn), Holds("Stavka 3: Nova"), Holds("2.000,000"),
                                                        Holds("predočena)"), testing::Not(Holds("Piljena"))));
}

// The list shows all of an item that a grid can show, found beside declared, and can be read whole.
TEST_F(Unloading, TheListOfItemsShowsEachValueFoundBesideItsDeclaredOne) {
    // Fills two columns that the permission leaves to the operator here; the item status is not
    // touched, so the list must still show OK.
    editItem(0).fill({{gdunlitem.found.sensgoodscode, QString("11")}, {gdunlitem.found.sensgoodsquantity, 1234.5_d}});
    editor.press("cmditemsave");
    EXPECT_EQ(items().headers(),
              QStringList({"Br.", "Stanje stavke", "Opis stanja", "Šifra robe", "Prijavljena šifra", "Opis robe",
                           "Prijavljeni opis", "Bruto masa", "Prijavljeni bruto", "Neto masa", "Prijavljeni neto",
                           "Kontejneri", "Šifra osj. robe", "Prijavljena šifra osj.", "Količina osj. robe",
                           "Prijavljena količina osj."}));
    const Screen list = items().select(0);
    EXPECT_EQ(list.cell("Stanje stavke"), "OK");
    EXPECT_EQ(list.cell("Opis stanja"), "Ispravno (nema razlika)");
    EXPECT_EQ(list.cell("Šifra osj. robe"), "11");
    EXPECT_EQ(list.cell("Količina osj. robe"), "1.234,500");
    EXPECT_EQ(list.cell("Prijavljeni bruto"), "2.140,500");
    // Found values that nobody changed equal their declared neighbours, so these two pairs are
    // compared with each other instead of with fixed texts.
    EXPECT_EQ(list.cell("Prijavljena šifra"), list.cell("Šifra robe"));
    EXPECT_EQ(list.cell("Prijavljeni opis"), list.cell("Opis robe"));
    const auto& grid = list.control<QTableView>("grid1");
    // The position among the headers serves as the column of the model, so the headers and the
    // model must keep the same order.
    const int quantity = int(items().headers().indexOf("Količina osj. robe"));
    // The role returns a set of flags, so the right alignment is tested as one bit and a vertical
    // flag beside it does no harm.
    EXPECT_TRUE(grid.model()->index(0, quantity).data(Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
    // The names of the columns that cannot be read are compared with an empty list, so a failure
    // tells which ones they are and at what width.
    for (const QSize screen : {QSize(1366, 768), QSize(1280, 800)}) {
        office.mainWindow().widget().resize(screen);
        EXPECT_EQ(editor.page("pgitem").page("pgview").unreadable(), QStringList()) << screen.width();
    }
}

TEST_F(Unloading, RevertingAndDeletingItemsKeepsTheTotalsRight) {
    // The mass of 1 kg is given up, so the item returns to 5200 and the total to 7340.5.
    editItem(1).fill(gdunlitem.found.grossmass, 1).press("cmditemrevert");
    addItem("Stolovi", 84);
    // Reverting an item that was just added removes its row altogether.
    editor.press("cmditemrevert");
    EXPECT_EQ(items().column("Bruto masa"), QStringList({"2.140,500", "5.200,000"}));
    EXPECT_EQ(totals(), "2 / 7.340,500");
    editor.press("cmdsave");

    deleteItem(0);
    // Reloading an item must not bring back the one deleted before it, although that one is still
    // stored.
    editor.press("cmditemreload");
    EXPECT_EQ(items().column("Br."), QStringList{"2"});
    EXPECT_EQ(totals(), "1 / 5.200,000");
    // Esc asks because the deletion is unsaved. The answer cancels the closing, and the test goes
    // on in the same editor.
    script().answer("Promjene neće biti snimljene!", "Odustani");
    editor.key("Escape");

    addItem("Stolovi", 84);
    editor.press("cmditemsave").press("cmdsave");
    reopen();
    // The highest number left was 2, so the new item became 3 and the freed number 1 stays unused.
    // The total is 5200 + 84.
    EXPECT_EQ(items().column("Br."), QStringList({"2", "3"}));
    EXPECT_EQ(totals(), "2 / 5.284,000");
}

TEST_F(Unloading, UndeclaredItemsNeverTakeTheNumberOfADeclaredOne) {
    deleteItem(1);
    for (const char* goods : {"Stolovi", "Klupe"}) {
        addItem(goods, 84);
        editor.press("cmditemsave");
    }
    // Number 2 belonged to a declared item and is not given out again after its deletion; the
    // additions take 3 and 4.
    EXPECT_EQ(items().column("Br."), QStringList({"1", "3", "4"}));
    // Row 1 is now the added item 3. Once another item is saved, the remaining addition moves from
    // 4 to 3, while the declared item keeps 1 and the gap at 2 remains.
    deleteItem(1);
    editItem(0).fill(gdunlitem.found.grossmass, 2000).press("cmditemsave");
    EXPECT_EQ(items().column("Br."), QStringList({"1", "3"}));
}

TEST_F(Unloading, DocumentAddedByHandIsSentAsPresented) {
    editor.choose("pghead/shpstatcode", "Postoje razlike");
    editItem(0).choose("pgedit/shpstatcode", "Postoje razlike").focus("ctlunlitemproddoccert").key("Down");
    const Screen documents = editor.within("ctlunlitemproddoccert");
    // The item came with two documents, so row 2 is the new one. It gets a type but no tick, while
    // row 1 loses its tick and changes its type.
    documents.select(2).fillCell("Vrsta", "271").select(1).fillCell("Predočen", false).fillCell("Vrsta", "730");
    EXPECT_EQ(documents.column("R.br."), QStringList({"1", "2", "3"}));

    editor.press("cmditemsave").press("cmdsave").press("cmdexpg2b_ie044");
    // The last entry for goods is the one as found; the declared copy comes before it.
    const QString sent = outline(customs.lastMessage().message.children("GoodsItem").last());
    // Document 2 is reported as not presented and document 3 is not, so a document typed in by
    // hand counts as presented without being ticked.
    EXPECT_THAT(sent, testing::AllOf(Holds("DocumentType=271"), Holds("44#2"), testing::Not(Holds("44#3"))));
}

/// No screen shows a list of results of control: the test lays its grid beside the found documents, where the
/// editor's keys reach it as they reach any grid of the item's page.
Screen laidBesideTheFoundDocuments(const Screen& editor, const ControlResultsLayout& rows, const char* name) {
    QWidget& documents = editor.within("ctlunlitemproddoccert").widget();
    auto* grid = new ControlResultsGrid(rows);
    grid->setObjectName(name);
    documents.parentWidget()->layout()->addWidget(grid);
    grid->bindControls();
    return editor.within(name);
}

TEST_F(Unloading, FoundDocumentsAndResultsOfControlTakeOnlyCtrlNOfTheEditorsKeys) {
    // Leaves an unsaved change in the item, so that a key reaching the editor would show: by
    // saving, by reverting the mass or by closing.
    editItem(0).fill(gdunlitem.found.grossmass, 2000);
    // Both extra grids are laid in before the loop starts, so each list is tried with the other
    // two present.
    const std::pair<const char*, Screen> lists[] = {
        {"ctlunlitemproddoccert", editor.within("ctlunlitemproddoccert")},
        {"ctlunlitemresofctl", laidBesideTheFoundDocuments(editor, gdunlitemresofctl, "ctlunlitemresofctl")},
        {"ctlunlheadresofctl", laidBesideTheFoundDocuments(editor, gdunlheadresofctl, "ctlunlheadresofctl")}};
    for (const auto& [name, list] : lists) {
        editor.focus(name);
        for (const char* key : {"Ctrl+S", "Ctrl+R", "Esc"})
            list.key(key);
        ASSERT_TRUE(editor.isOpen()) << name;
        EXPECT_TRUE(stored(gdunlhead).isEmpty()) << name;
        EXPECT_EQ(editor.text(gdunlitem.found.grossmass), "2.000,000") << name;
        EXPECT_FALSE(editor.enabled("pgview")) << name;
        const int rows = list.rows();
        list.key("Ctrl+N");
        // Ctrl+N adds a row to the focused list; it does not begin a new item.
        EXPECT_EQ(list.rows(), rows + 1) << name;
    }
}

// The item is saved from its list and its fields; in the declared documents and in the packages Ctrl+S is the save of
// the remarks, which waits for the item's.
TEST_F(Unloading, CtrlSInTheDeclaredDocumentsAndThePackagesSavesTheRemarks) {
    editItem(0).fill(gdunlitem.found.grossmass, 2000);
    const char* grids[] = {"ctlunlitemdeclproddoccert", "ctlunlitempackagesgrid", "ctlunlitemdeclpackagesgrid"};
    for (const char* grid : grids) {
        // Expected anew in each round, because each refused save shows the message again.
        script().expectMessage("Snimite imenovanje !");
        editor.focus(grid).key("Ctrl+S");
        EXPECT_FALSE(editor.enabled("pgview")) << grid;
        EXPECT_TRUE(stored(gdunlhead).isEmpty()) << grid;
    }
    editor.focus(gdunlitem.found.grossmass).key("Ctrl+S");
    // From a field of the item the same key saves the item: 2000 + 5200 = 7200, with still no
    // stored header.
    EXPECT_EQ(totals(), "2 / 7.200,000");
    EXPECT_TRUE(stored(gdunlhead).isEmpty());

    // With the item no longer open, the key that was refused in this grid before now stores the
    // header and both items.
    editor.focus("ctlunlitemdeclpackagesgrid").key("Ctrl+S");
    ASSERT_EQ(stored(gdunlhead).size(), 1);
    EXPECT_EQ(stored(gdunlhead)[0][found.totalgrossmass], Decimal(7200));
    EXPECT_EQ(stored(gdunlitem).size(), 2);
    EXPECT_FALSE(editor.enabled("cmdsave"));
}

TEST_F(Unloading, CtrlSAmongTheItemsOfNewRemarksKeepsTheItemAndStoresNothing) {
    // No item is being edited, so the key has nothing to take over, and it does not fall through
    // to the save of the remarks.
    items().select(0).key("Ctrl+S");
    EXPECT_TRUE(stored(gdunlhead).isEmpty());
    EXPECT_TRUE(editor.enabled("cmdsave"));

    editItem(0).fill(gdunlitem.found.grossmass, 2000).focus(gdunlitem.found.grossmass).key("Ctrl+S");
    EXPECT_TRUE(editor.enabled("pgview"));
    // Pressed again on the item page, the key still does not store the remarks.
    editor.key("Ctrl+S");
    EXPECT_TRUE(stored(gdunlhead).isEmpty());

    // Alt+1 leaves the page of the items first; from there Ctrl+S is the save of the remarks.
    editor.key("Alt+1, Ctrl+S");
    ASSERT_EQ(stored(gdunlhead).size(), 1);
    EXPECT_EQ(stored(gdunlhead)[0][found.totalgrossmass], Decimal(7200));
}

TEST_F(Unloading, ItemSavedIntoAStoredDocumentCountsAlsoWhenTheRestIsGivenUp) {
    editor.press("cmdsave");
    deleteItem(0);
    addItem("Stolovi", 84);
    // The remarks are already stored, so saving the item writes it at once, while the deletion of
    // item 1 still waits for cmdsave. The revert therefore brings item 1 back and keeps item 3:
    // 2140.5 + 5200 + 84 = 7424.5.
    editor.press("cmditemsave").press("cmdrevert");
    EXPECT_EQ(items().column("Br."), QStringList({"1", "2", "3"}));
    EXPECT_EQ(totals(), "3 / 7.424,500");

    // The right click leaves a draft file, where the total must match the screen.
    rightClick(editor, "cmdexpg2b_ie044");
    const XmlDocument draft = XmlDocument::fromFile(drafts().filePath("c0044a_" + mrn + ".g2b"));
    EXPECT_EQ(draft.find("ns4:CC044A/BusinessHeader/TotalGrossMass").text(), "7424.5");
}

TEST_F(Unloading, StoredItemTakesTheStoredTotalsAlongAndNothingElse) {
    editor.press("cmdsave");
    // Reads the database anew at each call, so it shows what is stored and not what the editor
    // holds.
    const auto storedTotals = [] {
        const Record head = stored(gdunlhead).last();
        return std::pair(head[found.totalnumitems], head[found.totalgrossmass]);
    };
    // Changed but not saved, to show that the item's save below does not carry it along.
    editor.fill(gdunlhead.unlrem, "Vagano na ulazu");
    addItem("Stolovi", 84);
    editor.press("cmditemsave");
    EXPECT_EQ(storedTotals(), std::pair(Decimal(3), 7424.5_d));
    EXPECT_EQ(stored(gdunlhead).last()[gdunlhead.unlrem], "Stanje pošiljke odgovara prijavljenom");

    // Unlike an added item, a deletion reaches the stored totals with the save of the remarks,
    // which now stores the changed text too.
    deleteItem(2);
    editor.press("cmdsave");
    EXPECT_EQ(storedTotals(), std::pair(Decimal(2), 7340.5_d));
    EXPECT_EQ(stored(gdunlhead).last()[gdunlhead.unlrem], "Vagano na ulazu");
}

TEST(OwnMovement, IsPermittedWithTheGoodsOfItsDeclaration) {
    Office office{{.rows = Rows::Sample}};
    Customs customs{office};
    office.open("NCTS").press("cmdexpg2b_cc015");
    // Kept before the arrival is sent, because from then on the last message is another one.
    const XmlElement declared = customs.lastMessage().message;

    const Screen editor = remarksAfterArrival(office, customs.lastMessage().mrn);
    QStringList goods;
    for (const XmlElement& description : declared.children("GoodsItem/GoodsDescription"))
        goods += description.text();
    EXPECT_EQ(editor.page("pgitem").within("grid1").column("Opis robe"), goods);
    // The first item is current when the editor opens, so it is compared with the first goods of
    // the declaration.
    EXPECT_EQ(editor.press("cmditemedit").within("ctlunlitemdeclpackagesgrid").cell(0, "Šifra"),
              declared.text("GoodsItem/Packages/KindOfPackages"));
}

TEST_F(Unloading, EscInAnItemsDescriptionAsksBeforeTheChangesAreLost) {
    editor.press("cmdsave");
    // Typed at the end of the stored text, so the last check can tell that neither the old text
    // nor the addition was lost.
    editItem(0).focus(gdunlitem.found.goodsdesc).key("End").type(" i stolice");
    script().answer("Promjene neće biti snimljene!", "Odustani");
    editor.key("Esc");
    ASSERT_TRUE(editor.isOpen());
    EXPECT_THAT(editor.text(gdunlitem.found.goodsdesc).toStdString(), testing::EndsWith(" i stolice"));
}

} // namespace
} // namespace vestar
