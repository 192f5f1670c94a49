/*
 * Tests the older print manager from its dialog down to the pages that reach the printers. The
 * fixture stores forms in obrasci, their variants in obl_obr and, through choose, the
 * workstation's variant and printer in prn_path. Each test then works the dialog with
 * openPrintManager and compares the jobs that TestPrinters collected. The prepared list keeps the
 * order of the callbacks around each form.
 */
#include "app/printing/older_print_manager.h"

#include "app/printing/tables.h"
#include "data/database/db.h"
#include "framework/context/app.h"
#include "platform/cursor/data_session.h"
#include "platform/files/files.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_printers.h"
#include "support/test_support.h"

namespace vestar {
namespace {

using testing::ElementsAre;

/// A receipt of an older form, its lines in a cursor of the form's own, printed through its own print-manager form.
struct OlderPrinting : testing::Test {
    Office office;
    TestPrinters workstation;
    DataSession session;
    // A reference to a cursor made by the session, so session has to be declared above it.
    Cursor& lines = session.create("primka", {{"roba", ColumnType::Text, 20}, {"kolicina", ColumnType::Integer}});
    QStringList prepared;

    OlderPrinting() {
        // The same id stands in owner_id of the rows that choose writes; with another one those
        // rows would not belong to this workstation.
        app().machineId = "PC-7";
        // The quantities lie on both sides of the form's filter, kolicina > 10: 40 and 120 pass, 5
        // does not, so Matice must be missing from each printout.
        for (const auto& [goods, quantity] : {std::pair{"Vijci", 40}, {"Matice", 5}, {"Podloške", 120}})
            lines.append({{"roba", goods}, {"kolicina", quantity}});
        lines.first();
        addForm("PRIMKA", "Primka", 2,
                "cStartSelect = \"primka\"\n; more than a few only\ncForWhile = \"kolicina > 10\"");
        addVariant("PRIMKA", "ETALON1", "GREPORT", "<detail><text>Standard {roba}</text></detail>");
        addVariant("PRIMKA", "USKI", "GREPORT", "<detail><text>Uski {roba} {kolicina}</text></detail>");
        addForm("NALJEPNICA", "Naljepnica", 1, "cStartSelect = \"primka\"");
        addVariant("NALJEPNICA", "ETALON1", "GREPORT", "<text>Naljepnica</text>");
    }

    static void addForm(const QString& form, const QString& name, int copies, const QString& dataenv) {
        insertRow(
            db(), obrasci,
            {{obrasci.id_obr, form}, {obrasci.naziv, name}, {obrasci.br_prim, copies}, {obrasci.dataenv, dataenv}});
    }
    static void addVariant(const QString& form, const QString& variant, const QString& type, const QString& content) {
        const QString path = QDir::current().filePath(form + variant + ".xml");
        // Empty content leaves the file unwritten while the row below still names it, which gives
        // a variant whose template is missing.
        if (!content.isEmpty())
            writeFile(path, ("<report>" + content + "</report>").toUtf8());
        insertRow(db(), obl_obr,
                  {{obl_obr.id_obr, form}, {obl_obr.id_obl, variant}, {obl_obr.tip, type}, {obl_obr.rptfile, path}});
    }
    // Either choice may be empty. An empty variant prints as ETALON1, and an empty printer leaves
    // the form to the one chosen for the run.
    static void choose(const QString& form, const QString& variant, const QString& printer) {
        insertRow(db(), prn_path,
                  {{prn_path.owner_type, "M"},
                   {prn_path.owner_id, "PC-7"},
                   {prn_path.id_obr, form},
                   {prn_path.id_obl, variant},
                   {prn_path.id_prn, printer}});
    }

    /// Opens the print-manager form and lets `use` work it.
    void openPrintManager(const std::function<void(Screen)>& use) {
        // The handler has to be in place first, since the next call opens the dialog that it
        // works.
        office.onDialog(use);
        runOlderPrintManager({.formIds = {"PRIMKA", "NALJEPNICA"},
                              .session = &session,
                              .preparePrintData =
                                  [this](const QString& id) {
                                      // A plus marks the preparation of a form and a minus its
                                      // closing, so one list shows both that the calls pair up and
                                      // that forms don't overlap.
                                      prepared << "+" + id;
                                      return true;
                                  },
                              .closePrintData = [this](const QString& id) { prepared << "-" + id; }});
    }

    QStringList printed() const { return workstation.printed(); }
};

TEST_F(OlderPrinting, TickedFormsPrintInTheWorkstationsVariantOnItsPrinterWithTheirCopies) {
    choose("PRIMKA", "USKI", "Skladište");
    choose("NALJEPNICA", "", "");
    // The variant turns the paper; its printer, copies and port do not count.
    updateRows(db(), obl_obr, {{obl_obr.obr_data, "ORIENTATION=1\r\nCOPIES=9\r\nDEVICE=Ured\r\nOUTPUT=LPT1"}},
               equals(obl_obr.id_obl, "USKI"));
    openPrintManager([](Screen form) {
        EXPECT_EQ(form.caption(), "Ispis");
        EXPECT_THAT(form.column("Naziv"), ElementsAre("Primka", "Naljepnica"));
        EXPECT_THAT(form.column("Br. prim."), ElementsAre("2", "1"));
        // The column without a caption is the tick box. PRIMKA keeps its two copies, while
        // NALJEPNICA is set to 0.
        form.select(0).fillCell("", true).select(1).fillCell("", true).fillCell("Br. prim.", 0).press("Ispis");
        form.press("Izlaz");
    });
    // The data environment's cursor and filter; no copies asked for still makes one.
    EXPECT_THAT(printed(), ElementsAre("Skladište: Uski Vijci 40 Uski Podloške 120",
                                       "Skladište: Uski Vijci 40 Uski Podloške 120", "Ured: Naljepnica"));
    EXPECT_THAT(prepared, ElementsAre("+PRIMKA", "-PRIMKA", "+NALJEPNICA", "-NALJEPNICA"));
    // PRIMKA's two copies are jobs 0 and 1, so the label is job 2. Only the first has a variant
    // with an ORIENTATION line and comes out wide; the label stays upright.
    EXPECT_THAT(runTool("pdfinfo", {workstation.jobs[0].file}), Holds("842 x 595"));
    EXPECT_THAT(runTool("pdfinfo", {workstation.jobs[2].file}), Holds("595 x 842"));
}

TEST_F(OlderPrinting, AFormWhoseRowNamesNoPrinterGoesToTheOneChosenForTheRun) {
    choose("PRIMKA", "USKI", "Ured");
    choose("NALJEPNICA", "", "");
    // Only the label has an empty printer, so only it follows this setting; PRIMKA stays on Ured,
    // its own.
    workstation.setCurrentName("Skladište");
    openPrintManager([](Screen form) {
        form.select(0).fillCell("", true).fillCell("Br. prim.", 1).select(1).fillCell("", true).press("Ispis");
        form.press("Izlaz");
    });
    EXPECT_THAT(printed(), ElementsAre("Ured: Uski Vijci 40 Uski Podloške 120", "Skladište: Naljepnica"));
}

// The first run finds no row in prn_path: it prints nothing but leaves a row with an empty variant
// for the ticked form. The second run finds that row and prints ETALON1 in the form's two copies.
TEST_F(OlderPrinting, AWorkstationWithoutAChoiceGetsARowAndPrintsInTheStandardVariantNextTime) {
    const auto tickFirstAndPrint = [](Screen form) { form.select(0).fillCell("", true).press("Ispis").press("Izlaz"); };
    openPrintManager(tickFirstAndPrint);
    EXPECT_THAT(printed(), ElementsAre());
    const QList<Record> rows = select(prn_path).rows(db());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][prn_path.owner_type], "M");
    EXPECT_EQ(rows[0][prn_path.owner_id], "PC-7");
    EXPECT_EQ(rows[0][prn_path.id_obr], "PRIMKA");
    EXPECT_EQ(rows[0][prn_path.id_obl], "");

    openPrintManager(tickFirstAndPrint);
    EXPECT_THAT(printed(),
                ElementsAre("Ured: Standard Vijci Standard Podloške", "Ured: Standard Vijci Standard Podloške"));
}

// Two forms are ticked but one message is expected. The empty prepared list shows that the printer
// is looked for before any form is prepared.
TEST_F(OlderPrinting, AWorkstationWithoutAPrinterIsToldSoOnceAPress) {
    choose("PRIMKA", "", "");
    choose("NALJEPNICA", "", "");
    workstation.installed.clear();
    script().expectMessage("Na ovom računalu nije instaliran nijedan pisač.");
    openPrintManager([](Screen form) {
        form.select(0).fillCell("", true).select(1).fillCell("", true).press("Ispis");
        form.press("Izlaz");
    });
    EXPECT_THAT(printed(), ElementsAre());
    EXPECT_THAT(prepared, ElementsAre());
}

TEST_F(OlderPrinting, PreviewShowsEachTickedFormOnceAndPrintsNothing) {
    choose("PRIMKA", "", "");
    choose("NALJEPNICA", "", "");
    QStringList shown;
    openPrintManager([&](Screen form) {
        // Each preview uses up one handler, so two are queued for two ticked forms. PRIMKA's
        // second copy must not open a third window.
        for (int each = 0; each < 2; ++each)
            office.onDialog([&](Screen preview) {
                shown << preview.caption();
                preview.close();
            });
        form.select(0).fillCell("", true).select(1).fillCell("", true).press("chkpreviewdoc").press("Ispis");
        form.press("Izlaz");
    });
    EXPECT_THAT(shown, ElementsAre("Pregled dokumenta", "Pregled dokumenta"));
    EXPECT_THAT(printed(), ElementsAre());
}

// Three ways to fail: NEMA has no row in obl_obr, PDF is of type PDFPRINT, and BEZ names a
// template file that was never written. In each case the call returns false without a message.
TEST_F(OlderPrinting, AVariantThatCannotPrintPrintsNothingAndSaysNothing) {
    addVariant("PRIMKA", "PDF", "PDFPRINT", "<text>PDF</text>");
    addVariant("PRIMKA", "BEZ", "GREPORT", "");
    for (const char* variant : {"NEMA", "PDF", "BEZ"}) {
        SCOPED_TRACE(variant);
        // On the first pass prn_path is empty, so this changes nothing and choose inserts the row.
        // Later passes rewrite that same row with the next variant.
        updateRows(db(), prn_path, {{prn_path.id_obl, variant}}, Sql{"1 = 1"});
        if (select(prn_path).rows(db()).isEmpty())
            choose("PRIMKA", variant, "");
        EXPECT_FALSE(printOlderForm("PRIMKA", 1, false, session));
    }
    EXPECT_THAT(printed(), ElementsAre());
    // The templates stay as they were.
    EXPECT_EQ(readFile("PRIMKAUSKI.xml"), "<report><detail><text>Uski {roba} {kolicina}</text></detail></report>");
}

} // namespace
} // namespace vestar
