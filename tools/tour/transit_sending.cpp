#include "tour.h"

#include "data/database/db.h"
#include "platform/files/files.h"
#include "support/customs.h"
#include "transit/declaration/tables.h"

#include <QDir>
#include <QSslCertificate>

namespace vestar {
namespace {

/// The certificate that a signed document carries.
QByteArray signerOf(const QByteArray& document) {
    const QString encoded = XmlDocument::fromBytes(document).find("X509Certificate").text();
    return QSslCertificate(QByteArray::fromBase64(encoded.toLatin1()), QSsl::Der).toPem();
}

TEST_F(Tour, SendingATransitDeclaration) {
    Customs customs{office, Customs::Pin::ToBeAsked};
    const auto look = [this](const QString& name, const char* button, const Record& entries = {}) {
        office.onDialog([=, this](Screen dialog) {
            visit(dialog.fill(entries), "ncts-" + name);
            dialog.press(button);
        });
    };
    const Screen list = office.open("NCTS");

    script().expectMessage("Prijava ima 3 imenovanja");
    const Screen copy = list.press("cmdclone").fill("idtrmdep", "ZG1234-AB").press("cmdsave");
    visit(copy.page("Osnovni podaci"), "ncts-kopija");
    copy.close();

    look("pin", "U redu", {{"pin", sandbox::Credentials::cardPin}});
    list.press("cmdexpg2b_cc015").press("cmdreloadg2b");
    visit(list, "ncts-poslano");

    const QDir messages(outputFolder("messages"));
    const QByteArray sent = customs.lastMessage().document;
    writeFile(messages.filePath("CC015B.xml"), sent);
    writeFile(messages.filePath("signer.pem"), signerOf(sent));

    updateRows(db(), gua, {{gua.authamt, 1}}, "1 = 1");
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
