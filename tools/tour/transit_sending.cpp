/*
 * Takes the sample office's first transit declaration through copying, signing, sending, printing,
 * cancelling and checking, saving pictures, a PDF and the sent message on the way. A second, short
 * walk saves the print chooser. Answers to dialogs are registered before the key or button that
 * opens them, so the order of those pairs matters. Later steps work on the list's current row,
 * which is the copy once it has been saved.
 */
#include "tour.h"

#include "data/database/db.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"
#include "support/customs.h"
#include "transit/declaration/tables.h"

#include <QDir>
#include <QSslCertificate>

namespace vestar {
namespace {

/// The certificate that a signed document carries.
QByteArray signerOf(const QByteArray& document) {
    // The element holds the certificate as Base64 of its DER bytes, which is turned into PEM for
    // the file written below.
    const QString encoded = XmlDocument::fromBytes(document).find("X509Certificate").text();
    return QSslCertificate(QByteArray::fromBase64(encoded.toLatin1()), QSsl::Der).toPem();
}

TEST_F(Tour, SendingATransitDeclaration) {
    Customs customs{office, Customs::Pin::ToBeAsked};
    // Registers what to do with a dialog still to come: fill it, save its picture, press the
    // button. It must be called before the command that opens the dialog. The arguments are
    // captured by copy because the handler runs after this call has returned.
    const auto look = [this](const QString& name, const char* button, const Record& entries = {}) {
        office.onDialog([=, this](Screen dialog) {
            visit(dialog.fill(entries), "ncts-" + name);
            dialog.press(button);
        });
    };
    const Screen list = office.open("NCTS");
    const int listed = list.rows();

    // The first declaration copied, its lorry changed, and saved with an LRN of its own.
    script().expectMessage("Prijava ima 3 imenovanja");
    const Screen copy = list.select(0).key("Ctrl+U");
    // Fifteen Enter lead from the type of declaration to the lorry's registration.
    copy.key(QStringList(15, "Return").join(", "));
    // The next line types without naming a field, so the text lands wherever the focus stands; a
    // wrong count of Enter shows here first.
    EXPECT_EQ(copy.focused(), "idtrmdep");
    copy.type("ZG1234-AB").key("Ctrl+S");
    EXPECT_EQ(copy.text("idtrmdep"), "ZG1234-AB");
    const QString lrn = copy.text("locrefnum");
    EXPECT_FALSE(lrn.isEmpty());
    visit(copy.page("Osnovni podaci"), "ncts-kopija");
    copy.key("Esc");
    EXPECT_FALSE(copy.isOpen());
    EXPECT_EQ(list.rows(), listed + 1);
    EXPECT_EQ(list.cell("LRN"), lrn);

    // Signed with the card, whose PIN is asked for, sent, and released for transit.
    look("pin", "U redu", {{"pin", sandbox::Credentials::cardPin}});
    list.key("Ctrl+G").key("Ctrl+F5");
    EXPECT_EQ(list.cell("LRN"), lrn);
    // The whole MRN must match: in 2026 that is "26HR" and fourteen more digits or capitals,
    // eighteen characters in all.
    EXPECT_THAT(list.cell("MRN").toStdString(),
                testing::MatchesRegex(today().toString("yy").toStdString() + "HR[0-9A-Z]{14}"));
    EXPECT_EQ(list.cell("Status"), "029");
    EXPECT_FALSE(list.within("gridg2bmsg").column("Vrsta").isEmpty());
    visit(list, "ncts-poslano");

    // The accompanying document alone.
    const Screen chooser = list.key("Ctrl+P");
    // Every row is set, not just the wanted one, so a form that was already ticked is cleared.
    for (int row = 0; row < chooser.rows(); ++row)
        chooser.select(row).fillCell("", chooser.cell(row, "Naziv dokumenta") == "Prateća provozna/sigurnosna isprava");
    office.onDialog([this](Screen preview) {
        script().chooseFile(QDir(outputFolder("forms")).filePath("ncts-pratece.pdf"));
        preview.press("Spremi PDF").press("Zatvori");
    });
    chooser.key("Alt+P");

    const QDir messages(outputFolder("messages"));
    const QByteArray sent = customs.lastMessage().document;
    writeFile(messages.filePath("CC015B.xml"), sent);
    // The certificate comes from the same bytes as CC015B.xml, so the two files belong together.
    writeFile(messages.filePath("signer.pem"), signerOf(sent));

    // The condition holds for every row, so the whole table gets the amount 1, not just the rows
    // of this declaration.
    updateRows(db(), gua, {{gua.authamt, 1}}, "1 = 1");
    // Two dialogs are prepared for the single press below, the authorisation code first and the
    // reason second.
    look("autorizacija", "RADI", {{"fldauthcode", "JS-9052-MP"}});
    look("ponistenje", "Snimi", {{"edreason", "Pošiljatelj je odustao od otpreme."}});
    list.press("cmdexpg2b_ie014");

    look("provjera", "Zatvori");
    list.press("cmdnew").press("cmdvalidateall");
}

TEST_F(Tour, TransitPrintChooser) {
    const Screen chooser = office.open("NCTS").press("cmdprint");
    visit(chooser, "ncts-ispis");
    chooser.close();
}

} // namespace
} // namespace vestar
