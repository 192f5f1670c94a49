/*
 * Takes import declarations to customs in two ways. One is stored through the model and sent by a
 * direct call, and its document is written out as CC415A.xml. The other is typed key by key
 * through the windows, from the header to the printed PDF. Each test makes its Customs before
 * anything is sent and keeps it to the end. In the typed walk each step builds on the one before:
 * the invoice lines become the items, the saved declaration is sent, and the released one gets its
 * fulfilment and its print.
 */
#include "tour.h"

#include "framework/context/app.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/declaration/tables.h"
#include "import/messages/sending.h"
#include "platform/environment/clock.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "support/customs.h"
#include "support/test_support.h"

#include <QDir>

namespace vestar {
namespace {

/// Two items of machine parts from China, as an operator would have entered them.
Record storeDeclaration() {
    const auto& h = aisgdhead;
    const auto& i = aisgditem;
    // The model works on this session, so the session is declared first and outlives it.
    DataSession session;
    ImportDeclarationModel declaration(session, importDeclarationSources(DeclarationReader::Editor));
    declaration.dataAdd();
    declaration.cursor().assign({{h.exporter.name, "Shenzhen Gear Co."},
                                 {h.exporter.tin, "CN9144030012"},
                                 {h.consignee.name, "Strojopromet d.o.o."},
                                 {h.consignee.tin, "HR12345678903"},
                                 {h.declarant.tin, "HR" + app().company.oib},
                                 {h.declarantrepcode, "2"},
                                 {h.ctydispexpcode, "CN"},
                                 {h.ctydestcode, "HR"},
                                 {h.dlvtermcode, "CIF"},
                                 {h.dlvplacename, "Rijeka"},
                                 {h.impcustoffrefnum, "HR030007"},
                                 {h.placeofgoods, "HR030007 Skladište Jankomir"},
                                 {h.reqproc, "40"},
                                 {h.prevproc, "00"},
                                 {h.transactcode, "11"},
                                 {h.transactdesc, "Kupnja ili prodaja"},
                                 {h.datatrancurr, "EUR"},
                                 {h.exchgrate, 1},
                                 {h.totalnumitems, 2},
                                 {h.totalnumpackages, 12},
                                 {h.totalgrossmass, 860}});
    // Two entries, as totalnumitems says above. Their net masses, 500 + 300 = 800, stay below the
    // header's gross mass of 860, and a change here has to keep the header in step.
    const Record items[] = {
        {{i.goodsdesc, "Zupčanici od čelika"}, {i.commodcode, "8483409000"}, {i.nettomass, 500}, {i.goodsvalue, 7300}},
        {{i.goodsdesc, "Ležajevi s kuglicama"}, {i.commodcode, "8482100000"}, {i.nettomass, 300}, {i.goodsvalue, 2700}},
    };
    for (const Record& item : items) {
        // The first item goes into the row that the new declaration already has; a row is added
        // only for those after it. The test compares addresses, so the loop has to go by
        // reference.
        if (&item != items)
            declaration.dataAdd(aisgditem);
        // What the items have in common is merged into a copy, because the array is constant.
        declaration.cursor(aisgditem).assign(
            Record(item).merge({{i.ctyorigcode, "CN"}, {i.reqproc, "40"}, {i.prevproc, "00"}}));
    }
    // These two run after the last item and before the save, so that what they work out covers
    // both items and is stored with them.
    declaration.adjSumValues();
    declaration.raspVal("cv001");
    // An ASSERT cannot stand in a function that returns a value, so a failed save is recorded here
    // and the run goes on to the caller's own check.
    EXPECT_TRUE(declaration.dataSave());
    return declaration.getObjId();
}

TEST_F(Tour, SendingAnImportDeclaration) {
    Customs customs{office};
    // Stops the test when sending fails, since the next line needs a message to write out.
    ASSERT_TRUE(sendImportDeclaration(storeDeclaration(), {{"scheme", "CC415A"}}));
    writeFile(QDir(outputFolder("messages")).filePath("CC415A.xml"), customs.lastMessage().document);
}

TEST_F(Tour, WalkingAnImportDeclarationToCustoms) {
    // Made before the first window is opened and kept to the end, as the declaration and later its
    // fulfilment are both sent in this test.
    Customs customs{office};
    app().testMode = true; // the invoice lines are read from a file only in test mode
    const Screen list = office.open("AIS - pregled");
    const Screen editor = list.key("Ctrl+N");
    // Box 1 and the LRN come before our position.
    editor.key("Return, Return, Return").type("P-2026/0902");
    // What is typed goes to whichever field has the focus, so a field added to the page would
    // shift all that follows. Checks like this one show where the walk went astray.
    EXPECT_EQ(editor.focused(), "ctlourrefnum");
    // Each party's name is taken from the partners with F5 and Enter, and its type chosen after it.
    const auto pick = [&](const QString& name, const QString& type) {
        // Part of the name is enough for F5, which brings up the partners as the front window, and
        // Enter there takes the partner. One more Enter leads to the type, where a letter is
        // enough: S becomes Strani and D becomes Domaći.
        editor.key("Return").type(name).key("F5");
        office.front().key("Return");
        editor.key("Return").type(type);
    };
    pick("Ningbo", "S");
    EXPECT_EQ(editor.text("exportername") + ", " + editor.text("exportertype"), "Ningbo Haifeng Trading Co., Strani");
    pick("Elektro", "D");
    EXPECT_EQ(editor.text("consigneename") + ", " + editor.text("consigneetype"), "Elektro Vid d.o.o., Domaći");
    // The reference, box 7, comes after the parties: the consignee's EORI, the declarant's eight fields and the kind of
    // representation. Then the currency, the gross mass, the offices and the procedure, in the order of the page: so
    // many Enter lead to each from the one before.
    const struct {
        int enters;
        const char* typed;
        // The control that must have the focus after the typing; if another has it, the failure
        // shows the typed value.
        const char* field;
    } header[] = {{11, "UV-3", "ctlcomrefnum"},     {6, "EUR", "ctldatatrancurr"},    {2, "819", "ctltotalgrossmass"},
                  {5, "HR030163", "ctlentcustoff"}, {1, "HR070068", "ctlimpcustoff"}, {7, "40", "fldreqproc"}};
    for (const auto& [enters, typed, field] : header) {
        // The count becomes one string of keys: for the currency, six times Return and then EUR.
        // When fields are added to or taken from the page, the count of the next stop after them
        // changes, and the later ones stay as they are.
        editor.key(QStringList(enters, "Return").join(", ")).type(typed);
        EXPECT_EQ(editor.focused(), field) << typed;
    }
    // Leaves the procedure field, the last one typed into, before its text is compared with the
    // code and its description.
    editor.key("Return");
    EXPECT_EQ(editor.text("ctlentcustoff") + " " + editor.text("ctlimpcustoff"), "HR030163 HR070068");
    EXPECT_EQ(editor.text("fldreqproc").trimmed(), "40 - Puštanje robe u slobodan promet");
    EXPECT_EQ(editor.text("ctldatatrancurr") + " " + editor.text("ctltotalgrossmass"), "EUR 819,000");
    // The rate is not typed anywhere in this walk, so it has to come from the program.
    EXPECT_EQ(editor.text("ctlexchangerate"), "7,50000000");

    // Tab goes down the other data and through the grids below, cell by cell, out of each from its empty line.
    editor.key("Alt+2").focus("ctlmovrefnum").key("Tab, Tab").type("N380").key("Tab").type("NH-2026-0417");
    editor.key("Tab, Tab").type("CT").key("Tab").type("12").key("Tab");
    const Screen other = editor.page("Ostali podaci");
    EXPECT_EQ(other.within("ctlproddoccert").cell(0, "Vrsta") + " " +
                  other.within("ctlproddoccert").cell(0, "Broj isprave/potvrde i odobrenja"),
              "N380 NH-2026-0417");
    EXPECT_EQ(other.within("ctlpackagesgrid").cell(0, "Šifra") + " " + other.within("ctlpackagesgrid").cell(0, "Kol."),
              "CT 12");
    // Nothing was meant for this grid, so an empty cell shows that the tabbing did not run on too
    // far.
    EXPECT_EQ(other.within("ctlprevadmref").cell(0, "Broj prethodnog dokumenta"), "");

    // The invoice's lines read from the file, the catalogue giving what the file leaves out.
    const Screen wizard = editor.key("Alt+4").key("Ctrl+Shift+I");
    EXPECT_EQ(wizard.focused(), "ctldataformat");
    // The beginning of the format's name is typed, and the check below expects the full name in
    // the field.
    wizard.type("Zuv CSV").key("Tab").type(resourcePath("test_data/invoices/racun.csv"));
    EXPECT_EQ(wizard.text("ctldataformat"), "Zuv CSV datoteka v1.0");
    wizard.key("Alt+PgDown").key("Ctrl+Shift+I");
    wizard.key("Ctrl+Shift+C");
    // The wizard has to be gone before the keys for the editor that follow.
    EXPECT_FALSE(wizard.isOpen());
    const Screen lines = editor.page("Faktura").within("invitems");
    EXPECT_EQ(lines.rows(), 3);
    EXPECT_EQ(lines.cell(0, "Tarifna oznaka") + " " + lines.cell(0, "Neto masa"), "8471300000 28,400");
    visit(editor.page("pginvoice"), "ais-uvoz-faktura");

    // Summed into an item for each commodity code, each given its gross mass and preference.
    editor.key("Ctrl+Shift+Z");
    const Screen items = editor.page("Imenovanja").within("items");
    EXPECT_EQ(
        items.column("Opis robe"),
        QStringList({"Majica od pamuka, bijela", "Perilica rublja 7 kg, s prednjim punjenjem", "Prijenosna računala"}));
    items.page("pgview").select(0).key("Ctrl+I");
    // In the order of the items just checked, not of the invoice's lines. They add up to the gross
    // mass typed in the header: 105 + 680 + 34 = 819.
    const int grossMasses[] = {105, 680, 34};
    // The first item is already open, so paging comes only before the second and the third. Each
    // is saved before the next is shown, and the last stays on the page for the check after the
    // loop.
    for (int item = 0; item < 3; ++item) {
        if (item > 0)
            editor.key("Alt+Shift+PgDown");
        editor.fill({{"ctlitemgrossmass", grossMasses[item]}, {"ctlitempref", "100"}}).key("Ctrl+S");
    }
    EXPECT_EQ(editor.text("fldgoodsdesc") + " " + editor.text("ctlitemgrossmass"), "Prijenosna računala 34,000");
    visit(editor.page("pgitem").within("items").page("pgview"), "ais-uvoz-imenovanja");
    editor.key("Alt+1, Ctrl+S");
    // The LRN was passed over with Enter at the start, so a value here was given by the program.
    EXPECT_FALSE(editor.page("Osnovni podaci").text("ctllocrefnum").isEmpty());
    visit(editor.page("pghead"), "ais-uvoz-snimljeno");
    // Has to be in place before F9, which brings the result up.
    office.onDialog([this](Screen result) {
        visit(result, "ais-uvoz-provjera");
        result.key("Esc");
    });
    editor.key("F9");
    editor.key("Esc");
    EXPECT_FALSE(editor.isOpen());

    // Sent, released, and its conditions fulfilled.
    list.key("Ctrl+G").key("Ctrl+F5");
    EXPECT_EQ(list.cell("Kom. broj"), "UV-3");
    // Two digits of the current year, HR and 14 capitals or digits make 18 characters, such as
    // 26HR and 14 more.
    EXPECT_THAT(list.cell("MRN").toStdString(),
                testing::MatchesRegex(today().toString("yy").toStdString() + "HR[0-9A-Z]{14}"));
    const QStringList replies = list.within("gridg2bmsg").column("Vrsta");
    EXPECT_TRUE(replies.contains("CC428") && replies.contains("CC429")) << replies.join(' ').toStdString();
    visit(list, "ais-uvoz-pusteno");
    // Pressed again unchanged, it sends nothing: customs took the declaration and gave its MRN.
    visitQuestion("Od tada se u deklaraciji nije promijenilo ništa", "ais-uvoz-nepromijenjena");
    // The expected question is announced before this key, because it is asked while the key is
    // being handled.
    list.key("Ctrl+G");
    list.press("cmdg2bmsgtree");
    // The window is looked up by its caption, as the press is made on the list and its result is
    // not used.
    visit(office.window("Prikaz poruka"), "ais-uvoz-poruke");
    office.window("Prikaz poruka").close();

    const Screen fulfilment = list.key("Alt+Shift+F1");
    fulfilment.key("Ctrl+S");
    EXPECT_FALSE(fulfilment.text("ctlmrpdocrefnum").isEmpty());
    // The MRN is not typed here: it ties the fulfilment to the declaration that was current in the
    // list.
    EXPECT_EQ(fulfilment.text("ctlmrpmovrefnum"), list.cell("MRN"));
    fulfilment.key("Ctrl+G");
    visit(fulfilment, "ais-uvoz-ispunjenje-uvjeta");
    fulfilment.key("Esc");
    EXPECT_FALSE(fulfilment.isOpen());
    // The list is read again after the fulfilment was sent, so that the reply CC423 can be found
    // in the grid.
    list.key("Ctrl+F5");
    EXPECT_TRUE(list.within("gridg2bmsg").column("Vrsta").contains("CC423"));

    const Screen chooser = list.key("Ctrl+P");
    // The unnamed column is the tick. It is set for the declaration and cleared for each other
    // document, so the print does not depend on what was ticked beforehand.
    for (int row = 0; row < chooser.rows(); ++row)
        chooser.select(row).fillCell("", chooser.cell(row, "Naziv dokumenta") == "Uvozna carinska deklaracija");
    visit(chooser, "ais-uvoz-ispis");
    office.onDialog([this](Screen preview) {
        visit(preview, "ais-uvoz-pregled-ispisa");
        // The file is named before the button that asks for it is pressed; otherwise the prompt
        // would have no answer waiting.
        script().chooseFile(QDir(outputFolder("forms")).filePath("ais-uvoz-deklaracija.pdf"));
        preview.press("Spremi PDF").press("Zatvori");
    });
    chooser.key("Alt+P");
}

} // namespace
} // namespace vestar
