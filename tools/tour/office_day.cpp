#include "tour.h"

#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "sandbox/einvoice/einvoice_service.h"
#include "sandbox/tax/tax_service.h"

#include <QDir>

namespace vestar {
namespace {

/// The released import declaration of the sample office is charged, fiscalised and sent as an e-invoice; the
/// carrier of a transit declaration gets a receipt; the day's cash is booked and the turnover goes to the accounts.
TEST_F(Tour, WalkingTheOfficeDayFromAReleasedDeclarationToTheAccounts) {
    const sandbox::Credentials credentials{"credentials"};
    const sandbox::TaxService tax{credentials};
    tax.writeSettings();
    const sandbox::EInvoiceService einvoices{credentials};
    einvoices.writeSettings();

    const Screen declarations = office.open("AIS - pregled").select("Kom. broj", "UV-1");
    const Screen invoice = declarations.press("RAČUN");
    invoice.page("Račun").choose("doctype", "Gotovinski račun").key("Tab");
    invoice.choose("fispaycode", "GOTOVINA");
    invoice.key("Alt+3, Ctrl+Tab, Ctrl+N");
    invoice.within("pgitem").fill({{"sifra", "14"}, {"iznbp", 60}}).key("Ctrl+S");
    invoice.key("Ctrl+S").press("JIR");
    visit(invoice.page("Račun"), "racun-s-jir");

    const Screen chooser = invoice.press("cmdprint");
    visit(chooser, "racun-ispis");
    for (int row = 0; row < chooser.rows(); ++row)
        chooser.select(row).fillCell("", row == 0);
    office.onDialog([this](Screen preview) {
        visit(preview, "racun-pregled-ispisa");
        script().chooseFile(QDir(outputFolder("forms")).filePath("racun-s-jir.pdf"));
        preview.press("Spremi PDF").press("Zatvori");
    });
    chooser.press("Pregled");
    invoice.close();

    const Screen invoices = office.open("Računi");
    invoices.press("->eRačun");
    visit(invoices, "racun-eracun");
    // A reversed invoice of the day before stands out in the list.
    invoices.select("Račun br.", "2/ZG1/2").press("STORNO");
    visit(invoices, "racun-storniran");

    const Screen receipt = office.open("NCTS").select("Status", "028").press("POTVRDA");
    receipt.within("grid1").fillCell("Šifra", "USL001");
    receipt.press("cmdsave");
    visit(receipt, "potvrda");
    receipt.close();

    const Screen closing = office.open("Zaključenje blagajne");
    visit(closing, "zakljucenje-blagajne");
    script().expectMessage("Napravljeni blagajnički dokumenti");
    closing.press("cmddo");
    visit(office.open("Blagajna"), "blagajna-nakon-zakljucenja");

    // Up to the end of the day, since the closing may have booked within the second that the window opened.
    const Screen turnover = office.open("Izvoz prometa u računovodstvo").fill("endtime", "23:59:59");
    visit(turnover, "izvoz-prometa");
    script().chooseFile(QDir(outputFolder("exports")).filePath("ops.xml"));
    turnover.press("Radi");
}

} // namespace
} // namespace vestar
