/*
 * Works the declaration and fulfilment editors through their screens and checks what the boxes
 * show, what they store and which notes they send. Small factories host the views under names of
 * their own, so that a test can open them as components. The header view used here also writes
 * down the notes of its fields in a list shared by all the tests, which therefore has to be
 * cleared before each step that is checked. Stored values are read from the tables after a save,
 * not from the screen.
 */
#include "app/editor/document_controller.h"
#include "app/factory/standard_factory.h"
#include "data/database/db.h"
#include "data/database/work_area.h"
#include "framework/caches/local_tables.h"
#include "framework/component/registry.h"
#include "import/controls/code_lists.h"
#include "import/controls/fields.h"
#include "import/controls/lookup_fields.h"
#include "import/controls/trader_blocks.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/fulfilment/editor.h"
#include "import/fulfilment/tables.h"
#include "import/views/header_view.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/environment/resources.h"
#include "support/office.h"

namespace vestar {
namespace {

using testing::ElementsAre;

const auto& h = aisgdhead;
const auto& costs = aisgdheadspecmentval;

/// The notes that the fields sent, as "kind name".
QStringList sentNotes;

// Takes the view's note handler for itself and keeps two kinds of note, each with the object name
// of the widget that sent it. Notes of other kinds pass without a trace.
void recordNotes(Container& view) {
    view.onNote = [](Note& note) {
        if (note.kind == Note::ValueChanged || note.kind == Note::UpdateRuledObjects)
            sentNotes << QString(note.kind == Note::ValueChanged ? "VALUECHANGED " : "UPDATERULEDOBJECTS ") +
                             note.sender->nodeWidget()->objectName();
    };
}

// A type of its own because the factory is told the view by its type and creates it itself; the
// constructor is the place where the recorder can be attached.
struct RecordingHeaderView : ImportHeaderView {
    RecordingHeaderView() { recordNotes(*this); }
};

struct DeclarationHost : StandardFactory {
    DeclarationHost() : StandardFactory(aisgdhead, "Uvozne deklaracije") {
        setDocument<ImportDeclarationModel>(importDeclarationSources(DeclarationReader::Editor));
        // The view is the recording one, so every declaration opened through this host feeds
        // sentNotes.
        editor().controlledBy<DocumentController>().shownIn<RecordingHeaderView>();
    }
};

struct FulfilmentHost : StandardFactory {
    FulfilmentHost() : StandardFactory(aisgdmrp, "AIS - Ispunjenje uvjeta") { editor().shownIn<FulfilmentView>(); }
};

// These names are the ones that the tests pass to openComponent, so they have to change together.
void installHosts(Registry& registry) {
    registry.addFactory<DeclarationHost>("aisdeclarationhost");
    registry.addFactory<FulfilmentHost>("aismrphost");
}

struct ImportViews : testing::Test {
    // The office is declared at the end of the struct but is still built before this body runs, so
    // the database is there to load into.
    ImportViews() {
        // The list is global and outlives each test; without this, notes of an earlier test would
        // still be in it.
        sentNotes.clear();
        loadRows(db(), resourcePath("sample"), "taric");
        // Has to follow the loading, so that the local copies of the tables take in the sample
        // tariff rows.
        refreshLocalTables();
    }

    /// What the editor's save stored.
    static Record saved(const Screen& editor, const Table& table) {
        // Reads the first row of the whole table without a condition, so it suits tests that store
        // a single record. If the save stored nothing, the result is an empty record, which
        // callers can test for.
        editor.key("Ctrl+S");
        return select(table).rows(db()).value(0);
    }

    // Starts from the list and presses its button for a new record, as an operator would.
    Screen newDeclaration() { return office.openComponent("viewer", "aisdeclarationhost").press("cmdnew"); }

    /// A declaration of two items from one invoice line, as the editor stores it.
    Screen storedDeclaration() {
        // The rows are written straight to the tables, past the model, so that the editor is
        // tested on data it did not prepare. The costs are no columns of the header: they go into
        // specmentval as a table of one row in XML. The ninth currency, index 8, is the one that
        // fldcv010curr shows.
        const Record head =
            Record(h.blankRow())
                .set(h.cguid, "A1")
                .set(h.locrefnum, "26HRAIS0000000012")
                .set(h.typeofdecl1, "IM")
                .set(h.typeofdecl2, "A")
                .set(h.reqproc, "40")
                .set(h.prevproc, "00")
                .set(h.taxmethpay, "T")
                .set(h.warehtype1, "Z")
                .set(h.agrlocgoodscode, "HR030007-A")
                .set(h.custsubplace, "JANKOMIR")
                .set(h.exchgrate, *Decimal::parse(u"7.5"))
                .set(h.specmentval, rowsToXml(costs.columnSpecs(), {Record(costs.blankRow())
                                                                        .set(costs.costs.of("cv010"), 200)
                                                                        .set(*costs.currencies[8], "EUR")
                                                                        .set(costs.costs.cvxt1type, "CV025")
                                                                        .set(costs.dv07a, true)}));
        // Items and invoice lines hang on the declaration by both references: puq_id takes the key
        // returned here, and pcguid repeats the "A1" given as the head's cguid.
        const qint64 key = insertRow(db(), aisgdhead, head);
        for (const char* number : {"1", "2"})
            insertRow(db(), aisgditem,
                      {{"puq_id", key}, {"pcguid", "A1"}, {"itemnum", number}, {"commodcode", "0201300000"}});
        insertRow(db(), aisinvitem, {{"puq_id", key}, {"pcguid", "A1"}, {"itemnum", "1"}, {"goodscode", "ZUP-3"}});
        // No row is selected first, since the declaration just inserted is the only one in the
        // list.
        return office.openComponent("viewer", "aisdeclarationhost").press("cmdedit");
    }

    Office office{{.module = installHosts}};
};

TEST_F(ImportViews, AStoredDeclarationShowsEveryBoxOnItsPages) {
    auto editor = storedDeclaration();
    EXPECT_THAT(editor.within("pgframe1").pages(),
                ElementsAre("Osnovni podaci", "Ostali podaci", "Posebne napomene", "Faktura", "Imenovanja"));
    // Each entry names the page, the box and the text expected there. Codes are stored bare and
    // shown with their description, and the rate stored as 7.5 is shown with eight decimals.
    const struct {
        QString page, control, shown;
    } boxes[] = {
        {"pghead", "fldvalue1", "IM - trgovina izvan EU, osim EFTA"},
        {"pghead", "fldreqproc", "40 - Puštanje robe u slobodan promet"},
        {"pghead", "ctltaxmethpay", "T - S jamstvenog računa zastupnika"},
        {"pghead", "ctlexchangerate", "7,50000000"},
        {"pgostalo", "ctlagrloccode", "HR030007-A"},
        {"pgostalo", "ctlcustsubplace", "JANKOMIR"},
        {"pgostalo", "fldwhtype1", "Z - slobodna zona ili slobodno skladište"},
        {"pgspecment", "fldcv010", "200,00"},
        {"pgspecment", "fldcv010curr", "EUR"},
        {"pgspecment", "fldcvxt1type",
         "CV025 + Fiksni iznos izračunat na način i temeljem uvjeta iz odobrenja za provedbu članka 156 Uredbe za "
         "provedbu carinskog zakonika – stavke koje se dodaju iznosu iz polja 42 (ako nisu u njemu uključene) Provizije "
         "i naknade posredovanja (osim kupovnih)"},
    };
    // The page is opened before its box is read, and the name of the box goes into the message
    // because the loop would not tell which entry failed.
    for (const auto& [page, control, shown] : boxes)
        EXPECT_EQ(editor.page(page).text(control).trimmed(), shown) << control.toStdString();
    EXPECT_TRUE(editor.checked("flddv07a"));
    EXPECT_FALSE(editor.within("pgspecment").shows("fldvpup1"))
        << "the header keeps no value of goods in temporary import";

    // One invoice line is shown at once; of two items the list is.
    EXPECT_EQ(editor.page("pginvoice").within("invitems").currentPage(), "Unos/ispravak");
    EXPECT_EQ(editor.text("ctlinvitemgoodscode"), "ZUP-3");
    EXPECT_FALSE(editor.shows("fldnettomasscoef")) << "the net mass of one unit is shown once it is worked out";
    EXPECT_EQ(editor.page("pgitem").within("items").currentPage(), "Pregled");
}

TEST_F(ImportViews, ANewDeclarationStaysOnTheListsOfItsLines) {
    auto editor = newDeclaration();
    // The counterpart of the stored declaration: with no invoice line at all there is nothing to
    // open at once, so the list comes first here too.
    EXPECT_EQ(editor.page("pginvoice").within("invitems").currentPage(), "Pregled");
    EXPECT_EQ(editor.page("pgitem").within("items").currentPage(), "Pregled");
}

TEST_F(ImportViews, TheArrivalVehicleIsCarriedToTheBorderAndNotBack) {
    auto editor = newDeclaration();
    // Both boxes are carried over to those of the border crossing, and the country typed as "hr"
    // arrives there in capitals.
    editor.fill(h.idtrmdest, "ZG1234AB").fill(h.nattrmdest, "hr");
    EXPECT_EQ(editor.text(h.idtrmcrossbrd), "ZG1234AB");
    EXPECT_EQ(editor.text(h.nattrmcrossbrd), "HR");
    // The opposite direction: a vehicle changed at the border must leave the one at arrival as it
    // was.
    editor.fill(h.idtrmcrossbrd, "RI777CC");
    EXPECT_EQ(editor.text(h.idtrmdest), "ZG1234AB");
}

TEST_F(ImportViews, FixedListsStoreTheirCodes) {
    auto editor = newDeclaration();
    // Each entry gives the line to choose, the number of lines the list must have, and the column
    // and code expected after the save. The code is the part of the line before the dash.
    const struct {
        QString page, control, entry;
        int entries;
        QString column, code;
    } lists[] = {
        {"pghead", "fldvalue2", "X - dopunska za B i E", 10, "typeofdecl2", "X"},
        {"pghead", "fldreqproc", "71 - Stavljanje robe u postupak carinskog skladištenja", 22, "reqproc", "71"},
        {"pghead", "fldprevproc", "10 - Konačan izvoz", 29, "prevproc", "10"},
        {"pghead", "ctltaxmethpay", "O - Garancija podnijeta od agencije za tržišne intervencije", 17, "taxmethpay",
         "O"},
        {"pghead", "ctldeclarantrepcode", "3 - neizravno zastupanje", 3, "declarantrepcode", "3"},
        {"pghead", "ctldlvplacecode", "2 - teritorij druge zemlje članice", 4, "dlvplacecode", "2"},
        {"pghead", "ctlmethdetval", "6 - Alternativna metoda CZ 31", 7, "methdetval", "6"},
        {"pgostalo", "ctlgdssbmtcode", "3 - Roba se ne podnosi", 5, "gdssbmtcode", "3"},
        {"pgostalo", "fldwhtype2", "V - prostor za privremeni smještaj robe", 14, "warehtype2", "V"},
        {"pgspecment", "fldcvxt2type", "CV019 - Prijevozni i drugi troškovi unutar EU", 17, "cvxt2type", "CV019"},
    };
    for (const auto& list : lists) {
        // Choosing needs the page to be open, so the page comes first; the count is taken from the
        // same list afterwards.
        editor.page(list.page).choose(list.control, list.entry);
        EXPECT_EQ(editor.entries(list.control).size(), list.entries) << list.control.toStdString();
    }
    // One save covers all the choices, so a choice that upset an earlier one would show up below.
    Record stored = saved(editor, aisgdhead);
    ASSERT_FALSE(stored.isEmpty()) << "the declaration was not saved";
    // cvxt2type is kept inside the XML of specmentval. Its unpacked row is merged into the
    // header's record, so that the loop can read every code by column name, wherever it is stored.
    stored.merge(rowsFromXml(stored[h.specmentval], costs).value(0));
    for (const auto& list : lists)
        EXPECT_EQ(stored.value(list.column).text(), list.code) << list.control.toStdString();
}

TEST_F(ImportViews, APartyIsAnAuthorisedOperatorOnlyWhileItsBoxIsTicked) {
    auto editor = newDeclaration();
    // The exporter's box is pressed once and ends ticked; the consignee's is pressed twice, ticked
    // and cleared again. The second must be stored as empty, just as if it had never been touched.
    editor.press(h.exporter.aeoind).press(h.consignee.aeoind).press(h.consignee.aeoind);
    const Record stored = saved(editor, aisgdhead);
    ASSERT_FALSE(stored.isEmpty()) << "the declaration was not saved";
    EXPECT_FALSE(isEmpty(Value(stored[h.exporter.aeoind]))) << stored[h.exporter.aeoind].toStdString();
    EXPECT_TRUE(isEmpty(Value(stored[h.consignee.aeoind]))) << stored[h.consignee.aeoind].toStdString();
}

TEST_F(ImportViews, BoxesTellTheirChangesUnderTheirNames) {
    auto editor = newDeclaration();
    const struct {
        QString page, control;
        Value value;
    } header[] = {
        {"pghead", "ctlexchangerate", Decimal(7)},     {"pghead", "fldcomnatproc", "000"},
        {"pghead", "fldrefnum", "26HR000000000000A1"}, {"pgspecment", "fldcv010", Decimal(100)},
        {"pgspecment", "fldcv010curr", "EUR"},         {"pgspecment", "fldpv001", Decimal(5)},
    };
    for (const auto& [page, control, value] : header) {
        // Cleared for each box, so that the note found below can only come from this fill and not
        // from an earlier one.
        sentNotes.clear();
        editor.page(page).fill(control, value);
        // Contains and not an exact list, because filling one box may make others send notes as
        // well.
        EXPECT_THAT(sentNotes, testing::Contains("VALUECHANGED " + control)) << control.toStdString();
    }

    // The item's pages are filled only after a new item has been started.
    editor.page("pgitem").press("cmditemnew");
    const struct {
        QString page, control;
        Value value;
    } item[] = {
        {"pgitemstd", "ctlitemcommodcode", "0201300000"},
        {"pgitemstd", "fldeuaddcode", "4000"},
        {"pgitemstd", "ctlitempref", "300"},
        {"pgitemstd", "ctlitemgoodsvalue", Decimal(1000)},
        {"pgitemstd", "ctlitemgrossmass", Decimal(12)},
        {"pgitemost", "fldcv013", Decimal(50)},
        {"pgitemost", "fldcvxt3amt", Decimal(10)},
        {"pgitemost", "fldvpip1", Decimal(1)},
    };
    for (const auto& [page, control, value] : item) {
        sentNotes.clear();
        editor.page(page).fill(control, value);
        EXPECT_THAT(sentNotes, testing::Contains("VALUECHANGED " + control)) << control.toStdString();
    }
    // A code found in the nomenclature comes with its row, from which the supplementary unit is taken.
    sentNotes.clear();
    // The two spaces at the end make the text differ from the code filled in above, so the box has
    // a change to deal with, while the row must still be found.
    editor.page("pgitemstd").fill("ctlitemcommodcode", "0201300000  ");
    EXPECT_THAT(sentNotes, testing::Contains("UPDATERULEDOBJECTS ctlitemcommodcode"));
}

TEST_F(ImportViews, F5InTheCommodityCodeOpensTheTariffOnTheTypedBeginning) {
    auto editor = newDeclaration().page("pgitem").press("cmditemnew");
    // The beginning is typed and F5 pressed while the cursor is still in the box, so the browser
    // has to take the unfinished text: 020130 leads to 0201300000.
    auto browser = editor.type("ctlitemcommodcode", "020130").key("F5");
    EXPECT_EQ(browser.cell("Tar. broj"), "0201300000");
    // Return takes the browser's row, and the full code replaces the typed beginning in the
    // editor.
    browser.key("Return");
    EXPECT_EQ(editor.text("ctlitemcommodcode"), "0201300000");
}

TEST_F(ImportViews, TheTariffTextReplacesWhatTheItemHeld) {
    auto editor = newDeclaration().page("pgitem").press("cmditemnew");
    editor.press("cmdaddtartxt");
    EXPECT_EQ(editor.text("fldtartxt"), "") << "an item without a code has no tariff text";
    // The old text is put in to show that the tariff's text takes its place instead of being added
    // to it.
    editor.fill("ctlitemcommodcode", "0201300000").fill("fldtartxt", "stari tekst").press("cmdaddtartxt");
    EXPECT_EQ(editor.text("fldtartxt"), "Goveđe meso, svježe ili rashlađeno\n- bez kostiju");
    // Pressing again gives the same two lines, so the button can be repeated without doubling the
    // text.
    editor.press("cmdaddtartxt");
    EXPECT_EQ(editor.text("fldtartxt"), "Goveđe meso, svježe ili rashlađeno\n- bez kostiju");
}

TEST_F(ImportViews, TheFulfilmentBoxesKeepTheirDocument) {
    auto editor = office.openComponent("viewer", "aismrphost").press("cmdnew");
    editor.fill({{"ctlmrpmovrefnum", "26HR030007000012A1"},
                 {"ctlmrpimpcustoff", "HR030007"},
                 {"fldcode", "J0000"},
                 {"fldrefnum", "GRN-1"},
                 {"ctlmrppaydefauthref", "ODG-7"}});
    // The list is chosen from by its full line, including the uneven spacing around the dash; the
    // code F alone is stored.
    editor.choose("ctlmrptaxmethpay", "F - Odgođeno plaćanje- carinski sustav");
    EXPECT_EQ(editor.entries("ctlmrptaxmethpay").size(), 17);
    const Record stored = saved(editor, aisgdmrp);
    EXPECT_EQ(stored[aisgdmrp.movrefnum], "26HR030007000012A1");
    EXPECT_EQ(stored[aisgdmrp.impcustoffrefnum], "HR030007");
    EXPECT_EQ(stored[aisgdmrp.taxmethpay], "F");
    // The names of box and column differ here: fldcode is stored as guacode and fldrefnum as
    // guarefnum.
    EXPECT_EQ(stored[aisgdmrp.guacode], "J0000");
    EXPECT_EQ(stored[aisgdmrp.guarefnum], "GRN-1");
    EXPECT_EQ(stored[aisgdmrp.paydefauthref], "ODG-7");
}

} // namespace
} // namespace vestar
