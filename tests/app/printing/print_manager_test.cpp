/*
 * Tests printing from the chooser through a module's print controller to printers, previews and
 * PDF files. A small waybill module supplies the tables, the forms on offer, a print function and
 * a controller that logs its hooks. The fixture stores a template for each form and two waybills,
 * and nearly all tests work on the second, T-2, so that output from T-1 would give a wrong
 * document away. Output is judged by the text of the jobs in TestPrinters or of the files written.
 */
#include "app/printing/print_manager.h"

#include "app/parameters/parameter_form.h"
#include "app/printing/document_view.h"
#include "app/printing/print_controller.h"
#include "app/printing/tables.h"
#include "app/screens.h"
#include "data/database/db.h"
#include "framework/component/registry.h"
#include "platform/files/files.h"
#include "support/every_form.h"
#include "support/office.h"
#include "support/test_printers.h"
#include "support/test_support.h"

#include <QPrintDialog>
#include <QPrinter>

namespace vestar {
namespace {

using testing::AllOf;
using testing::ElementsAre;

// A module that prints: waybills with their items, and a PDF document that came with one.

struct Waybill : Table {
    Waybill() : Table("waybill") {}
    Text no{this, "no", 10, {.caption = "Broj"}};
    // This number and movrefnum below serve the name suggested for a saved preview; movrefnum wins
    // when both are filled.
    Text locrefnum{this, "locrefnum", 22};
    Text movrefnum{this, "movrefnum", 21};
    // Holds the bytes of a finished PDF, which WaybillPrinter hands over for the form ATTACHED.
    Blob attachment{this, "attachment"};
} const waybill;

struct WaybillItem : Table {
    WaybillItem() : Table("waybillitem") {}
    Text goods{this, "goods", 40};
} const waybillitem;

// Global because the factory creates the controllers and a test has no handle on them. It outlives
// each test, so the fixture empties it.
QStringList hooksRun;

struct WaybillPrinter : PrintController {
    void beforePrint(PrintJob& job) override {
        hooksRun << "before " + job.idObr;
        // The base runs first, so the settings made below for single forms are the last word.
        PrintController::beforePrint(job);
        // The items form repeats its detail for each item, so printing starts from the item
        // cursor. Its template therefore reaches the waybill's number by cursor name, as
        // ca__waybill.no.
        if (job.idObr == "ITEMS")
            job.startSelect = waybillitem.cursorAlias();
        // Read from the current row of the waybill cursor. If the attachment was never filled, the
        // print fails with a message that there is no PDF.
        if (job.idObr == "ATTACHED")
            job.pdfData = cursor(waybill)[waybill.attachment];
    }
    // Runs for a form that failed to print as well, so the log has a before and an after for each
    // form that was tried.
    void afterPrint(const PrintJob& job) override { hooksRun << "after " + job.idObr; }
};

struct PeriodView : ParameterView {
    PeriodView() { setFields(Form{period()}); }
};

struct WaybillFactory : StandardFactory {
    WaybillFactory() : StandardFactory(waybill, "Tovarni listovi", {waybill.no}) {
        setDocument({tableSource(waybill).keyOnly(), itemSource(waybillitem, waybill).keyOnly()});
        // The order here is the order of rows in the chooser. A form without a copy count shows 1,
        // and all three start ticked.
        viewer().columns({waybill.no}).prints({{"WAYBILL"}, {.formId = "ITEMS", .copies = 2}, {"LABEL"}});
        addParameterForm("spec", "Specifikacija", "SPEC").shownIn<PeriodView>();
        printer().controlledBy<WaybillPrinter>();
    }
};

void installWaybills(Registry& registry) {
    registry.addTables({&waybill, &waybillitem});
    registry.addFactory<WaybillFactory>("waybills");
    // Lets a template call f_prn_items: for T-2 with its two items, f_prn_items('kom.') prints "2
    // kom.".
    registry.addPrintFunction("f_prn_items", 1, [](const Arguments& arguments, const DataSession& cursors) {
        return QString("%1 %2").arg(cursors[waybillitem].count()).arg(arguments[0].text());
    });
}

struct Printing : testing::Test {
    Office office{{.module = installWaybills}};
    TestPrinters workstation;
    Record second;

    Printing() {
        hooksRun.clear();
        // The page break gives this form two pages, which the tests for paging, page choice and
        // the attached PDF count on.
        addForm("WAYBILL", "Tovarni list",
                "<text>List {no}, {f_prn_items('kom.')}</text><page-break/><text>Poleđina</text>");
        addForm("ITEMS", "Popis robe", "<detail><text>{ca__waybill.no}: {goods}</text></detail>");
        // Has no text of its own, only shared parts, so tests recognise this form by pieces of the
        // letterhead or footer.
        addForm("LABEL", "Naljepnica",
                "<include file='shared/letterhead.xml'/><include file='shared/page_footer.xml'/>");
        addForm("SPEC", "Specifikacija", "<text>od {reportpara.startdate}</text>");
        addWaybill("T-1", {"Čavli"});
        // The key of T-2 is kept for offer, which prints without going through the list.
        second = addWaybill("T-2", {"Žica", "Đon"});
    }

    static void addVariant(const QString& form, const QString& variant, const QString& content) {
        // The 80 extra letters make the path long on purpose: ITEMS with ETALON1 gives a file name
        // of 12 + 80 + 4 = 96 characters.
        const QString path = QDir::current().filePath(form + variant + QString(80, 'x') + ".xml");
        writeFile(path, ("<report>" + content + "</report>").toUtf8());
        insertRow(db(), obl_obr,
                  {{obl_obr.id_obr, form},
                   {obl_obr.id_obl, variant},
                   {obl_obr.tip, content.isEmpty() ? "PDFPRINT" : "GREPORT"},
                   {obl_obr.rptfile, path}});
    }

    // Each form gets the variant ETALON1, the one used when prn_path names no other.
    static void addForm(const QString& form, const QString& name, const QString& content) {
        insertRow(db(), obrasci, {{obrasci.id_obr, form}, {obrasci.naziv, name}});
        addVariant(form, "ETALON1", content);
    }

    // An empty type makes the row an operator's own, with the operator's id as owner; the tests
    // use "1" for the operator at work.
    static void choose(const QString& owner, const QString& type, const QString& form, const QString& variant,
                       const QString& printer) {
        insertRow(db(), prn_path,
                  {{prn_path.owner_id, owner},
                   {prn_path.owner_type, type},
                   {prn_path.id_obr, form},
                   {prn_path.id_obl, variant},
                   {prn_path.id_prn, printer}});
    }

    // The number doubles as the guid, and the items carry both the id and that guid. The returned
    // record holds only the key, which is enough to offer the document for printing.
    static Record addWaybill(const QString& no, const QStringList& goods) {
        const qint64 id = insertRow(db(), waybill, {{waybill.cguid, no}, {waybill.no, no}});
        for (const QString& each : goods)
            insertRow(db(), waybillitem,
                      {{waybillitem.puq_id, id}, {waybillitem.pcguid, no}, {waybillitem.goods, each}});
        return {{waybill.uq_id, id}};
    }

    /// Gives the second waybill its own first form as the attachment.
    void attachPdf() {
        addForm("ATTACHED", "Prilog", "");
        // A failed ASSERT leaves only this method, not the test that called it. The file holds the
        // two pages of WAYBILL, so later page counts of 2 come from here.
        ASSERT_TRUE(printToFile(offer("WAYBILL"), "attached.pdf"));
        updateRows(db(), waybill, {{waybill.attachment, readFile("attached.pdf")}}, equals(waybill.no, "T-2"));
    }

    PrintOffer offer(const QString& form) const { return {form, second, {"waybills", "printer"}}; }
    // Row 1 is the second in the list, T-2.
    Screen openChooser() { return office.openComponent("viewer", "waybills").select(1).key("Ctrl+P"); }

    QStringList printed() const { return workstation.printed(); }
};

TEST_F(Printing, TickedFormsGoToTheOperatorsPrintersInTheOperatorsVariants) {
    const QString longName = "Skladište " + QString(90, 'x');
    workstation.installed.prepend(longName);
    addVariant("WAYBILL", "ETALON2", "<text>Kratki {no}</text>");
    // Neither of these two rows may count: one belongs to operator 2, the other is of type M.
    // ITEMS therefore prints on Ured in its standard variant.
    choose("2", "", "ITEMS", "ETALON2", "Skladište");
    choose("1", "M", "ITEMS", "ETALON2", "Skladište");
    choose("1", "", "WAYBILL", "ETALON2", longName);

    const Screen chooser = openChooser();
    EXPECT_EQ(chooser.caption(), "Ispis dokumenta");
    EXPECT_THAT(chooser.column("Naziv dokumenta"), ElementsAre("Tovarni list", "Popis robe", "Naljepnica"));
    EXPECT_THAT(chooser.column("Prim."), ElementsAre("1", "2", "1"));
    // LABEL is unticked, WAYBILL is asked for 0 copies and still prints once, and ITEMS prints
    // three times: four jobs in all.
    chooser.select(2).fillCell("", false).select(0).fillCell("Prim.", 0).select(1).fillCell("Prim.", 3).press("Ispis");

    const QString items = "Ured: T-2: Žica T-2: Đon";
    EXPECT_THAT(printed(), ElementsAre(longName + ": Kratki T-2", items, items, items));
    EXPECT_TRUE(chooser.isOpen());
    chooser.close();
    EXPECT_FALSE(chooser.isOpen());
}

TEST_F(Printing, AFormWithoutAPrinterOfItsOwnGoesToTheOneChosenForTheRun) {
    workstation.setCurrentName("Skladište");
    choose("1", "", "ITEMS", "", "Ured");
    // This printer is not installed, so LABEL goes to the run's printer just as WAYBILL does,
    // which has no row at all. Only ITEMS has a usable printer of its own.
    choose("1", "", "LABEL", "", "Nema ga");

    openChooser().select(1).fillCell("Prim.", 1).press("Ispis");

    EXPECT_THAT(printed(), ElementsAre("Skladište: List T-2, 2 kom. Poleđina", "Ured: T-2: Žica T-2: Đon",
                                       AllOf(Holds("Skladište: "), Holds("Ana Horvat"))));
}

// The chooser opens with the keyboard in the check box of its first form, a cell that opened by itself: one Esc closes
// the chooser, and after a preview too, where the keyboard comes back by itself. A cell that the operator moved to or
// ticked takes an Esc of its own.
TEST_F(Printing, OneEscClosesTheChooserUnlessTheOperatorWorkedInACell) {
    const Screen viewer = office.openComponent("viewer", "waybills").select(1);
    // A window for each ticked form.
    const auto preview = [&](const Screen& chooser, int ticked) {
        // The handlers are queued before the key that opens the windows, and their number has to
        // match the forms still ticked.
        for (int form = 0; form < ticked; ++form)
            office.onDialog([](Screen preview) { preview.key("Esc"); });
        chooser.key("Alt+P");
    };
    // Each case does some work in a fresh chooser and says how many presses of Esc it then takes
    // to close it.
    const struct {
        const char* how;
        std::function<void(const Screen& chooser)> work;
        int escapes;
    } days[] = {
        {"opened", [](const Screen&) {}, 1},
        {"previewed", [&](const Screen& chooser) { preview(chooser, 3); }, 1},
        {"moved down", [](const Screen& chooser) { chooser.key("Down"); }, 2},
        {"ticked", [](const Screen& chooser) { chooser.key("Space"); }, 2},
        // Back from the preview, the keyboard stands in the cell as when the chooser opened.
        {"ticked and previewed", [&](const Screen& chooser) { preview(chooser.key("Down, Space"), 2); }, 1},
    };
    for (const auto& [how, work, escapes] : days) {
        SCOPED_TRACE(how);
        const Screen chooser = viewer.key("Ctrl+P");
        EXPECT_EQ(chooser.focused(), "recsel");
        work(chooser);
        // All presses but the last must leave the window open; the one after the loop closes it.
        // With escapes at 1 the loop doesn't run.
        for (int escape = 1; escape < escapes; ++escape)
            EXPECT_TRUE(office.front().key("Esc").isOpen());
        office.front().key("Esc");
        EXPECT_FALSE(chooser.isOpen());
        EXPECT_TRUE(viewer.isOpen());
    }
}

TEST_F(Printing, PreviewShowsEachTickedFormOnceAndPrintsNothing) {
    // Leaves WAYBILL and ITEMS ticked. The two handlers below meet their previews in that order,
    // and ITEMS opens one window although it is set to two copies.
    const Screen chooser = openChooser().select(2).fillCell("", false);
    office.onDialog([](Screen preview) {
        EXPECT_EQ(preview.caption(), "Pregled dokumenta");
        EXPECT_EQ(preview.text("lblpage"), "Stranica 1 od 2");
        preview.press("cmdnextpage").press("cmdzoomin");
        EXPECT_EQ(preview.text("lblpage"), "Stranica 2 od 2");
        EXPECT_EQ(preview.text("cbozoom"), "125 %");
        EXPECT_FALSE(preview.enabled("cmdnextpage"));
        // The answer to the file dialog is laid ready before the button that opens it.
        script().chooseFile("saved.pdf");
        preview.press("Spremi PDF").key("Esc");
    });
    office.onDialog([](Screen preview) {
        EXPECT_EQ(preview.text("lblpage"), "Stranica 1 od 1");
        script().chooseFile("by_key.pdf");
        preview.key("Ctrl+Shift+S");
        EXPECT_TRUE(QFile::exists("by_key.pdf"));
        preview.press("Zatvori");
    });
    chooser.press("Pregled");

    EXPECT_THAT(printed(), ElementsAre());
    // The preview stood on page 2 when it was saved, yet the file has both pages.
    EXPECT_EQ(pdfText("saved.pdf").simplified(), "List T-2, 2 kom. Poleđina");
}

TEST_F(Printing, SavedPreviewIsNamedForTheDocumentsNumber) {
    const Screen chooser = openChooser().select(1).fillCell("", false).select(2).fillCell("", false);
    // An MRN once customs has given one, the LRN before.
    const std::tuple<QString, QString, QString> numbers[] = {
        {"", "", "Dokument.pdf"},
        {"00HR0000000012", "", "Dokument 00HR0000000012.pdf"},
        {"00HR0000000012", "26HR03000000000017", "Dokument 26HR03000000000017.pdf"}};
    for (const auto& [lrn, mrn, name] : numbers) {
        // The row changes while the chooser stays open, so the name can only be right if the
        // document is read again for each preview.
        updateRows(db(), waybill, {{waybill.locrefnum, lrn}, {waybill.movrefnum, mrn}}, equals(waybill.no, "T-2"));
        office.onDialog([](Screen preview) {
            script().chooseFile("");
            preview.press("Spremi PDF").close();
        });
        chooser.press("Pregled");
        EXPECT_EQ(script().fileRequests.value(0).suggestion, name);
        // The check looks at the first request, so the list is emptied for the next pass.
        script().fileRequests.clear();
    }
}

// The paper lines turn an upright A5 of 420 x 595 points into 595 x 420. The single job on Ured
// shows that DEVICE and COPIES in the same text had no effect.
TEST_F(Printing, VariantsPaperLinesOverrideTheTemplatesButNotItsPrinterOrCopies) {
    addVariant("WAYBILL", "ETALON2", "<text>List {no}</text>");
    updateRows(db(), obl_obr,
               {{obl_obr.obr_data, "ORIENTATION=1\r\nPAPERSIZE=A5\r\nDEVICE=Skladište\r\nCOPIES=3\r\nOUTPUT=LPT1:"}},
               equals(obl_obr.id_obl, "ETALON2"));
    choose("1", "", "WAYBILL", "ETALON2", "Ured");

    openChooser().select(1).fillCell("", false).select(2).fillCell("", false).press("Ispis");

    ASSERT_THAT(printed(), ElementsAre("Ured: List T-2"));
    EXPECT_THAT(runTool("pdfinfo", {workstation.jobs[0].file}).simplified(), Holds("Page size: 595 x 420 pts (A5)"));
}

TEST_F(Printing, PreviewPrintsThePagesThatTheOperatorPicks) {
    const Screen chooser = openChooser().select(1).fillCell("", false).select(2).fillCell("", false);
    office.onDialog([&](Screen preview) {
        // Queued from inside the preview's handler, so it answers the print dialog that Ctrl+P
        // opens there. The cast to a reference throws if some other window turns up.
        office.onDialog([](Screen asking) {
            auto& dialog = dynamic_cast<QPrintDialog&>(asking.widget());
            // Page 2 alone is asked for, so only the back of the waybill may be printed.
            dialog.printer()->setFromTo(2, 2);
            dialog.done(QDialog::Accepted);
        });
        preview.key("Ctrl+P").close();
    });
    chooser.press("Pregled");
    EXPECT_THAT(printed(), ElementsAre("Ured: Poleđina"));
}

TEST_F(Printing, PrintingAgainOffersTheCurrentDocumentAfresh) {
    choose("1", "", "WAYBILL", "", "Nema ga");
    openChooser().select(0).fillCell("", false);

    // The first Ctrl+P offers T-1 in the chooser and the second prints it. WAYBILL comes out
    // although it was unticked for T-2, and ITEMS again has its two copies, so nothing is carried
    // over from the earlier offer.
    office.window("Tovarni listovi").select(0).key("Ctrl+P").key("Ctrl+P");

    EXPECT_THAT(printed(), ElementsAre("Ured: List T-1, 1 kom. Poleđina", "Ured: T-1: Čavli", "Ured: T-1: Čavli",
                                       AllOf(Holds("Ana Horvat"), Holds("OIB"))));
}

TEST_F(Printing, ReportGetsTheValuesOfItsParameterForm) {
    // "Radi" takes the typed date on to the chooser, and "Ispis" there prints it.
    office.openComponent("spec", "waybills").fill("startdate", QDate(2026, 3, 1)).press("Radi").press("Ispis");
    EXPECT_THAT(printed(), ElementsAre("Ured: od 01.03.2026"));
}

TEST_F(Printing, FormThatCannotBePrintedIsNamedAndDoesNotStopTheOthers) {
    // WAYBILL is sent to a variant that doesn't exist and ITEMS to a missing template file. The
    // first message names the form, the second the file, and LABEL still prints.
    choose("1", "", "WAYBILL", "ETALON9", "");
    updateRows(db(), obl_obr, {{obl_obr.rptfile, "nema.xml"}}, equals(obl_obr.id_obr, "ITEMS"));
    for (const char* problem : {"Tovarni list", "nema.xml"}) {
        script().expectMessage(problem);
        expectLoggedError(problem);
    }

    openChooser().press("Ispis");

    EXPECT_THAT(printed(), ElementsAre(Holds("Stranica 1 od 1")));
    EXPECT_EQ(hooksRun.join(", "),
              "before WAYBILL, after WAYBILL, before ITEMS, after ITEMS, before LABEL, after LABEL");
}

// Without a printer no form can be printed: one press is told so once, however many forms are ticked, and none is
// prepared.
TEST_F(Printing, AWorkstationWithoutAPrinterIsToldSoOnceAPress) {
    workstation.installed.clear();
    script().expectMessage("Na ovom računalu nije instaliran nijedan pisač.");
    expectLoggedError("nijedan pisač");

    openChooser().select(2).fillCell("", false).press("Ispis");

    EXPECT_THAT(printed(), ElementsAre());
    EXPECT_THAT(hooksRun, ElementsAre());
}

TEST_F(Printing, ModuleGetsAFormAsAFileOrLearnsThatItWasNotWritten) {
    // Has to succeed first: the last failure below uses this file as if it were a folder.
    EXPECT_TRUE(printToFile(offer("ITEMS"), "items.pdf"));
    EXPECT_EQ(pdfText("items.pdf").simplified(), "T-2: Žica T-2: Đon");

    addForm("BROKEN", "Pokvareni", "<text>{nema}</text>");
    addForm("ATTACHED", "Prilog", "");
    updateRows(db(), obl_obr, {{obl_obr.tip, "WORD"}}, equals(obl_obr.id_obr, "LABEL"));
    // The causes in order: a field that doesn't exist, an attachment never filled, a type that
    // can't be printed, a form that isn't stored, and a path that leads through a file. Each must
    // leave no file behind.
    const std::tuple<QString, QString, QString> failures[] = {{"BROKEN", "out.pdf", "nema"},
                                                              {"ATTACHED", "out.pdf", "ne sadrži PDF"},
                                                              {"LABEL", "out.pdf", "WORD"},
                                                              {"UNKNOWN", "out.pdf", "UNKNOWN"},
                                                              {"ITEMS", "items.pdf/out.pdf", "out.pdf"}};
    for (const auto& [form, path, problem] : failures) {
        script().expectMessage(problem);
        expectLoggedError(problem);
        EXPECT_FALSE(printToFile(offer(form), path));
        EXPECT_FALSE(QFile::exists(path));
    }
    EXPECT_THAT(printed(), ElementsAre());
}

TEST_F(Printing, ADocumentDeletedSinceItWasListedIsNotPrinted) {
    // The fixture still holds the key, and the items of T-2 are still stored; the missing waybill
    // alone has to stop the print.
    deleteRows(db(), waybill, equals(waybill.no, "T-2"));
    script().expectMessage("Dokument za ispis nije pronađen.");
    expectLoggedError("Dokument za ispis nije pronađen.");
    EXPECT_FALSE(printToFile(offer("ITEMS"), "items.pdf"));
    EXPECT_FALSE(QFile::exists("items.pdf"));
}

TEST_F(Printing, HeldPdfIsShownAndPrinted) {
    attachPdf();
    // Two copies make two jobs, each with both pages of the attachment.
    PrintJob job{.objId = second, .idObr = "ATTACHED", .idPrn = "Skladište", .tip = "PDFPRINT", .copies = 2};
    const Component printer = doCompFactory("printer", "factory", "waybills");

    EXPECT_TRUE(printer->execTask("PRINT", {}, job));
    ASSERT_THAT(printed(), ElementsAre(Holds("Skladište"), Holds("Skladište")));
    EXPECT_THAT(runTool("pdfinfo", {workstation.jobs[1].file}).simplified(), Holds("Pages: 2"));
    EXPECT_TRUE(script().noticed("Ispis u toku ..."));

    // With both set, the preview wins: the viewer opens and destFile is not written.
    job.preview = true;
    job.destFile = "unwanted.pdf";
    office.onDialog([](Screen viewer) {
        EXPECT_EQ(viewer.caption(), "Pregled i ispis dokumenata u PDF formatu");
        EXPECT_EQ(viewer.text("lblpage"), "Stranica 1 od 2");
        viewer.close();
    });
    withDialogs([&] { printer->execTask("PRINT", {}, job); });
    EXPECT_FALSE(QFile::exists("unwanted.pdf"));
}

TEST_F(Printing, EmbeddedViewDropsItsDocumentForOneThatIsNoPdf) {
    attachPdf();
    DocumentView view;
    view.loadFile("attached.pdf");
    EXPECT_EQ(view.pageCount(), 2);
    // The first 300 bytes are not a whole PDF. The view must not go on showing the two pages
    // loaded before, so the count drops to 0.
    EXPECT_THAT(errorOf([&] { view.loadPdf(readFile("attached.pdf").left(300)); }), Holds("nije moguće pročitati"));
    EXPECT_EQ(view.pageCount(), 0);
}

TEST_F(Printing, TourPrintsEveryFormOrSaysWhyNot) {
    attachPdf();
    // No factory offers this form, and its template names a field that doesn't exist, so the tour
    // has to report it rather than print it.
    addForm("ORPHAN", "Ničiji", "<text>{nema_takvog_polja}</text>");

    // The pattern is anchored at both ends to pick exactly these six forms. The filter then keeps
    // only the entries about ORPHAN.
    EXPECT_THAT(printEveryForm(".", "^(WAYBILL|ITEMS|LABEL|SPEC|ATTACHED|ORPHAN)$").filter("ORPHAN:"),
                ElementsAre(Holds("ORPHAN")));

    EXPECT_THAT(pdfText("SPEC.pdf"), Holds("od "));
    EXPECT_THAT(pdfText("ITEMS.pdf"), Holds("T-2: Đon"));
    // A held PDF is passed on byte for byte, not drawn again.
    EXPECT_EQ(readFile("ATTACHED.pdf"), readFile("attached.pdf"));
}

} // namespace
} // namespace vestar
