/*
 * Follows a month's Intrastat declaration through the windows, from the invoices read from a file
 * to the registered and printed form. The wizard sums the saved invoices into a declaration, which
 * is checked, saved and sent from the list. Each stage works on what the one before has stored, so
 * the steps cannot change places, and the figures checked at the end come from the invoices at the
 * start.
 */
#include "tour.h"

#include "platform/environment/resources.h"
#include "support/customs.h"
#include "support/test_support.h"

#include <QColor>
#include <QDir>
#include <QTableView>

namespace vestar {
namespace {

/// The month's declaration belongs to that edition.
struct IntrastatSendingTour : Tour {
    IntrastatSendingTour() : Tour("MIRDAN") {}
};

TEST_F(IntrastatSendingTour, WalkingTheMonthsDeclarationFromItsInvoicesToCustoms) {
    // Made before anything is sent and kept for the whole walk.
    Customs customs{office};
    const Screen invoices = office.open("Računi za INTRASTAT obrazac");
    // Counted before the wizard opens, so that once it has closed the difference is the invoice
    // editors alone.
    const int windows = office.captions().size();
    const Screen reader = invoices.key("Ctrl+Shift+I");
    reader.choose("dataformat", "Zuv XML datoteka v1.0")
        .fill("datafile", resourcePath("test_data/intrastat/racuni.xml"))
        .key("Alt+PgDown")
        .key("Ctrl+Shift+I");
    reader.key("Ctrl+Shift+C");
    EXPECT_FALSE(reader.isOpen());
    // Each invoice of the file is saved in an editor of its own, which stays open.
    EXPECT_EQ(office.captions().size(), windows + 3) << office.captions().join(", ").toStdString();
    EXPECT_EQ(office.front().text("customername") + ", " + office.front().text("customerstrandnum"),
              "Željezarija Kupa d.o.o., Mala Švarča 12");
    visit(office.front(), "intrastat-racun-iz-datoteke");

    const Screen list = office.open("Intrastat obrasci");
    const Screen wizard = list.key("Ctrl+Shift+W");
    // The month, the year and the direction decide which invoices are taken, so they are set
    // before the next page.
    wizard.choose("refpermonth", "11").choose("refperyear", "2026").choose("goodsflowdir", "1 - Prijem");
    visit(wizard.key("Alt+PgDown"), "intrastat-kreiranje-obrasca");
    wizard.key("Ctrl+Return");
    wizard.key("Ctrl+Shift+C");
    EXPECT_FALSE(wizard.isOpen());
    // The wizard is closed by now, which leaves the editor of the declaration it made in front.
    const Screen editor = office.front();
    // Summed by commodity code and countries into three items.
    QStringList countries = editor.page("Stavke").within("items").column("Zemlja partnera");
    // Sorted first, so that the check does not depend on the order in which the items were made.
    countries.sort();
    EXPECT_EQ(countries, QStringList({"AT", "DE", "SI"}));
    visit(editor.page("Stavke"), "intrastat-stavke-obrasca");
    editor.key("Alt+1, Ctrl+S");
    // Each handler is set just before the step that brings up its dialog: this one for the invoice
    // lines behind an item, the next for the result of the check.
    office.onDialog([this](Screen lines) {
        visit(lines, "intrastat-racuni-stavke");
        lines.close();
    });
    editor.page("Stavke").press("cmdinfo");
    office.onDialog([this](Screen result) {
        // No rows means that the check found nothing to report.
        EXPECT_EQ(result.rows(), 0);
        visit(result, "intrastat-provjera-obrasca");
        result.close();
    });
    editor.key("F9");
    editor.key("Esc");
    EXPECT_FALSE(editor.isOpen());

    // The list follows the save of the wizard's declaration; the reply comes with the next reading.
    list.select("Mjesec", "11").key("Ctrl+G").key("Ctrl+F5");
    visit(list, "intrastat-obrazac-registriran");
    // 1,140.00, 885.00 and 1,290.00 euros at 7.5345, each item in whole kuna: 8,589 + 6,668 + 9,720.
    EXPECT_EQ(list.cell("Statistička vrijednost"), "24.977");
    EXPECT_EQ(list.cell("Neto masa"), "568,000");
    EXPECT_FALSE(list.cell("Broj").isEmpty());
    EXPECT_FALSE(list.cell("Registracijski broj").isEmpty());
    // Registered: navy.
    EXPECT_EQ(list.control<QTableView>("grid1").currentIndex().data(Qt::ForegroundRole).value<QColor>(),
              QColor(0, 0, 128));
    list.press("cmdg2bmsgtree");
    visit(office.window("Prikaz poruka"), "intrastat-poruke-obrasca");
    // Closed before the keys for printing go to the list.
    office.window("Prikaz poruka").close();

    const Screen chooser = list.key("Ctrl+P");
    // Ticks the form and clears each other document, whatever was ticked before.
    for (int row = 0; row < chooser.rows(); ++row)
        chooser.select(row).fillCell("", chooser.cell(row, "Naziv dokumenta") == "Intrastat obrazac");
    office.onDialog([this](Screen preview) {
        // The name has to be waiting before the button asks for a file.
        script().chooseFile(QDir(outputFolder("forms")).filePath("intrastat-obrazac-studeni.pdf"));
        preview.press("Spremi PDF").press("Zatvori");
    });
    chooser.key("Alt+P");
}

} // namespace
} // namespace vestar
