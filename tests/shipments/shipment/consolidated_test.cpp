/*
 * Works the shipment screens through their buttons, keys and captions: consolidated receipts above
 * all, with dispatches and single shipments where they behave differently. The results are
 * compared in the open editor, in the list behind it and in the stored headers and consignments. A
 * consignment is saved into its shipment with cmditemsave and the shipment with cmdsave, and the
 * header's counts and sums have to follow its consignments through both. In the keyboard tests
 * each key starts from the focus that the last one left, so their steps cannot be reordered.
 * Printed forms are caught by TestPrinters and compared as text.
 */
#include "controls/metrics.h"
#include "data/database/db.h"
#include "master/code_lists/tables.h"
#include "master/partners/tables.h"
#include "outside/exemptions/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/sql/conditions.h"
#include "platform/sql/select.h"
#include "shipment_screens.h"
#include "shipments/shipment/tables.h"
#include "support/test_printers.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QTableView>

using testing::ElementsAre;

namespace vestar {
namespace {

using Consolidated = ShipmentScreens;

TEST_F(Consolidated, AReceiptOfTwoConsignmentsIsFilledCountedAndNumbered) {
    const Screen list = office.open("Zbirne pošiljke - prijem");
    const Screen editor = list.press("cmdnew");
    EXPECT_THAT(editor.pages(), ElementsAre("Osnovni podaci", "Ostali podaci", "Pošiljke"));
    // The driver belongs to the dispatch, whose test fills this field; a receipt must not show it.
    EXPECT_FALSE(editor.shows("vozac_id"));
    // The position goes in before the partner, because choosing the partner replaces its first
    // four characters with those of the partner's name: "0000/26-15" becomes "Alat/26-15" for
    // Alatnica Brezje.
    editor.fill("pghead/inosped_pozicija", "0000/26-15").fill("inosped_id", partner);
    EXPECT_EQ(editor.text("pghead/inosped_pozicija"), "Alat/26-15");

    addConsignment(editor, "K-1", "12", "1250,5", "100");
    // Choosing the importer brings these two along: the importer itself as id_koris, and a
    // forwarder as id_otpr.
    EXPECT_EQ(editor.text("id_koris"), importer);
    EXPECT_EQ(editor.text("id_otpr"), forwarder);
    // Head and consignment have fields of the same name, so the prefix says which is meant:
    // pgitem/sklbrutto is 1.250,50 for this consignment, while pghead/sklbrutto reaches 2.000,00
    // for the shipment.
    EXPECT_EQ(editor.text("pgitem/sklbrkol"), "12");
    EXPECT_EQ(editor.text("pgitem/sklbrutto"), "1.250,50");
    EXPECT_FALSE(editor.shows("adr"));
    editor.press("cmditemsave");
    EXPECT_EQ(editor.text("pristiglo_posiljki"), "1");

    addConsignment(editor, "K-2", "8", "749,5", "40");
    // K-2 has not been saved on its own. The shipment's save has to take it in and add it up:
    // 1250,5 + 749,5 = 2000 gross and 12 + 8 = 20 packages.
    editor.press("cmdsave");
    EXPECT_EQ(editor.text("pristiglo_posiljki"), "2");
    EXPECT_EQ(editor.text("pristiglo_brutto"), "2.000,00");
    EXPECT_EQ(editor.text("pristiglo_koleta"), "20");
    EXPECT_EQ(editor.text("pghead/sklbrutto"), "2.000,00");
    EXPECT_EQ(editor.text("zbirpos_id"), "0000001");

    const QList<Record> stored = headers();
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored[0][zbpos_z.zbirpos_id], "0000001");
    EXPECT_THAT(stored[0][zbpos_z.inosped_tx], Holds("Alatnica Brezje d.o.o."));
    EXPECT_EQ(stored[0][zbpos_z.pristiglo_brutto], Decimal(2000));
    EXPECT_EQ(stored[0][zbpos_z.sklbrkol], Decimal(20));
    const QList<Record> rows = consignments();
    ASSERT_EQ(rows.size(), 2);
    // The second row is the consignment that came in with the shipment's save, so it has to carry
    // the same keys and partner texts as one saved by itself.
    EXPECT_EQ(rows[1][pojpos_z.id_pojpos], "K-2");
    EXPECT_EQ(rows[1][pojpos_z.id_koris], importer);
    EXPECT_EQ(rows[1][pojpos_z.id_otpr], forwarder);
    EXPECT_THAT(rows[1][pojpos_z.tx_uvoz], Holds("Agrovita d.o.o."));
    EXPECT_THAT(rows[1][pojpos_z.tx_koris], Holds("Agrovita d.o.o."));
    EXPECT_THAT(rows[1][pojpos_z.tx_otpr], Holds("Jantar špedicija d.o.o."));
    EXPECT_EQ(rows[1][pojpos_z.sklbrutto], 749.5_d);

    // The list was opened before the shipment existed and has to show it without being reopened.
    EXPECT_EQ(list.cell("Ozn.dok"), "0000001");
}

TEST_F(Consolidated, ANewShipmentOffersItsFirstConsignmentWhichCountsOnlyOnceEntered) {
    for (const char* kind : {"Zbirne pošiljke - prijem", "Zbirne pošiljke - otprema"}) {
        const Screen list = office.open(kind);
        Screen editor = list.press("cmdnew").fill("inosped_id", partner);
        // A new shipment already lists one blank consignment. The save has to drop it from the
        // overview and leave it out of both the count and the database.
        EXPECT_EQ(editor.page("Pošiljke").within("pgview").rows(), 1) << kind;
        editor.press("cmdsave");
        EXPECT_EQ(editor.text("pristiglo_posiljki"), "0") << kind;
        EXPECT_EQ(editor.page("Pošiljke").within("pgview").rows(), 0) << kind;
        EXPECT_TRUE(consignments().isEmpty()) << kind;
        EXPECT_EQ(headers().last()[zbpos_z.pristiglo_posiljki], Decimal(0)) << kind;
        editor.close();

        // The offered one, once typed into, is saved with the header and counted.
        editor = list.press("cmdnew").fill("inosped_id", partner);
        // No cmditemnew here: the blank consignment that came with the shipment is itself opened
        // and filled.
        editor.page("Pošiljke").within("pgview").select(0).press("cmditemedit");
        editor.fill("id_pojpos", "K-1").fill("brkoleta", "12").fill("brutto", "1250,5");
        editor.press("cmdsave");
        EXPECT_EQ(editor.text("pristiglo_posiljki"), "1") << kind;
        ASSERT_EQ(consignments().size(), 1) << kind;
        EXPECT_EQ(consignments()[0][pojpos_z.brutto], 1250.5_d) << kind;
        EXPECT_EQ(headers().last()[zbpos_z.pristiglo_brutto], 1250.5_d) << kind;
        editor.close();
        list.close();
        // Cleared so that the expected count of 1 also holds for the next kind. The headers stay,
        // which is why they are read with last().
        deleteRows(db(), pojpos_z, Sql("1 = 1"));
    }
}

TEST_F(Consolidated, EachConsignmentShowsItsOwnRowsAndOneIsDeletedWithTheHeaderSave) {
    const Screen list = office.open("Zbirne pošiljke - prijem");
    storedReceipt(list).close();
    const Screen editor = list.press("cmdedit").page("Pošiljke");
    editor.within("pgview").select(0).press("cmditemedit");
    EXPECT_EQ(editor.text("id_pojpos"), "K-1");
    EXPECT_THAT(editor.within("ctlfakvripos").column("Valuta"), ElementsAre("EUR", "", "", "", "", "", "", "", "", ""));
    editor.press("cmditemnext");
    EXPECT_EQ(editor.text("id_pojpos"), "K-2");
    // 40,00 is the charge of K-2. If stepping on had left the grid as it was, K-1's 100,00 would
    // still stand here.
    EXPECT_EQ(editor.page("Obračun troškova").within("ctlobracun").column("Usluga").first(), "40,00");
    for (const Record& consignment : consignments()) {
        // The grids show blank rows for further entries, but only the filled one may reach the
        // XML.
        EXPECT_EQ(rowsFromXml(consignment[pojpos_z.fakvripos], pojpos_zfakvripos).size(), 1);
        EXPECT_EQ(rowsFromXml(consignment[pojpos_z.obracun], pojpos_zobracun).size(), 1);
    }

    editor.page("Podaci o robi").fill("brutto", "800");
    script().expectMessage("Snimite imenovanje !");
    editor.press("cmdsave");
    // Index 1 is K-2, the consignment open at that moment. The refused save has to leave its 749,5
    // untouched.
    EXPECT_EQ(consignments()[1][pojpos_z.brutto], 749.5_d);
    // The unsaved change has to be taken back before the overview can be used to delete the other
    // consignment.
    editor.press("cmditemrevert");

    script().answer("obrisati stavku", "Da");
    editor.page("Pregled").within("pgview").select(0).press("cmditemdelete");
    // The form counts again at once, 2.000,00 less 1.250,50 giving 749,50, while both rows stay in
    // the database until cmdsave.
    EXPECT_EQ(editor.text("pristiglo_posiljki"), "1");
    EXPECT_EQ(editor.text("pristiglo_brutto"), "749,50");
    EXPECT_EQ(consignments().size(), 2);
    editor.press("cmdsave");
    ASSERT_EQ(consignments().size(), 1);
    EXPECT_EQ(consignments()[0][pojpos_z.id_pojpos], "K-2");
    EXPECT_EQ(headers()[0][zbpos_z.pristiglo_posiljki], Decimal(1));
    EXPECT_EQ(headers()[0][zbpos_z.sklbrutto], 749.5_d);
}

TEST_F(Consolidated, AServiceOrCurrencyOutsideItsListHoldsTheConsignmentBack) {
    const Screen editor = office.open("Zbirne pošiljke - prijem").press("cmdnew").fill("inosped_id", partner);
    // Page, grid, column and a code that its list does not contain.
    const std::tuple<const char*, const char*, const char*, const char*> cells[] = {
        {"Obračun troškova", "ctlobracun", "Šifra", "XX"}, {"Podaci o robi", "ctlfakvripos", "Valuta", "XYZ"}};
    for (const auto& [page, grid, column, unknown] : cells) {
        SCOPED_TRACE(grid);
        editor.page("Pošiljke").press("pgview/cmditemnew").fill("id_pojpos", "K-1");
        editor.page(page).within(grid).fillCell(column, unknown);
        editor.press("cmditemsave");
        // A successful save greys the button, so an enabled one after the press shows that the
        // consignment is still waiting.
        EXPECT_TRUE(editor.enabled("cmditemsave")) << "refused";
        // Emptying the code is enough to get through, as the row then has no content. The
        // consignment has to be saved here before the next pass can begin a new one.
        editor.within(grid).fillCell(column, "");
        editor.press("cmditemsave");
        EXPECT_FALSE(editor.enabled("cmditemsave")) << "an empty one is no row";
    }
}

TEST_F(Consolidated, EnterKeepsToTheConsignmentsFieldsPastItsPageTabsAndRoundFromItsLast) {
    const Screen editor = office.open("Zbirne pošiljke - prijem").press("cmdnew");
    editor.page("Pošiljke").press("pgview/cmditemnew");
    // The page tabs lie between these two fields, and Enter must not stop on them.
    EXPECT_EQ(editor.focus("id_pojpos").key("Return").focused(), "opirobe");
    // id_schobr is the last stop. From there Enter returns to the consignment's first field and
    // does not wander off into the shipment's.
    EXPECT_EQ(editor.page("Obračun troškova").focus("id_schobr").key("Return").focused(), "id_posilj");
}

TEST_F(Consolidated, TheImporterIsThreeEnterPastTheUserOfTheGoodsAndTheOfficeTwoPastTheForwarder) {
    const Screen editor = office.open("Zbirne pošiljke - prijem").key("Ctrl+N").fill("inosped_id", partner);
    // Alt+3 turns to the page of the consignments, and Ctrl+N there begins one with the cursor in
    // its first field.
    EXPECT_EQ(editor.key("Alt+3, Ctrl+N").focused(), "id_posilj");
    editor.type("Alpen").key("F5");
    // F5 has put the list in front of the editor, so Return is sent to the front window. It takes
    // the row the list stands on and gives the focus back to the field.
    office.front().key("Return");
    EXPECT_EQ(editor.key("Return").focused(), "id_koris");
    EXPECT_EQ(editor.key("Return, Return, Return").focused(), "id_uvoz");
    editor.type("Agrovita").key("F5");
    office.front().key("Return");
    // Both were filled by the choice of the importer, so the operator can walk on from id_uvoz
    // without typing them.
    EXPECT_EQ(editor.text("id_koris"), importer);
    EXPECT_EQ(editor.text("id_otpr"), forwarder);
    EXPECT_EQ(editor.key("Return, Return").focused(), "id_ci_carin");
    EXPECT_EQ(editor.type("HR070068").key("Return").focused(), "id_pojpos");
}

TEST_F(Consolidated, TheWalkGoesOnByItsKeysAndASaveLeavesNoCellOpenWhereEscWouldLeaveTheShipment) {
    const Screen editor = office.open("Zbirne pošiljke - prijem").key("Ctrl+N");
    // The position that the partner begins is selected as Enter reaches it, as every field's text is.
    editor.focus("inosped_id").type("Alpen").key("F5");
    office.front().key("Return");
    EXPECT_EQ(editor.key("Return").focused(), "inosped_pozicija");
    // End drops the selection first. Typed straight away, "/4472" would replace "Alpe" and not
    // extend it.
    EXPECT_EQ(editor.key("End").type("/4472").text("inosped_pozicija"), "Alpe/4472");
    EXPECT_EQ(editor.key("Return").focused(), "grsped_id");

    // The sender as the partner: F5 opens the list on what was typed.
    editor.key("Alt+3, Ctrl+N").type("Alpen").key("F5");
    office.front().key("Return");
    EXPECT_EQ(editor.text("id_posilj"), "Alpenwerk_Maschinen_GmbH");
    editor.fill("id_pojpos", "AW-4472-1").fill("id_uvoz", importer);
    const Screen values = editor.within("ctlfakvripos").fillCell("Valuta", "EUR").fillCell("Iznos", "14250");
    const QTableView& valueGrid = static_cast<const QTableView&>(values.widget());
    // Measured in the grid's own font, so the check holds whatever font is in use: the currency
    // code and the padding around it have to fit.
    EXPECT_GE(valueGrid.columnWidth(0), valueGrid.fontMetrics().horizontalAdvance("EUR") + fieldPadding);
    // Esc in a consignment's grid leaves nothing, though the consignment and the shipment are to be saved.
    editor.focus("ctlfakvripos").key("Esc");
    EXPECT_TRUE(editor.isOpen());
    // Ctrl+Tab leads into the charges, where service 13 gets 120. Four Returns pass the remaining
    // cells and reach the first cell of the next row, which takes service 6 with 85.
    editor.focus("volumen").key("Ctrl+Tab").type("13").key("Return").type("120").key("Return, Return, Return, Return");
    editor.type("6").key("Return").type("85").key("Return");
    EXPECT_EQ(editor.focused(), "tip_stranke");

    // The focus goes from the open cell to the grid itself, which shows that the save has closed
    // the cell. What was typed must not be lost by this; both charges are counted at the end.
    EXPECT_EQ(editor.key("Ctrl+S").focused(), "ctlobracun");
    EXPECT_FALSE(editor.enabled("cmditemsave"));
    editor.key("Esc");
    EXPECT_TRUE(editor.isOpen());
    // With nothing of the consignment left to save, the key saves nothing there: the shipment is saved from its own.
    EXPECT_EQ(editor.key("Ctrl+S").focused(), "ctlobracun");
    EXPECT_TRUE(editor.enabled("cmdsave"));
    EXPECT_EQ(editor.key("Ctrl+Tab").focused(), "id_schobr");
    // On the first page Ctrl+S applies to the shipment. Once it is stored, Esc can close the
    // editor without a question.
    editor.key("Alt+1, Ctrl+S, Esc");
    EXPECT_FALSE(editor.isOpen());
    ASSERT_EQ(consignments().size(), 1);
    EXPECT_EQ(rowsFromXml(consignments()[0][pojpos_z.obracun], pojpos_zobracun).size(), 2);
    EXPECT_EQ(headers()[0][zbpos_z.inosped_pozicija], "Alpe/4472");
}

TEST_F(Consolidated, CtrlTabFromEveryFieldOfAConsignmentTurnsToItsCharges) {
    // The page of the charges has a different caption in each kind, so the caption is kept beside
    // the kind.
    const std::pair<const char*, const char*> kinds[] = {{"Zbirne pošiljke - prijem", "Obračun troškova"},
                                                         {"Pojedinačne pošiljke - otprema", "Obračun"}};
    for (const auto& [kind, charges] : kinds) {
        const Screen editor = office.open(kind).key("Ctrl+N").fill("inosped_id", partner).key("Alt+3");
        for (const char* field : {"id_posilj", "id_koris", "id_inootpr", "pgitem/inosped_pozicija", "id_uvoz",
                                  "id_otpr", "id_ci_carin", "id_pojpos", "opirobe", "volumen"}) {
            SCOPED_TRACE(std::string(kind) + " " + field);
            // The page is turned back each time, because the Ctrl+Tab of the previous field has
            // left the charges open.
            editor.page("Podaci o robi").focus(field).key("Ctrl+Tab");
            EXPECT_EQ(editor.within("consignment").currentPage(), charges);
            const QWidget& grid = editor.within("ctlobracun").widget();
            // The focus may be on the grid or on a cell's field inside it. isAncestorOf is false
            // for the widget itself, so both cases are tested.
            EXPECT_TRUE(grid.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &grid);
        }
    }
}

TEST_F(Consolidated, CtrlSOnAnUntouchedNewShipmentStoresNothingWhileSnimiIsGrey) {
    for (const char* kind :
         {"Zbirne pošiljke - otprema", "Zbirne pošiljke - prijem", "Pojedinačne pošiljke - otprema"}) {
        SCOPED_TRACE(kind);
        const Screen list = office.open(kind);
        // Shipments of the kinds already tried remain stored, so the number is compared with this
        // one and not with 0. The list below shows its own kind only and does begin at 0.
        const auto stored = headers().size();
        const Screen editor = list.key("Ctrl+N");
        ASSERT_FALSE(editor.enabled("cmdsave"));
        // The key must not get round the greyed button: no header is written and no number is
        // given out.
        editor.key("Ctrl+S");
        EXPECT_EQ(headers().size(), stored);
        EXPECT_EQ(editor.text("zbirpos_id"), "");
        EXPECT_EQ(list.rows(), 0);

        // Once something is typed the key saves, and the shipment takes the first number of its kind.
        editor.fill("issuerrep", "Ana Horvat");
        ASSERT_TRUE(editor.enabled("cmdsave"));
        editor.key("Ctrl+S");
        // Each kind is numbered by itself, so all three shipments of this test become 0000001. It
        // also shows that the Ctrl+S without effect used up no number.
        EXPECT_EQ(editor.text("zbirpos_id"), "0000001");
        editor.close();
        EXPECT_EQ(list.rows(), 1);
        list.close();
    }
}

TEST_F(Consolidated, AConsignmentAddedAndLeftUntouchedIsNeitherSavedNorCounted) {
    const Screen editor = office.open("Zbirne pošiljke - prijem").key("Ctrl+N").fill("inosped_id", partner);
    addConsignment(editor, "K-1", "12", "1250,5", "100");
    // Ctrl+N is pressed with the focus in the overview, so it adds a consignment to this shipment
    // and does not begin another shipment.
    editor.press("cmditemsave").page("Pošiljke").within("pgview").select(0).key("Ctrl+N");
    EXPECT_FALSE(editor.enabled("cmditemsave"));
    // Pressed among the consignments, the key has nothing to save, and the blank one must not
    // raise the count.
    editor.key("Ctrl+S");
    EXPECT_EQ(editor.text("pristiglo_posiljki"), "1");

    // On the first page the same key saves the shipment, which has to leave the blank consignment
    // out: one row and the gross of K-1 alone.
    editor.key("Alt+1, Ctrl+S");
    EXPECT_EQ(editor.text("zbirpos_id"), "0000001");
    EXPECT_EQ(editor.text("pristiglo_posiljki"), "1");
    EXPECT_EQ(editor.text("pristiglo_brutto"), "1.250,50");
    ASSERT_EQ(consignments().size(), 1);
    EXPECT_EQ(headers()[0][zbpos_z.pristiglo_posiljki], Decimal(1));
}

TEST_F(Consolidated, CtrlTabTakesTheKeyboardToTheChargesOfEachConsignment) {
    const Screen editor = office.open("Zbirne pošiljke - prijem").key("Ctrl+N").fill("inosped_id", partner);
    // The second begins after Ctrl+Tab out of the first one's charges, which leaves the focus in their scheme.
    const std::pair<const char*, const char*> consignmentsAdded[] = {{"K-1", "Alt+3, Ctrl+N"},
                                                                     {"K-2", "Ctrl+Tab, Ctrl+N"}};
    for (const auto& [id, keys] : consignmentsAdded) {
        SCOPED_TRACE(id);
        // The keys differ on purpose: the first consignment is begun from the shipment's page, the
        // second from inside the form of the one before.
        editor.key(keys).fill("id_pojpos", id).fill("id_uvoz", importer).focus("volumen").key("Ctrl+Tab");
        const QWidget& charges = editor.within("ctlobracun").widget();
        EXPECT_TRUE(charges.isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &charges);
        // These keys go to whatever has the focus, as no cell is named. If Ctrl+Tab turned the
        // page without moving the keyboard, 13 and 120 would land in some other field.
        editor.type("13").key("Return").type("120").key("Return, Ctrl+S");
    }
    editor.key("Alt+1, Ctrl+S");

    const QList<Record> stored = consignments();
    ASSERT_EQ(stored.size(), 2);
    for (const Record& consignment : stored) {
        SCOPED_TRACE(consignment[pojpos_z.id_pojpos].toStdString());
        // Both fields must be empty: they are where the keyboard could have been left, in the
        // charges' scheme or at the start of the consignment, and would then hold the typed code.
        EXPECT_EQ(consignment[pojpos_z.id_schobr], "");
        EXPECT_EQ(consignment[pojpos_z.id_posilj], "");
        const QList<Record> lines = rowsFromXml(consignment[pojpos_z.obracun], pojpos_zobracun);
        ASSERT_EQ(lines.size(), 1);
        EXPECT_EQ(lines[0][pojpos_zobracun.sifra], "13");
        EXPECT_EQ(lines[0][pojpos_zobracun.iznbp], Decimal(120));
    }
}

TEST_F(Consolidated, ANewConsignmentBeginsOnItsGoodsWhereverTheLastOneWasLeft) {
    const Screen editor = office.open("Zbirne pošiljke - prijem").press("cmdnew").fill("inosped_id", partner);
    addConsignment(editor, "K-1", "12", "1250,5", "100");
    // The overview has a button of the same name; the prefix picks the one on the consignment's
    // form, so the new consignment begins from wherever the form was left.
    editor.press("cmditemsave").press("pgedit/cmditemnew");
    EXPECT_EQ(editor.within("pgedit").currentPage(), "Podaci o robi");
    EXPECT_EQ(editor.focus("id_pojpos").key("Return").focused(), "opirobe");
}

TEST_F(Consolidated, ASavedConsignmentLeavesTheShipmentToBeSaved) {
    const Screen editor = office.open("Zbirne pošiljke - prijem").press("cmdnew").fill("inosped_id", partner);
    addConsignment(editor, "K-1", "12", "1250,5", "100");
    editor.press("cmditemsave");
    EXPECT_TRUE(editor.enabled("cmdsave"));
    script().answer("Promjene neće biti snimljene!", "Odustani");
    // The question appears because the consignment is saved only into the open shipment.
    // "Odustani" keeps the editor open, and the database has no header yet.
    editor.focus("id_pojpos").key("Esc");
    EXPECT_TRUE(editor.isOpen());
    EXPECT_TRUE(headers().isEmpty());
}

TEST_F(Consolidated, ADispatchHasItsDriverItsAdrAndItsOwnNumbersAndPrints) {
    const Screen receipts = office.open("Zbirne pošiljke - prijem");
    // With a receipt stored first, 0000001 is already taken among the receipts, and the dispatch
    // must still be given 0000001 from its own numbers.
    storedReceipt(receipts).close();
    receipts.close();
    const Screen list = office.open("Zbirne pošiljke - otprema");
    const Screen editor = list.press("cmdnew").fill("inosped_id", partner).fill("vozac_id", "Ivo Ivić");
    EXPECT_THAT(editor.caption(), Holds("Zbirne pošiljke - otprema"));
    EXPECT_TRUE(editor.shows("Odjavljeno"));
    EXPECT_TRUE(editor.shows("Otpremljeno"));
    addConsignment(editor, "O-1", "3", "90", "15");
    // adr is a check box, so it takes true and not a text. The other two fields are printed
    // together as "FCA Poreč".
    editor.page("Podaci o robi").fill({{"adr", true}, {"id_parit", "FCA"}, {"opiparit", "Poreč"}});
    editor.press("cmdsave").close();

    // The receipt's header was stored before this one, so the dispatch is the last.
    const Record dispatch = headers().last();
    EXPECT_EQ(dispatch[zbpos_z.zbirpos_id], "0000001");
    EXPECT_EQ(dispatch[zbpos_z.oper_id], "IZLAZ");
    EXPECT_EQ(dispatch[zbpos_z.vozac_id], "Ivo Ivić");
    EXPECT_EQ(consignments().last()[pojpos_z.adr], true);
    EXPECT_THAT(list.column("Ozn.dok"), ElementsAre("0000001"));
    EXPECT_EQ(office.open("Zbirne pošiljke - prijem").rows(), 1);

    TestPrinters printers;
    const Screen chooser = list.key("F2");
    EXPECT_THAT(chooser.column("Naziv dokumenta"), ElementsAre("Otpremnica", "Popis za utovar", "Bordero"));
    chooser.press("Ispis");
    // Stops the test before the jobs are addressed by index. They come in the order of the
    // chooser's list.
    ASSERT_EQ(printers.jobs.size(), 3);
    EXPECT_THAT(printers.jobs[0].text(),
                testing::AllOf(Holds("OTPREMNICA O-1"), Holds("Ivo Ivić"), Holds("FCA Poreč")));
    EXPECT_THAT(printers.jobs[1].text(), testing::AllOf(Holds("POPIS ZA UTOVAR"), Holds("O-1"), Holds("DA")));
    EXPECT_THAT(printers.jobs[2].text(), testing::AllOf(Holds("BORDERO"), Holds("Ukupno 3 90,00"), Holds("FCA Poreč")));
}

TEST_F(Consolidated, ForwardersAreToldFromTheListAndTheRowShowsIt) {
    const Screen list = office.open("Zbirne pošiljke - prijem");
    storedReceipt(list).close();
    list.press("cmdsetstatus").choose("cbostatcode", "Otpremnik obaviješten").press("Snimi");
    EXPECT_EQ(headers()[0][zbpos_z.logstatcode], "020");
    // The status set on the shipment has to go down to each of its consignments as well.
    for (const Record& consignment : consignments())
        EXPECT_EQ(consignment[pojpos_z.logstatcode], "020");
    EXPECT_EQ(list.cell("Ozn.dok"), "0000001");
    // Colour and font are asked of the model for the current row, light yellow and bold, so no
    // painted picture has to be compared.
    const QModelIndex row = list.widget().findChild<QTableView*>("grid1")->currentIndex();
    EXPECT_EQ(row.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 128));
    EXPECT_TRUE(row.data(Qt::FontRole).value<QFont>().bold());
}

TEST_F(Consolidated, TheStatusIsSavedByCtrlSOrByEnterFromTheChoice) {
    const Screen list = office.open("Zbirne pošiljke - prijem");
    storedReceipt(list).close();
    // The two passes choose different statuses, so the second cannot succeed on the code that the
    // first one stored.
    const std::tuple<const char*, const char*, const char*> saves[] = {{"Otpremnik obaviješten", "020", "Ctrl+S"},
                                                                       {"Pošiljka na terminalu", "010", "Return"}};
    for (const auto& [status, code, key] : saves) {
        SCOPED_TRACE(key);
        const Screen dialog = list.press("cmdsetstatus").choose("cbostatcode", status);
        // The focus has to stay in the choice, since Return is pressed from there with no step to
        // a button.
        EXPECT_EQ(dialog.focused(), "cbostatcode");
        dialog.key(key);
        EXPECT_FALSE(dialog.isOpen());
        EXPECT_EQ(headers()[0][zbpos_z.logstatcode], code);
    }
}

TEST_F(Consolidated, AReceiptPrintsItsNoticeItsUnloadingListAndItsCostsPerConsignment) {
    // Unloading is half exempt from VAT.
    insertRow(
        db(), osldav,
        {{osldav.sifra, "OSL50"},
         {osldav.osl_dav, rowsToXml(osldavrows.columnSpecs(), {{{osldavrows.f1, "PDV"}, {osldavrows.f2, 50_d}}})}});
    // The exemption is reached through the service that names it. Service 6 at 200,00 would bear
    // 50,00 of VAT at 25 %; half of it exempt leaves 25,00.
    updateRows(db(), usluge, {{usluge.id_porosl, "OSL50"}}, equals(usluge.sifra, "6"));
    const Screen list = office.open("Zbirne pošiljke - prijem");
    const Screen editor = storedReceipt(list).page("Pošiljke").press("cmditemfirst").press("cmditemedit");
    const Screen charges = editor.page("Obračun troškova").within("ctlobracun");
    // Row 0 already holds service 13 with 100,00, so the further charges begin at row 1.
    charges.select(1).fillCell("Šifra", "19-1").fillCell("Usluga", "80");
    charges.select(2).fillCell("Šifra", "19-2").fillCell("Usluga", "60");
    charges.select(3).fillCell("Šifra", "6").fillCell("Usluga", "200");
    // The consignment's save stores all that changed.
    editor.press("cmditemsave").close();

    TestPrinters printers;
    const Screen chooser = list.key("F2");
    EXPECT_THAT(chooser.column("Naziv dokumenta"),
                ElementsAre("Obavijest o prispijeću pošiljke", "Popis za istovar", "Obračun troškova prijevoza"));
    chooser.press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 3);
    EXPECT_THAT(printers.jobs[0].text(), testing::AllOf(Holds("OBAVIJEST O PRISPIJEĆU POŠILJKE K-1"),
                                                        Holds("Jantar špedicija d.o.o."), Holds("1.000,00 EUR")));
    EXPECT_THAT(printers.jobs[1].text(),
                testing::AllOf(Holds("POPIS ZA ISTOVAR"), Holds("K-2"), Holds("Ukupno 20 2.000,00 20 2.000,00")));
    // K-1: 13 at 100,00 + 25,00; 19-1 at 80,00 + 20,00; 19-2 at 60,00 + 15,00; 6 at 200,00 + 25,00 (half exempt).
    // K-2: 13 at 40,00 + 10,00.
    const QString costs = printers.jobs[2].text();
    // After service 6 and service 13 come 19-1 and 19-2, and then two totals that differ in which
    // of these they include: 200 + 100 + 80 = 380 and 200 + 100 + 60 = 360.
    EXPECT_THAT(costs, Holds("1 K-1 200,00 100,00 80,00 60,00 380,00 360,00"));
    // The VAT is added up in the same way: 25 + 25 + 20 = 70 and 25 + 25 + 15 = 65.
    EXPECT_THAT(costs, Holds("25,00 25,00 20,00 15,00 70,00 65,00"));
    EXPECT_THAT(costs, Holds("2 K-2 40,00 40,00 40,00"));
    // K-2 adds 40,00 to service 13 and to both totals: 100 + 40 = 140, 380 + 40 = 420 and 360 + 40
    // = 400. Its VAT of 10,00 does the same below, giving 35, 80 and 75.
    EXPECT_THAT(costs, Holds("Ukupno 200,00 140,00 80,00 60,00 420,00 400,00"));
    EXPECT_THAT(costs, Holds("25,00 35,00 20,00 15,00 80,00 75,00"));
}

TEST_F(Consolidated, AShipmentDeletedMeanwhileIsNeitherPrintedNorGivenAStatus) {
    const Screen list = office.open("Zbirne pošiljke - prijem");
    storedReceipt(list).close();
    TestPrinters printers;
    // The chooser and the status dialog are both opened while the shipment still exists. It is
    // then deleted directly in the database, so neither window knows of it.
    const Screen chooser = list.key("F2");
    const Screen dialog = list.press("cmdsetstatus").choose("cbostatcode", "Pošiljka na terminalu");
    deleteRows(db(), zbpos_z, Sql("1 = 1"));

    // The expectations come before the press. Each of the three forms fails by itself with its own
    // message, so one failure must not keep the others from being tried.
    expectLoggedError("Dokument za ispis nije pronađen.");
    for (const char* form : {"ZBIROBAVPRIS", "ZBIRPOPISZAISTOVAR", "ZBIRPTVDOK"})
        script().expectMessage(QString("(%1) nije moguće ispisati.\nDokument za ispis nije pronađen.").arg(form));
    chooser.press("Ispis");
    EXPECT_TRUE(printers.jobs.isEmpty());

    script().expectMessage("Status nije snimljen.\nDokument nije pronađen.");
    dialog.press("Snimi");
    // After the failed save the list has to be read again and no longer show the deleted shipment.
    EXPECT_EQ(list.rows(), 0);
}

} // namespace
} // namespace vestar
