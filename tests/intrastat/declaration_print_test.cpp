/*
 * Prints the form and the specification of a declaration to PDF and checks the text that can be
 * read back. Most tests go through print(), which asks the print manager for a job and has the
 * printer component render it; one goes through the buttons of the list and the editor instead.
 * Some use the sample rows of the office, others insert declarations with a chosen type and number
 * of items.
 */
#include "app/printing/print_controller.h"
#include "app/printing/print_manager.h"
#include "data/database/db.h"
#include "framework/component/component.h"
#include "intrastat/declaration/tables.h"
#include "platform/files/files.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/scripted_prompts.h"
#include "support/test_printers.h"

namespace vestar {
namespace {

struct DeclarationPrint : testing::Test {
    Office office{{.rows = Rows::Sample, .edition = "MIRDAN"}};

    // A print job is told only the key and reads the declaration itself, so the row has to be in
    // the database when the printing starts.
    static Record keyOf(const QString& number) {
        return {{"uq_id",
                 select(insthead).columns({insthead.uq_id}).where(equals(insthead.declrefnum, number)).value(db())}};
    }

    /// The text of the form as printed, and the goods lines that it was printed over.
    static std::pair<QString, int> print(const QString& form, const Record& key) {
        const Component printer = doCompFactory("printer", "factory", "inst");
        const Component manager = doCompFactory("data", "factory", "printman");
        const PrintJob job = manager->modelAs<PrintManagerModel>().jobFor({form, key, {"inst", "printer"}});
        // Rendering comes before the item count below, because the count is of the lines the
        // printer holds after it has prepared the form.
        writeFile(form + ".pdf", dynamic_cast<PrintController&>(*printer).render(job)->toPdf());
        // Runs of white space are collapsed, so cells that stand apart on the page can be matched
        // as one string, such as "0000001 193,900 6.254 6.254".
        return {pdfText(form + ".pdf").simplified(), printer->cursor(institem).count()};
    }

    static QString declaration(const QString& type, int items) {
        // Counts on across calls, so no two declarations share a number or a guid: the first is
        // T-1 with "D1" padded by zeros to 32 characters.
        static int made = 0;
        const QString number = "T-" + QString::number(++made);
        const QString guid = QString("D%1").arg(made).leftJustified(32, '0');
        const qint64 id = insertRow(db(), insthead,
                                    {{"declrefnum", number},
                                     {"typeofdecl", type},
                                     {"cguid", guid},
                                     {"psipartyname", "Alfa d.o.o."},
                                     {"goodsflowdir", "1"},
                                     {"totalnumitems", Decimal(items)}});
        // Items are tied to the head by both its key and its guid. The item number becomes the
        // last digit of the commodity code, which stays at eight digits for up to nine items.
        for (int item = 1; item <= items; ++item)
            insertRow(db(), institem,
                      {{"puq_id", id},
                       {"pcguid", guid},
                       {"itemnum", itemNumber(item)},
                       {"cn8code", "7318159" + QString::number(item)},
                       {"goodsdesc", "Vijci"}});
        return number;
    }
};

TEST_F(DeclarationPrint, TheFormShowsTheUnitPeriodAndItemsAndTheSpecificationItsInvoices) {
    // No condition is given, so this takes the first declaration that the sample rows yield.
    const Record sample = keyOf(select(insthead).columns({insthead.declrefnum}).value(db()).text());
    const auto [form, lines] = print("INSTFORM", sample);
    EXPECT_EQ(lines, 1);
    for (const char* shown :
         {"INTRASTAT OBRAZAC", "PRIJEM", "Željezarija Kupa d.o.o.", "12 / 2026", "73181595",
          "Vijak sa šesterokutnom glavom M8 x 40", "DAP 1", "193,900", "6.254", "0000001 193,900 6.254 6.254"})
        EXPECT_TRUE(form.contains(QString::fromUtf8(shown))) << shown << "\n" << form.toStdString();
    const QString specification = print("INSTSPECDOC", sample).first;
    EXPECT_TRUE(specification.contains("2026-0417")) << specification.toStdString();
    EXPECT_TRUE(specification.contains("Isarmetall GmbH"));
    EXPECT_FALSE(specification.contains("R-1183/26")) << "not one of its invoices";
}

TEST_F(DeclarationPrint, TheListAndTheEditorOfferTheFormAndTheSpecificationOfTheDeclarationAtHand) {
    const QStringList offered{"Intrastat obrazac", "Specifikacija dokumenata Intrastat obrasca"};
    const Screen list = office.open("Intrastat obrasci");
    const Screen chooser = list.press("cmdprint");
    EXPECT_EQ(chooser.column("Naziv dokumenta"), offered);
    // The handler is set before the preview is opened, since it has to save and close that dialog
    // while the press on "Pregled" is still running.
    office.onDialog([](Screen preview) {
        script().chooseFile("form.pdf");
        preview.press("Spremi PDF").press("Zatvori");
    });
    // One of the two offered documents is unticked before the preview.
    chooser.select(1).fillCell("", false).press("Pregled");
    EXPECT_TRUE(pdfText("form.pdf").contains(QString::fromUtf8("Željezarija Kupa d.o.o.")));
    chooser.close();

    const Screen editor = list.press("cmdedit");
    EXPECT_EQ(editor.press("cmdprint").column("Naziv dokumenta"), offered);
}

TEST_F(DeclarationPrint, AnEmptyFormAndADeletionPrintOneBlankGoodsLineAfterTheirItems) {
    const struct {
        const char* type;
        int items;
        int printed;
    } cases[]{{"0", 0, 1}, {"B", 2, 3}, {"I", 0, 0}, {"N", 1, 1}};
    // The extra line depends on the type and not on the count: type "B" with two items prints
    // three lines and type "0" without items prints one, whereas "I" without items prints none.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        const QString number = declaration(each.type, each.items);
        EXPECT_EQ(print("INSTFORM", keyOf(number)).second, each.printed);
        EXPECT_EQ(select(institem).where(equals(institem.puq_id, keyOf(number).value("uq_id"))).rows(db()).size(),
                  each.items)
            << "the blank line is never stored";
    }
    // A declaration without linked invoices still prints a specification, with a sentence in place
    // of the list.
    EXPECT_TRUE(print("INSTSPECDOC", keyOf(declaration("I", 1))).first.contains("Obrazac nema povezanih računa."));
}

TEST_F(DeclarationPrint, ADeclarationThatIsGoneIsNotPrintedAndTheOperatorIsTold) {
    TestPrinters printers;
    // The key is taken while the row exists, then the row is deleted, as happens when a
    // declaration disappears between choosing and printing it.
    const Record key = keyOf(declaration("I", 1));
    deleteRows(db(), insthead, equals(insthead.uq_id, key.value("uq_id")));
    expectLoggedError("");
    script().expectMessage("");
    // Failure has to show in both ways: the call returns false and no file is left behind.
    EXPECT_FALSE(printToFile({"INSTFORM", key, {"inst", "printer"}}, "gone.pdf"));
    EXPECT_FALSE(QFile::exists("gone.pdf"));
}

} // namespace
} // namespace vestar
