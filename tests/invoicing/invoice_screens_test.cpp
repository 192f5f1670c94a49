/*
 * Drives the invoice list, the invoice editor and related editors as an operator would, by keys,
 * fields and buttons, and compares what the screen shows with what the database holds. The usual
 * test stores an invoice, opens a screen through office, acts on it and reads the rows back.
 * Answers to questions go to script() and those to previews to onDialog(), before the action that
 * raises them. Two long tests are table-driven: a table of editors supplies functions that open
 * and change a document, and one loop runs the same checks over each.
 */
#include "invoices.h"

#include "app/factory/standard_factory.h"
#include "framework/component/component.h"
#include "framework/component/registry.h"
#include "framework/controller/controller.h"
#include "import/declaration/tables.h"
#include "inspection/sanitary/tables.h"
#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"
#include "invoicing/invoices/editor_view.h"
#include "invoicing/receipts/tables.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "shipments/shipment/tables.h"
#include "transit/unloading/tables.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace vestar {
namespace {

using testing::ElementsAre;

// Adds two short ways to a document: the list standing on the invoice of a given number, and the
// stored import declaration UV-2. importSample is static because lambdas without a capture call it
// in the table further down.
struct InvoiceScreens : Invoices {
    Screen listAt(const QString& number) { return office.open("Računi").select("Račun br.", number); }
    static Record importSample() {
        return select(aisgdhead).where(equals(aisgdhead.comrefnum, "UV-2")).first(db()).value();
    }
};

/// The invoices, each opened on one panel.
struct InvoicePanels : StandardFactory {
    // Pairs a one-column viewer over the invoice table with an editor that runs InvoiceModel
    // behind InvoicePanelView, so the panel is tried on stored invoices.
    InvoicePanels() : StandardFactory(invhead, "Računi") {
        setDocument(invoiceSources());
        viewer().from({tableSource(invhead)}).columns({invhead.docrefnum}).commands({"cmdedit"});
        editor().modelledBy<InvoiceModel>().shownIn<InvoicePanelView>().commands({"cmdsave"});
    }
};

TEST_F(InvoiceScreens, OnOnePanelAnInvoiceShowsWhereAndWhenItsPartiesItsNumberAndItsTotals) {
    const Record head = addInvoice("GOT", {{"Izrada deklaracije", 60}}, {{invhead.docplace, "Zagreb"}});
    registry().addFactory<InvoicePanels>("invoicepanel");
    const Screen panel = office.openComponent("viewer", "invoicepanel")
                             .select("Račun br.", QString(head[invhead.docrefnum]))
                             .press("cmdedit");
    EXPECT_EQ(panel.text("docrefnum"), QString(head[invhead.docrefnum]));
    QStringList labels;
    // The labels are searched by their text, so they are gathered from the widget tree; on a
    // failure the message lists those found.
    for (const QLabel* label : panel.widget().findChildren<QLabel*>())
        labels << label->text();
    EXPECT_TRUE(labels.contains("Račun br.:")) << labels.join('|').toStdString();
    EXPECT_EQ(panel.text("docplace"), "Zagreb");
    EXPECT_EQ(panel.text("customername"), QString(head[invhead.customer.name]));
    EXPECT_EQ(panel.text("totalnettoamount") + " " + panel.text("totaltaxamount") + " " + panel.text("totalamount"),
              "60,00 15,00 75,00");
    EXPECT_EQ(panel.control("docdate").toolTip(), "Obavezan podatak - datum podnošenja deklaracije");
}

TEST_F(InvoiceScreens, TheOperatorMakesOutAnInvoiceWithTwoServices) {
    const Screen list = office.open("Računi");
    const Screen editor = list.press("cmdnew");
    EXPECT_EQ(editor.page("Ostalo").text("issuername"), app().company.naziv);
    // The checks that follow read what is filled in once the type is chosen and the field is left
    // with Tab: the currency, the due date and the group.
    editor.page("Račun").choose("doctype", "Bezgotovinski račun").key("Tab");
    EXPECT_EQ(editor.text("fldcurrcode"), "EUR");
    // Counted from today, since the invoice has no date before its first save.
    EXPECT_EQ(editor.page("Ostalo").text("duedate"), today().addDays(15).toString("dd.MM.yyyy"));
    EXPECT_EQ(editor.text("fltgroup"), "R");

    const Screen lines = editor.within("pgitem");
    // The first line is opened for editing, not added, yet two lines are stored at the end: a new
    // invoice comes with one line ready to fill.
    lines.press("cmditemedit").fill({{"sifra", "USL001"}});
    // USL001 brings its own price, 40 net and 10 tax. Typing 100 over the net recomputes tax and
    // gross, and the invoice's total follows before the line is saved.
    EXPECT_EQ(lines.text("iznos"), "50,00");
    lines.fill({{"iznbp", "100"}});
    EXPECT_EQ(lines.text("iznpor"), "25,00");
    EXPECT_EQ(lines.text("iznos"), "125,00");
    EXPECT_EQ(editor.text("totalamount"), "125,00");
    lines.press("cmditemsave");
    // A gross typed takes off the tax and cuts the net down to whole cents.
    lines.press("cmditemnew").fill({{"tekst", "Pregled robe"}, {"por_stopa", "13"}, {"iznos", "10"}});
    // 10 / 1.13 = 8.849, cut to 8,84 and not rounded to 8,85. The tax is what remains of the
    // gross, 10 - 8.84 = 1,16. Worked out from the net it would be 1.1492, so 1,15, and the line
    // would come to 9,99 instead of the 10 typed.
    EXPECT_EQ(lines.text("iznbp"), "8,84");
    EXPECT_EQ(lines.text("iznpor"), "1,16");
    lines.press("cmditemsave");
    EXPECT_EQ(editor.text("totalamount"), "135,00");
    editor.key("Alt+1, Ctrl+S");

    // No number was typed: the save gives it, and the open editor shows it afterwards.
    const Record saved = storedInvoice("1/ZG1/2");
    EXPECT_THAT(storedLines(saved),
                ElementsAre("Carinsko posredovanje 100.00 25.00 125.00", "Pregled robe 8.84 1.16 10.00"));
    EXPECT_EQ(storedTotals("1/ZG1/2"), "108.84 26.16 135.00");
    EXPECT_EQ(saved[invhead.totalforpayamount], 135);
    EXPECT_EQ(saved[invhead.docdate], today());
    EXPECT_EQ(saved[invhead.cid_val], "EUR");
    EXPECT_EQ(editor.text("docrefnum"), "1/ZG1/2");
    editor.close();
    EXPECT_EQ(list.cell("Račun br."), "1/ZG1/2");
    EXPECT_EQ(list.cell("Ukupno"), "135,00");
}

TEST_F(InvoiceScreens, AnInvoiceForATransitDeclarationChargesItsCarrierAndMarksItInvoiced) {
    const Record declaration = sample("UZ-3");
    // RAČUN opens an invoice editor already filled from the selected declaration. The carrier, not
    // the consignee, becomes the customer, and the declaration's own numbers are kept as
    // references.
    const Screen editor = office.open("NCTS").select("LRN", declaration[gdhead.locrefnum]).press("RAČUN");
    EXPECT_EQ(editor.text("customername"), declaration[gdhead.carrier.name]);
    EXPECT_EQ(editor.text("drivername"), declaration[gdhead.driver.name]);
    EXPECT_EQ(editor.text("idtrmcrossbrd"), declaration[gdhead.idtrmcrossbrd]);
    EXPECT_EQ(editor.text("fispaycode"), "GOTOVINA");
    EXPECT_EQ(editor.page("Ostalo").text("gdlocrefnum"), declaration[gdhead.locrefnum]);
    EXPECT_EQ(editor.text("gdrefnum"), declaration[gdhead.movrefnum]);
    EXPECT_EQ(editor.page("Prijava i roba").text("consigneename"), declaration[gdhead.consignee.name]);

    editor.page("Račun").choose("doctype", "Gotovinski račun").key("Tab");
    editor.within("pgitem").press("cmditemedit").fill({{"sifra", "USL001"}}).press("cmditemsave");
    editor.key("Alt+1, Ctrl+S");
    const Record invoice = storedInvoice("1/ZG1/2");
    EXPECT_EQ(invoice[invhead.customer.name], declaration[gdhead.carrier.name]);
    EXPECT_EQ(storedTotals("1/ZG1/2"), "40.00 10.00 50.00");
    EXPECT_EQ(sample("UZ-3")[gdhead.finstatcode], "inv");
    // Guards against an update that marks other declarations as well.
    EXPECT_EQ(sample("UZ-5")[gdhead.finstatcode], "");
}

TEST_F(InvoiceScreens, CtrlTabTurnsThePagesAndFromTheLastGoesDownIntoTheLines) {
    const Screen editor = office.open("NCTS").select("LRN", sample("UZ-3")[gdhead.locrefnum]).press("RAČUN");
    // From a field of the first page Ctrl+Tab turns to the next page. From the third, the last,
    // there is no page left to turn to, and the keyboard goes into the lines instead.
    editor.page("Račun").choose("doctype", "Gotovinski račun").focus("fispaycode").key("Ctrl+Tab");
    EXPECT_EQ(editor.currentPage(), "Ostalo");
    editor.key("Alt+1, Alt+3, Ctrl+Tab");
    const Screen lines = editor.within("pgitem");
    EXPECT_TRUE(lines.widget().isAncestorOf(QApplication::focusWidget()));
    // One Ctrl+S for each level: the first, in the lines, saves the line; after Alt+1 the second
    // saves the invoice.
    editor.key("Ctrl+N").type("USL001").key("Tab, Ctrl+S, Alt+1, Ctrl+S");
    EXPECT_EQ(storedTotals("1/ZG1/2"), "40.00 10.00 50.00");
}

TEST_F(InvoiceScreens, AServiceChosenFromItsListIsTwoEnterFromTheLinesNet) {
    const Screen editor = office.open("NCTS").select("LRN", sample("UZ-3")[gdhead.locrefnum]).press("RAČUN");
    editor.page("Račun").choose("doctype", "Gotovinski račun").key("Alt+3, Ctrl+Tab, Ctrl+N");
    EXPECT_EQ(editor.focused(), "sifra");
    // F5 brings up the list of services as the front window, and Return takes the row it stands
    // on. Two more Return must then reach the net, so a further field stop on the way would break
    // this test.
    editor.type("14").key("F5");
    office.front().key("Return");
    EXPECT_EQ(editor.key("Return, Return").focused(), "iznbp");
    editor.type("60").key("Ctrl+S, Alt+1, Ctrl+S");
    EXPECT_EQ(storedTotals("1/ZG1/2"), "60.00 15.00 75.00");
}

// Each component that writes an invoice refuses, at the save of a cash invoice, a number that the tax authority
// cannot read, says once that nothing was stored, and keeps what was typed: the list's editor, the editor of an
// invoice for a declaration, the data.
TEST_F(InvoiceScreens, EveryComponentRefusesACashNumberThatTheTaxAuthorityCannotRead) {
    // One text for all the roads: the screens show it as a message and the data component returns
    // it from lastError().
    const QString refused = "Podaci nisu snimljeni.\nBroj 02/ZG1/2 Porezna uprava ne prima: redni broj \"02\" smije "
                            "imati samo znamenke 0 do 9, bez vodeće nule.";
    // The first road starts from the invoice list, the second from a transit declaration. Neither
    // may store anything, so the count of 0 below holds for both.
    for (const char* road : {"editor", "editor2"}) {
        SCOPED_TRACE(road);
        const Screen editor = QString(road) == "editor"
                                  ? office.open("Računi").press("cmdnew")
                                  : office.open("NCTS").select("LRN", sample("UZ-3")[gdhead.locrefnum]).press("RAČUN");
        editor.page("Račun").choose("doctype", "Gotovinski račun").fill({{"fispaycode", "GOTOVINA"}});
        // The leading zero is the whole fault of this number: further down, 2/ZG1/2 is accepted.
        editor.fill({{"docrefnum", "02/ZG1/2"}});
        editor.within("pgitem").press("cmditemedit").fill({{"sifra", "USL001"}}).press("cmditemsave");
        script().expectMessage(refused);
        editor.key("Alt+1, Ctrl+S");
        EXPECT_EQ(script().asked.last().text, refused);
        EXPECT_EQ(select(invhead).count(db()), 0);
        EXPECT_EQ(editor.text("docrefnum"), "02/ZG1/2");
        // The refused invoice is still unsaved, so closing the editor asks about the changes, and
        // the answer must be ready before close().
        script().answer("Promjene neće biti snimljene!", "U redu");
        editor.close();
    }

    // This component is driven without a screen: NEW makes the row and the fields are set on its
    // cursor. It takes G for fispaycode, where the screens take the word GOTOVINA.
    const Component data = doCompFactory("data", "factory", "invoice");
    ASSERT_TRUE(data->execTask("NEW"));
    data->cursor().set(invhead.doctype, QString("GOT"));
    data->cursor().set(invhead.fispaycode, QString("G"));
    data->cursor().set(invhead.docrefnum, QString("02/ZG1/2"));
    EXPECT_FALSE(data->saveForm());
    EXPECT_EQ(data->lastError(), refused);
    EXPECT_EQ(select(invhead).count(db()), 0);
    data->cursor().set(invhead.docrefnum, QString("2/ZG1/2"));
    EXPECT_TRUE(data->saveForm());
    EXPECT_EQ(storedInvoice("2/ZG1/2")[invhead.fispaycode], "G");
}

// Each component that writes an invoice numbers a group's first cash invoice of the year after the highest
// sequential number of its premises, which another group's cash invoices hold, and stores its place there.
TEST_F(InvoiceScreens, EveryComponentNumbersAFirstCashInvoiceAfterItsPremisesHighest) {
    for (const char* road : {"editor", "editor2", "data"}) {
        SCOPED_TRACE(road);
        // Each road starts from an empty table. Otherwise the 5/ZG1/2 of the road before would
        // make the next invoice the second of group R, not its first.
        deleteRows(db(), invitem, Sql("1 = 1"));
        deleteRows(db(), invhead, Sql("1 = 1"));
        // Both are in group C and leave a gap at 3. Counting the rows or filling the gap would
        // give 3, and looking at group R alone would give 1; the highest number plus one gives 5.
        for (const char* number : {"2/ZG1/3", "4/ZG1/3"}) {
            addInvoice("GOT", {{"Špedicija", 10}},
                       {{invhead.docrefnum, QString(number)},
                        {invhead.fltgroup, QString("C")},
                        {invhead.fispaycode, QString("G")}});
        }
        if (QString(road) == "data") {
            const Component data = doCompFactory("data", "factory", "invoice");
            ASSERT_TRUE(data->execTask("NEW"));
            data->cursor().set(invhead.doctype, QString("GOT"));
            data->cursor().set(invhead.fltgroup, QString("R"));
            data->cursor().set(invhead.fispaycode, QString("G"));
            ASSERT_TRUE(data->saveForm()) << data->lastError().toStdString();
        } else {
            const Screen editor =
                QString(road) == "editor"
                    ? office.open("Računi").press("cmdnew")
                    : office.open("NCTS").select("LRN", sample("UZ-3")[gdhead.locrefnum]).press("RAČUN");
            editor.page("Račun").choose("doctype", "Gotovinski račun").fill({{"fispaycode", "GOTOVINA"}});
            EXPECT_EQ(editor.text("fltgroup"), "R");
            editor.within("pgitem").press("cmditemedit").fill({{"sifra", "USL001"}}).press("cmditemsave");
            editor.key("Alt+1, Ctrl+S");
            EXPECT_EQ(editor.text("docrefnum"), "5/ZG1/2");
            editor.close();
        }
        // The two invoices stored above are in group C, so the one found in group R is the new
        // one.
        const auto stored = select(invhead).where(equals(invhead.fltgroup, "R")).first(db());
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(QString("%1 %2 %3")
                      .arg(QString((*stored)[invhead.docrefnum]), QString((*stored)[invhead.fispremises]),
                           QString::number(qint64((*stored)[invhead.fisordinal]))),
                  "5/ZG1/2 ZG1 5");
    }
}

TEST_F(InvoiceScreens, AChangedLineIsStoredWithTheTotalsAndAClearedOneIsDroppedAtTheSave) {
    addInvoice("VIR", {{"Prva", 10}, {"Druga", 20}, {"Treća", 30}, {"Četvrta", 40}});
    const Screen editor = listAt("1/ZG1/2").press("cmdedit");
    const Screen lines = editor.within("pgitem");
    // Rows count from 0, so select(2) is Treća. Raised from 30 to 35, it makes the totals 10 + 20
    // + 35 + 40 = 105 net, 26.25 tax and 131.25, stored by the line's own Ctrl+S before the
    // invoice is saved.
    lines.page("Pregled").select(2).press("cmditemedit").fill({{"iznbp", "35"}}).key("Ctrl+S");
    // The line is stored with the totals that it makes, and the line saved is the one that was changed.
    EXPECT_THAT(storedLines(storedInvoice("1/ZG1/2")),
                ElementsAre("Prva 10.00 2.50 12.50", "Druga 20.00 5.00 25.00", "Treća 35.00 8.75 43.75",
                            "Četvrta 40.00 10.00 50.00"));
    EXPECT_EQ(storedTotals("1/ZG1/2"), "105.00 26.25 131.25");
    EXPECT_EQ(editor.text("totalamount"), "131,25");

    // Druga, left without text and amount, counts as cleared. It goes when the invoice is saved,
    // which leaves 105 - 20 = 85 net, 21.25 tax and 106.25.
    lines.page("Pregled").select(1).press("cmditemedit").fill({{"tekst", ""}, {"iznbp", "0"}}).key("Ctrl+S");
    editor.key("Alt+1, Ctrl+S");
    EXPECT_THAT(storedLines(storedInvoice("1/ZG1/2")),
                ElementsAre("Prva 10.00 2.50 12.50", "Treća 35.00 8.75 43.75", "Četvrta 40.00 10.00 50.00"));
    EXPECT_EQ(storedTotals("1/ZG1/2"), "85.00 21.25 106.25");
    EXPECT_EQ(editor.text("totalamount"), "106,25");
}

// A line's save that took every change of a stored document to the database, with the totals that follow from it,
// leaves the document as it is stored: no "*" on its tab, and one Esc leaves without a question. A change of the header
// that the line's save does not store is still asked about. The list that the editor came from then shows the totals
// that the line's save stored.
TEST_F(InvoiceScreens, ALineSaveThatStoresEveryChangeLeavesNothingToAskAboutAndItsListShowsWhatItStored) {
    addInvoice("VIR", {{"Prva", 10}, {"Druga", 20}});
    // One row for each kind of document. The functions hide how an editor is reached, changed and
    // saved, so that one loop can serve them all. A row without a listed column keeps the null
    // default, and its list is then not checked.
    const struct {
        const char* editor;
        std::function<Screen()> list; ///< standing on a stored document
        std::function<void(const Screen&)> changeHeader;
        std::function<void(const Screen&, int)> saveLineWith; ///< the amount or mass of the line that it changes
        std::function<Decimal()> storedTotal;                 ///< or the changed line's stored value
        Decimal rest;                                         ///< what the document's other lines add to the total
        const char* listed = nullptr;         ///< the list's column of a figure that the line's save changes
        std::array<QString, 2> listedAs = {}; ///< what it shows after the line of 20, and after that of 30
    } editors[] = {
        {"receipt",
         [this] {
             // Makes a new receipt at each call, so once for each pass of the loop. Down opens its
             // second line, and each USL001 brings 40 net: the second line is changed later, the
             // first is the rest of 40. The highest uq_id tells this receipt from the one of the
             // pass before.
             const Screen made = office.open("Potvrde").press("cmdnew");
             made.within("grid1").fillCell("Šifra", "USL001");
             made.key("Down").within("grid1").fillCell("Šifra", "USL001");
             made.press("cmdsave").close();
             const Record stored = select(rcphead).orderByDescending(rcphead.uq_id).first(db()).value();
             return office.open("Potvrde").select("Potvrda br.:", stored[rcphead.docrefnum]);
         },
         [](const Screen& editor) { editor.fill("customername", "Brzi prijevoz d.o.o."); },
         [](const Screen& editor, int net) {
             editor.within("grid1").select(1).fillCell("Iznos bez poreza", net);
             editor.focus("grid1").key("Ctrl+S");
         },
         [] {
             return select(rcphead)
                 .orderByDescending(rcphead.uq_id)
                 .first(db())
                 .value()[rcphead.totals.totalnettoamount];
         },
         40},
        {"invoice",
         [this] { return listAt("1/ZG1/2"); },
         [](const Screen& editor) { editor.page("Ostalo").fill("docplace", "Sesvete"); },
         [](const Screen& editor, int net) {
             // Druga gets 20 and then 30 beside the 10 of Prva, so the list shows 30 * 1.25 =
             // 37,50 and then 40 * 1.25 = 50,00.
             editor.within("pgitem")
                 .page("Pregled")
                 .select(1)
                 .press("cmditemedit")
                 .fill({{"iznbp", net}})
                 .key("Ctrl+S");
         },
         [] { return storedInvoice("1/ZG1/2")[invhead.totals.totalnettoamount]; },
         10,
         "Ukupno",
         {"37,50", "50,00"}},
        {"transit declaration", [this] { return office.open("NCTS").select("LRN", sample("UZ-3")[gdhead.locrefnum]); },
         [](const Screen& editor) { editor.fill("declplace", "Sesvete"); },
         [](const Screen& editor, int mass) { editor.page("pgitem").fill("grossmass", mass).press("cmditemsave"); },
         [] { return sample("UZ-3")[gdhead.totalgrossmass]; }, 0},
        {"sanitary request", [this] { return office.open("Sanitarni zahtjevi").select("Broj", "0000001"); },
         [](const Screen& editor) { editor.fill("docplace", "Osijek"); },
         [](const Screen& editor, int mass) {
             editor.page("Imenovanja").press("pgview/cmditemedit").fill({{"nettomass", mass}}).key("Ctrl+S");
         },
         [] {
             // The line itself is read here, not a total, so the rest is 0.
             return select(gdsanitem)
                 .where(equals(gdsanitem.goodsdesc, "Smrznuti filet oslića"))
                 .first(db())
                 .value()[gdsanitem.nettomass];
         },
         0},
        {"import declaration",
         [this] { return office.open("AIS - pregled").select("LRN", importSample()[aisgdhead.locrefnum]); },
         [](const Screen& editor) { editor.fill("ctldeclplace", "Osijek"); },
         [](const Screen& editor, int mass) {
             editor.page("pgitem").press("cmditemedit").fill({{"ctlitemnettomass", mass}}).key("Ctrl+S");
         },
         [] {
             // An item belongs to its declaration by pcguid, which equals the header's cguid. The
             // figure read is again the item's own.
             return select(aisgditem)
                 .where(equals(aisgditem.pcguid, importSample()[aisgdhead.cguid]))
                 .first(db())
                 .value()[aisgditem.nettomass];
         },
         0},
        {"Intrastat form",
         [this] { return office.openComponent("viewer", "inst").select(0); },
         [](const Screen& editor) { editor.fill("declplace", "Osijek"); },
         [](const Screen& editor, int mass) {
             editor.page("Stavke").press("pgview/cmditemedit").fill({{"nettomass", mass}}).key("Ctrl+S");
         },
         [] { return select(insthead).first(db()).value()[insthead.totalnettomass]; },
         0,
         "Neto masa",
         {"20,000", "30,000"}},
        {"Intrastat invoice",
         [this] { return office.openComponent("viewer", "instinvoice").select("Broj računa", "R-1183/26"); },
         [](const Screen& editor) { editor.fill("docplace", "Osijek"); },
         [](const Screen& editor, int amount) {
             // The row is selected in the grid first, because cmditemedit opens the one that the
             // grid stands on. The other lines make 1560, so 20 is listed as 1.580,00 and 30 as
             // 1.590,00.
             editor.page("Stavke").within("lines").select(1);
             editor.press("pgview/cmditemedit").fill({{"nettoamount", amount}}).key("Ctrl+S");
         },
         [] {
             return select(instinvhead)
                 .where(equals(instinvhead.docrefnum, "R-1183/26"))
                 .first(db())
                 .value()[instinvhead.totalnettoamount];
         },
         1560,
         "Ukupno",
         {"1.580,00", "1.590,00"}},
        {"shipment receipt", [this] { return office.openComponent("viewer", "zbposrcv").select(0); },
         [](const Screen& editor) { editor.fill("vozilo_regbr", "ZG 1234-AB"); },
         [](const Screen& editor, int mass) {
             editor.page("Pošiljke").within("pgview").select(1);
             editor.press("pgview/cmditemedit").fill({{"brutto", mass}}).key("Ctrl+S");
         },
         [] {
             return select(zbpos_z)
                 .where(equals(zbpos_z.oper_id, "ULAZ"))
                 .first(db())
                 .value()[zbpos_z.pristiglo_brutto];
         },
         2650.5_d},
        {"unloading remarks",
         [this] { return office.open("Bilješke o istovaru"); },
         [](const Screen& editor) { editor.fill(gdunlhead.unlrem, "Vagano na ulazu"); },
         [](const Screen& editor, int mass) {
             // The first row is changed. The rest of 5284 gives 5304 with 20 and 5314 with 30.
             editor.page("pgitem").page("pgview").within("grid1").select(0);
             editor.press("cmditemedit").fill(gdunlitem.found.grossmass, mass).press("cmditemsave");
         },
         [] { return select(gdunlhead).first(db()).value()[gdunlhead.found.totalgrossmass]; },
         5284,
         "Uk. bto.",
         {"5.304,000", "5.314,000"}},
    };
    for (const auto& [name, openList, changeHeader, saveLineWith, storedTotal, rest, listed, listedAs] : editors) {
        SCOPED_TRACE(name);
        // Apart from the receipt, which is made anew, the second pass reopens the document that
        // the first one stored. Its 30 differs from the 20 left there, so a line's save that did
        // nothing would show.
        for (const bool headerChanged : {false, true}) {
            const Screen list = openList();
            const Screen editor = list.press("cmdedit");
            if (headerChanged)
                changeHeader(editor);
            const int changed = headerChanged ? 30 : 20;
            saveLineWith(editor, changed);
            // Read while the editor is still open and before the header is saved, so the figure
            // comes from the line's save.
            EXPECT_EQ(storedTotal(), rest + Decimal(changed)) << headerChanged;
            EXPECT_EQ(editor.caption().startsWith("*"), headerChanged);
            // An answer is laid ready for the pass that has a header change to lose; in the other,
            // Escape must close the editor without a question.
            if (headerChanged)
                script().answer("Promjene neće biti snimljene!", "U redu");
            editor.key("Escape");
            EXPECT_FALSE(editor.isOpen()) << headerChanged;
            if (listed) {
                // headerChanged indexes the array as 0 or 1, for 20 and 30. In the second pass the
                // header's change was thrown away, yet the line's figure stays stored and listed.
                EXPECT_EQ(list.cell(listed), listedAs[headerChanged]) << headerChanged;
            }
        }
    }
}

// A field or a cell left while typed in, for another panel or another program, comes back as the operator left it:
// the text not selected, the caret where it stood, and nothing taken into the row, so that the next key types on.
TEST_F(InvoiceScreens, ATypedFieldComesBackFromAnotherPanelOrProgramAsItWasLeft) {
    addInvoice("VIR", {{"Prva", 10}, {"Druga", 20}});
    const Screen made = office.open("Potvrde").press("cmdnew");
    made.within("grid1").fillCell("Šifra", "USL001");
    made.press("cmdsave").close();
    script().inWindows = true;
    // Each editor is opened anew for each road, fifteen runs from three editors and five roads.
    // What is typed is thrown away at the end of a run, so the next one finds the same documents.
    const struct {
        const char* editor;
        std::function<Screen()> open; ///< with the keyboard in the field, its text selected as entered
        QString typed;                ///< with the caret before its last character
    } editors[] = {
        {"receipt's line",
         [&] {
             const Screen editor = office.open("Potvrde").press("cmdedit");
             editor.focus("grid1").key("Right, Left, Right");
             return editor;
         },
         "Dostava"},
        {"invoice's line",
         [&] {
             const Screen editor = listAt("1/ZG1/2").press("cmdedit");
             editor.within("pgitem").page("Pregled").select(0).press("cmditemedit").focus("tekst");
             return editor;
         },
         "Dostava"},
        {"import declaration's item",
         [&] {
             const Screen editor =
                 office.open("AIS - pregled").select("LRN", importSample()[aisgdhead.locrefnum]).press("cmdedit");
             editor.page("pgitem").press("cmditemedit").focus("ctlitemgrossmass");
             return editor;
         },
         "1050"},
    };
    // Leaving and returning are separate functions, so that one way out can be paired with several
    // ways back: Ctrl+F6 is followed by Ctrl+Shift+F6, by Ctrl+Tab and by a click on the tab.
    const struct {
        const char* name;
        std::function<void(const Screen& editor)> away;
        std::function<void(const Screen& editor)> back;
    } roads[] = {
        {"Ctrl+F6, back by Ctrl+Shift+F6", [&](const Screen&) { office.panel().key("Ctrl+F6"); },
         [&](const Screen&) { office.panel().key("Ctrl+Shift+F6"); }},
        {"Ctrl+F6, back by Ctrl+Tab", [&](const Screen&) { office.panel().key("Ctrl+F6"); },
         [&](const Screen&) { office.panel().key("Ctrl+Tab"); }},
        {"Ctrl+F6, back by its tab", [&](const Screen&) { office.panel().key("Ctrl+F6"); },
         [&](const Screen& editor) { office.clickTabOf(editor); }},
        {"a list from the menu, back by Ctrl+Shift+F6",
         [&](const Screen& editor) {
             editor.key("Alt+A, Return");
             ASSERT_EQ(office.panel().caption(), "Računi - pregled");
         },
         [&](const Screen& editor) {
             // The list from the menu adds a panel, so the steps back are not counted: the loop
             // goes on until the editor's own widget, compared by address, is in front.
             while (&office.panel().widget() != &editor.widget())
                 office.panel().key("Ctrl+Shift+F6");
         }},
        {"another program", [](const Screen&) { Office::switchToAnotherProgram(); },
         [](const Screen& editor) {
             editor.widget().activateWindow();
             QApplication::processEvents();
         }},
    };
    // Looks up the focus at each call, as it moves during a run. The cast gives null when the
    // focus is not in a line edit, hence the assertion before its text is read.
    const auto line = [] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()); };
    for (const auto& [name, open, typed] : editors) {
        for (const auto& road : roads) {
            SCOPED_TRACE(QString("%1: %2").arg(name, road.name).toStdString());
            const Screen editor = open();
            const QString field = editor.focused();
            // open() leaves the text selected, so typing replaces it. Left then takes the caret
            // off the end, which tells a caret that was kept from one put at the start or the end.
            editor.type(typed).key("Left");
            road.away(editor);
            road.back(editor);
            ASSERT_EQ(&office.panel().widget(), &editor.widget());
            ASSERT_EQ(editor.focused(), field);
            ASSERT_TRUE(line());
            EXPECT_EQ(line()->text(), typed) << "not taken into the row";
            EXPECT_FALSE(line()->hasSelectedText());
            // In Dostava the caret stands at 6 of 7. In 1050 a 0 typed before or after the last
            // digit gives 10500 alike, so there this check is the one that tells the two apart.
            EXPECT_EQ(line()->cursorPosition(), typed.size() - 1);
            editor.type("0");
            // Dostava becomes Dostav0a; had the text come back selected, the 0 would have replaced
            // it.
            EXPECT_EQ(line()->text(), typed.chopped(1) + "0" + typed.right(1));
            script().answer("Promjene neće biti snimljene!", "U redu");
            // More than one Esc may be needed, as the first can end the typing or the line. The
            // limit of three keeps an editor that will not close from holding the loop, and the
            // next check reports it.
            for (int escapes = 0; editor.isOpen() && escapes < 3; ++escapes)
                editor.key("Esc");
            EXPECT_FALSE(editor.isOpen());
            // Panels left over would change where Ctrl+F6 leads in the next run. One caption may
            // be open twice, as with the invoice list behind the editor and the one from the menu,
            // hence the inner loop.
            for (const char* list : {"Računi - pregled", "Potvrde - pregled", "AIS - pregled"})
                while (office.captions().contains(list))
                    office.window(list).close();
        }
    }
}

TEST_F(InvoiceScreens, CtrlPInTheEditorPrintsAsItsPrinterButtonDoes) {
    addInvoice("VIR", {{"Špedicija", 100}});
    const Screen chooser = listAt("1/ZG1/2").press("cmdedit").key("Ctrl+P");
    EXPECT_EQ(chooser.caption(), "Ispis dokumenta");
    chooser.press("Ispis");
    EXPECT_EQ(printers.jobs.size(), 1);
}

// After a preview, one Esc closes the chooser and one more leaves the invoice, wherever the keyboard then stands.
TEST_F(InvoiceScreens, AfterAPreviewTwoEscLeaveTheInvoice) {
    addInvoice("VIR", {{"Špedicija", 100}});
    const Screen list = listAt("1/ZG1/2");
    const Screen editor = list.press("cmdedit");
    // The keyboard is first put into the lines, so that the last Esc is tried from there and not
    // from the first page.
    const Screen chooser = editor.key("Alt+3, Ctrl+Tab").key("Ctrl+P");
    // One handler for each form that the chooser offers, since Alt+P previews them all. They must
    // be waiting before the key is pressed.
    for (int form = 0; form < chooser.rows(); ++form)
        office.onDialog([](Screen preview) { preview.key("Esc"); });
    chooser.key("Alt+P");
    // Each Esc goes to whatever window is in front, so one that the preview left on top would use
    // it up and fail the check.
    office.front().key("Esc");
    EXPECT_FALSE(chooser.isOpen());
    office.front().key("Esc");
    EXPECT_FALSE(editor.isOpen());
}

TEST_F(InvoiceScreens, APrintedInvoiceOfAFirmThatLocksTurnsGreyAndRefusesChangesButCanBeReversed) {
    setSetting("invoice.lockonprint", app().company.oib);
    addInvoice("VIR", {{"Špedicija", 100}});
    const Screen list = listAt("1/ZG1/2");
    list.key("F2").press("Ispis");
    ASSERT_EQ(printers.jobs.size(), 1);
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.docislocked], true);
    const auto& grid = list.control<QTableView>("grid1");
    // Reads the model at each call, so it sees the grey of the lock and later the red of the
    // reversal.
    const auto colour = [&](int role) { return grid.model()->index(0, 0).data(role).value<QColor>(); };
    EXPECT_EQ(colour(Qt::BackgroundRole), QColor(222, 222, 222));

    const Screen editor = list.press("cmdedit");
    editor.page("Ostalo").fill({{"docplace", "Sesvete"}});
    // The refused save keeps the text in the editor and out of the database, so leaving still asks
    // about it.
    script().expectMessage("Račun je zaključan, pa se više ne može mijenjati.");
    editor.key("Ctrl+S");
    EXPECT_EQ(editor.text("docplace"), "Sesvete");
    EXPECT_NE(storedInvoice("1/ZG1/2")[invhead.docplace], "Sesvete");
    script().answer("Promjene neće biti snimljene!", "U redu");
    editor.key("Esc");

    // The question comes before the refusal: the operator agrees to delete and is then told that
    // the invoice is locked. The count shows that the row stayed.
    script().answer("obrisati", "Da");
    script().expectMessage("Račun je zaključan");
    list.press("cmddelete");
    EXPECT_EQ(select(invhead).count(db()), 1);

    // The lock does not stand in the way of a reversal. A second press of the same button takes it
    // back and clears its time.
    list.press("cmdstorno");
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.docisstor], true);
    EXPECT_EQ(colour(Qt::ForegroundRole), QColor(255, 0, 0));
    list.press("cmdstorno");
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.docisstor], false);
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.stordoctime], "");

    // Another workstation has deleted it meanwhile.
    deleteRows(db(), invitem, Sql("1 = 1"));
    deleteRows(db(), invhead, Sql("1 = 1"));
    script().expectMessage("račun više ne postoji");
    expectLoggedError("račun više ne postoji");
    // The list still stands on the row that is gone, so the button can be pressed; the operator is
    // told, and the error is logged.
    list.press("cmdstorno");
}

TEST_F(InvoiceScreens, APreviewLocksNothing) {
    setSetting("invoice.lockonprint", app().company.oib);
    addInvoice("VIR", {{"Špedicija", 100}});
    // The handler that closes the preview is set before Pregled opens it. The locking setting is
    // on, as in the test above, so it is the preview that makes the difference.
    office.onDialog([](Screen preview) { preview.key("Esc"); });
    listAt("1/ZG1/2").key("F2").press("Pregled");
    EXPECT_EQ(storedInvoice("1/ZG1/2")[invhead.docislocked], false);
}

TEST_F(InvoiceScreens, TheListShowsTheNewest200OfTheUnitAndWritesOneAsXml) {
    // Numbers and dates rise together: 205 is dated today and 1 is 204 days back. The newest 200
    // are therefore 205 down to 6.
    for (int number = 1; number <= 205; ++number) {
        insertRow(db(), invhead,
                  Record{{invhead.docrefnum, QString("%1/ZG1/2").arg(number)},
                         {invhead.ouaccntcode, QString("ZG1")},
                         {invhead.docdate, today().addDays(number - 205)}});
    }
    // As new as the newest but of another unit: without the filter by unit it would take one of
    // the 200 places.
    insertRow(db(), invhead,
              Record{{invhead.docrefnum, QString("1/ST1/1")},
                     {invhead.ouaccntcode, QString("ST1")},
                     {invhead.docdate, today()}});
    const Screen list = office.open("Računi");
    EXPECT_EQ(list.rows(), 200);
    EXPECT_EQ(list.cell(0, "Račun br."), "205/ZG1/2");
    EXPECT_EQ(list.cell(199, "Račun br."), "6/ZG1/2");

    script().chooseFile("racun.xml");
    list.select("Račun br.", "205/ZG1/2").press("cmdexpxml");
    EXPECT_THAT(QString::fromUtf8(readFile("racun.xml")), Holds("205/ZG1/2"));

    // With no unit set the list must not come up empty; 206 invoices are stored, and the limit of
    // 200 still holds.
    app().ou.accntcode = "";
    EXPECT_EQ(office.open("Računi").within("grid1").rows(), 200);
}

} // namespace
} // namespace vestar
