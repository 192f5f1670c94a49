#include "tour.h"

#include "platform/environment/resources.h"
#include "support/customs.h"
#include "support/test_support.h"

#include <QDir>

namespace vestar {
namespace {

/// The month's declaration belongs to that edition.
struct IntrastatSendingTour : Tour {
    IntrastatSendingTour() : Tour("MIRDAN") {}
};

TEST_F(IntrastatSendingTour, WalkingTheMonthsDeclarationFromItsInvoicesToCustoms) {
    Customs customs{office};
    const Screen invoices = office.open("Računi za INTRASTAT obrazac");
    const Screen reader = invoices.press("cmdimport");
    reader.choose("dataformat", "Zuv XML datoteka v1.0")
        .fill("datafile", resourcePath("test_data/intrastat/racuni.xml"))
        .press("pgfilecho/Cmdnext1")
        .press("pgfinish/cmdImport");
    reader.close();
    // Each invoice of the file is saved in an editor of its own, which stays open.
    visit(office.front(), "intrastat-racun-iz-datoteke");

    const Screen list = office.open("Intrastat obrasci");
    const Screen wizard = list.press("cmdfrmgen");
    wizard.choose("refpermonth", "11").choose("refperyear", "2026").choose("goodsflowdir", "1 - Prijem");
    visit(wizard.press("cmdnext"), "intrastat-kreiranje-obrasca");
    wizard.press("cmdcreate");
    wizard.close();
    const Screen editor = office.front();
    visit(editor.page("Stavke"), "intrastat-stavke-obrasca");
    editor.press("cmdsave");
    office.onDialog([this](Screen lines) {
        visit(lines, "intrastat-racuni-stavke");
        lines.close();
    });
    editor.page("Stavke").press("cmdinfo");
    office.onDialog([this](Screen result) {
        visit(result, "intrastat-provjera-obrasca");
        result.close();
    });
    editor.press("cmdvalidateall");
    editor.close();

    // The list follows the save of the wizard's declaration; the reply comes with the next reading.
    list.select("Mjesec", "11").press("-> G2B").press("cmdreloadg2b");
    visit(list, "intrastat-obrazac-registriran");
    // 1,140.00, 885.00 and 1,290.00 euros at 7.5345, each item in whole kuna: 8,589 + 6,668 + 9,720.
    EXPECT_EQ(list.cell("Statistička vrijednost"), "24.977");
    EXPECT_EQ(list.cell("Neto masa"), "568,000");
    EXPECT_FALSE(list.cell("Registracijski broj").isEmpty());
    list.press("cmdg2bmsgtree");
    visit(office.window("Prikaz poruka"), "intrastat-poruke-obrasca");
    office.window("Prikaz poruka").close();

    const Screen chooser = list.press("cmdprint");
    for (int row = 0; row < chooser.rows(); ++row)
        chooser.select(row).fillCell("", chooser.cell(row, "Naziv dokumenta") == "Intrastat obrazac");
    office.onDialog([this](Screen preview) {
        script().chooseFile(QDir(outputFolder("forms")).filePath("intrastat-obrazac-studeni.pdf"));
        preview.press("Spremi PDF").press("Zatvori");
    });
    chooser.press("Pregled");
}

} // namespace
} // namespace vestar
