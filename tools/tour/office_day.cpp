#include "tour.h"

#include "platform/environment/clock.h"
#include "sandbox/einvoice/einvoice_service.h"
#include "sandbox/tax/tax_service.h"

#include <QDir>

namespace vestar {
namespace {

/// The released import declaration of the sample office is charged, fiscalised and sent as an e-invoice; the
/// carrier of a transit declaration gets a receipt; the day's cash is booked and the turnover goes to the accounts.
/// Each step is typed with the keys that the README gives, and each figure that it names is checked.
TEST_F(Tour, WalkingTheOfficeDayFromAReleasedDeclarationToTheAccounts) {
    const sandbox::Credentials credentials{"credentials"};
    const sandbox::TaxService tax{credentials};
    tax.writeSettings();
    const sandbox::EInvoiceService einvoices{credentials};
    einvoices.writeSettings();

    // The sample office made out two invoices of this type yesterday and two receipts two and three days ago: on the
    // first days of a year those count in the year before, and the walk's numbers start the new year's.
    const auto madeThisYear = [](int daysAgo) { return today().addDays(-daysAgo).year() == today().year(); };
    const QString number = QString("%1/ZG1/3").arg(madeThisYear(1) ? 3 : 1);
    const QString receiptNumber = QString("%1/%2").arg(1 + madeThisYear(2) + madeThisYear(3)).arg(today().year());
    const QString day = today().toString("dd.MM.yyyy");
    const auto periodOf = [](const Screen& form) {
        return QStringList{form.text("startdate"), form.text("starttime"), form.text("enddate")};
    };

    // 1. The invoice of the released declaration UV-1.
    const Screen declarations = office.open("AIS - pregled").select("Kom. broj", "UV-1");
    const QString lrn = declarations.cell("LRN"), mrn = declarations.cell("MRN");
    ASSERT_FALSE(mrn.isEmpty());
    const Screen invoice = declarations.key("Ctrl+Shift+F3");
    EXPECT_EQ(invoice.text("customername"), "Elektro Vid d.o.o.");
    EXPECT_EQ(invoice.page("Ostalo").text("gdlocrefnum"), lrn);
    EXPECT_EQ(invoice.text("gdrefnum"), mrn);
    invoice.page("Račun").choose("doctype", "Gotovinski račun").key("Return, Return");
    EXPECT_EQ(invoice.focused(), "fispaycode");
    invoice.choose("fispaycode", "GOTOVINA");

    // 2. A line of the service 14, chosen from its list, and the invoice's number.
    invoice.key("Alt+3, Ctrl+Tab, Ctrl+N");
    EXPECT_EQ(invoice.focused(), "sifra");
    invoice.type("14").key("F5");
    office.front().key("Return");
    EXPECT_EQ(invoice.text("tekst"), "Izrada deklaracije");
    EXPECT_EQ(invoice.key("Return, Return").focused(), "iznbp");
    invoice.type("60").key("Ctrl+S");
    EXPECT_EQ(invoice.text("totalamount"), "75,00");
    invoice.key("Alt+1, Ctrl+S");
    EXPECT_EQ(invoice.page("Račun").text("docrefnum"), number);
    // The invoice's time, to the second, is at the latest this.
    const QDateTime saved = now();

    // 3. The JIR, and the invoice locked.
    invoice.key("Ctrl+Shift+F");
    EXPECT_FALSE(invoice.page("Ostalo").text("fisseccode").isEmpty());
    EXPECT_FALSE(invoice.text("fisjir").isEmpty());
    EXPECT_TRUE(invoice.checked("docislocked"));
    visit(invoice.page("Račun"), "racun-s-jir");

    const Screen chooser = invoice.key("Ctrl+P");
    visit(chooser, "racun-ispis");
    for (int row = 0; row < chooser.rows(); ++row)
        chooser.select(row).fillCell("", row == 0);
    office.onDialog([this](Screen preview) {
        visit(preview, "racun-pregled-ispisa");
        script().chooseFile(QDir(outputFolder("forms")).filePath("racun-s-jir.pdf"));
        preview.press("Spremi PDF").press("Zatvori");
    });
    chooser.key("Alt+P");
    office.front().key("Esc");
    EXPECT_FALSE(chooser.isOpen());
    office.front().key("Esc");
    EXPECT_FALSE(invoice.isOpen());

    // 4. The e-invoice, and the status that the service gave.
    const Screen invoices = office.open("Računi").select("Račun br.", number);
    invoices.key("Ctrl+Shift+L");
    EXPECT_EQ(invoices.cell("Status eRačuna"), "30");
    invoices.key("Ctrl+Shift+K");
    visit(invoices, "racun-eracun");

    // 5. A receipt for the carrier of the declaration with the status 028.
    const Screen receipt = office.open("NCTS").select("Status", "028").key("Ctrl+Shift+F4");
    EXPECT_EQ(receipt.text("customername"), "Panon prijevoz d.o.o.");
    EXPECT_FALSE(receipt.text("drivername").isEmpty());
    EXPECT_EQ(receipt.key("Ctrl+Tab, Ctrl+Tab").focused(), "ctlrcpitemgrdsifra");
    receipt.type("USL001").key("Return, Ctrl+S, Alt+1, Ctrl+S");
    EXPECT_EQ(receipt.text("docrefnum"), receiptNumber);
    visit(receipt, "potvrda");
    receipt.key("Esc");

    // 6. The day's cash invoices in one pay-in voucher. The closing counts what was made before the second in which its
    // window opens, which an operator's day leaves long behind the invoice, and a quick walk may not.
    office.waitUntil([&] { return now() > saved; });
    const Screen closing = office.open("Zaključenje blagajne");
    EXPECT_EQ(periodOf(closing), QStringList({day, "00:00:00", day}));
    EXPECT_EQ(closing.text("fldouaccntcode"), "ZG1");
    visit(closing, "zakljucenje-blagajne");
    script().expectMessage("Napravljeni blagajnički dokumenti");
    closing.key("Ctrl+Return");
    const Screen vouchers = office.open("Blagajna");
    const QString voucher = vouchers.cell(0, "Broj");
    EXPECT_EQ(script().asked.last().text,
              "Napravljeni blagajnički dokumenti:\nUPL " + voucher + ", blagajna B001: 75,00 EUR");
    EXPECT_EQ(vouchers.cell(0, "Iznos"), "75,00");
    visit(vouchers, "blagajna-nakon-zakljucenja");
    const Screen booked = office.open("Računi").select("Račun br.", number).key("Ctrl+I");
    EXPECT_EQ(booked.page("Ostalo").text("blgdocrefnum"), voucher);
    booked.key("Esc");

    // 7. The period's turnover for the accounting program, up to the end of the day, since the closing may have
    // booked within the second that the window opened.
    const Screen turnover = office.open("Izvoz prometa u računovodstvo");
    EXPECT_EQ(periodOf(turnover), QStringList({day, "00:00:00", day}));
    turnover.fill("endtime", "23:59:59");
    visit(turnover, "izvoz-prometa");
    const QString proposed = "ops_" + today().toString("yyyyMMdd") + ".xml";
    const QString exported = QDir(outputFolder("exports")).filePath(proposed);
    script().chooseFile(exported);
    turnover.key("Ctrl+Return");
    EXPECT_EQ(script().fileRequests.last().suggestion, proposed);
    EXPECT_TRUE(QFile::exists(exported));
}

/// A reversed invoice of the day before stands out in the list.
TEST_F(Tour, ReversedInvoice) {
    const Screen invoices = office.open("Računi").select("Račun br.", "2/ZG1/2").press("STORNO");
    visit(invoices, "racun-storniran");
}

} // namespace
} // namespace vestar
