/*
 * Takes one import wizard through two formats, an XML file of invoices and a workbook of receipts
 * that the test writes itself, and then opens the import of items from an invoice's editor. The
 * wizard is not reopened between the formats: it is led back from its last page, and the new
 * choices replace the old ones.
 */
#include "tour.h"

#include "platform/files/files.h"
#include "platform/files/workbook.h"

namespace vestar {
namespace {

/// The source invoices belong to that edition.
struct IntrastatTour : Tour {
    IntrastatTour() : Tour("MIRDAN") {}
};

TEST_F(IntrastatTour, SourceInvoiceImportWizard) {
    const Screen list = office.open("Računi za INTRASTAT obrazac");
    const Screen wizard = list.press("cmdimport");
    visit(wizard.choose("dataformat", "Zuv XML datoteka v1.0").fill("datafile", "racuni.xml"), "uvoz-racuna-datoteka");
    visit(wizard.press("pgfilecho/Cmdnext1"), "uvoz-racuna-pocetak");
    // Back to the choice of the file, where the second format is chosen below.
    wizard.press("pgfinish/cmdprev");

    Sheet sheet{.name = "Primitci"};
    // One receipt, a value for each column. The cells have no names, so their order matters, and
    // the empty text has to stay to keep the later ones in their columns.
    const QList<Value> receipt{"73181595",
                               "A1",
                               "Vijak šesterokutni",
                               "",
                               "S1",
                               "Kovinar d.o.o.",
                               "SI",
                               "SI",
                               Value(10_d),
                               Value(5_d),
                               Value(100_d),
                               "EUR",
                               "ZG1",
                               "N-1",
                               "OTP-1",
                               "10",
                               "UR-100",
                               "J-1",
                               QDate(2026, 3, 2),
                               QDate(2026, 3, 5)};
    sheet.rows << receipt;
    // Written before the wizard is asked to read it, under the same relative name that is filled
    // in below.
    writeFile("primitci.xls", toWorkbook(sheet));
    wizard.choose("dataformat", "Trolden - primitci")
        .fill({{"datafile", "primitci.xls"}, {"customername", "Agrovita d.o.o."}});
    visit(wizard.press("pgfilecho/Cmdnext1"), "uvoz-primitaka");
    visit(wizard.press("pginvcho/cmdnewissuers"), "uvoz-primitaka-novi-partneri");
    visit(wizard.press("pginvcho/cmdnewarticles"), "uvoz-primitaka-novi-artikli");

    const Screen editor = list.select("Broj računa", "2026-0417").press("cmdedit");
    visit(editor.press("cmdimport").choose("dataformat", "KORVA").fill("datafile", "korva.txt"),
          "uvoz-stavaka-datoteka");
}

} // namespace
} // namespace vestar
