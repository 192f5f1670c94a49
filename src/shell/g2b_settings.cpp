/*
 * Fills the "g2b.*" keys of the application's configuration. addG2bKeys() puts in test-mode
 * defaults and blanks, and setG2b() later overwrites them from the company, the mode, the
 * operator's card and the desktop client's properties file. The company, the operator and the mode
 * must therefore be in app() before setG2b() runs. The properties file is read once, and its lines
 * serve both the document folder and the check of the firm.
 */
#include "shell/g2b_settings.h"

#include "framework/context/app.h"
#include "g2b/writing/envelope.h"
#include "platform/environment/prompts.h"
#include "platform/environment/system_registry.h"
#include "platform/files/files.h"
#include "platform/settings/settings.h"
#include "platform/values/text.h"

#include <QFileInfo>

namespace vestar {
namespace {

using namespace std::chrono_literals;

#ifdef Q_OS_WIN
// The closing slash is needed, as file names are appended to this directly.
const char* const desktopClientFolder = "C:/Program Files/Carinski G2B Klijent/";
#else
const char* const desktopClientFolder = "Carinski G2B Klijent/";
#endif

void set(const QString& key, const QString& value) {
    app().config.addKey(key, value);
}

/// The name by which customs knows this program, where the office names none of its own.
const char* const traderAppName = "Spedicija Zuv d.o.o.";

// Test and live work differ here only in the setting that gives the host and in the indicator;
// port, path and protocol are found the same way for both.
void setTraderAndService(bool test) {
    set("g2b.TraderAppId", setting("g2b.traderappid", traderAppName));
    set("g2b.AppId", transitApplication.appId);
    set("g2b.service.protocol", "HTTPS");
    set("g2b.service.port", setting("g2b.port", "8446"));
    set("g2b.service.path", "/g2bservis");
    set("g2b.service.host", setting(test ? "g2b.testhost" : "g2b.host"));
    set("g2b.testindicator", test ? "1" : "0");
}

QString idPrimeLibrary() {
    // The configured library comes first, and the first path that exists wins. An unset setting is
    // an empty path, which does not exist, so it is passed over.
    for (const QString& path :
         {setting("card.idprimelibrary"), QString("C:/Program Files (x86)/IDPrimeClient/IDPrimePKCS11.dll"),
          QString("C:/Program Files/IDPrimeClient/IDPrimePKCS11.dll")}) {
        if (QFileInfo::exists(path))
            return path;
    }
    return {};
}

QString activCardLibrary() {
    // A configured path counts only if the file exists; otherwise the registry is asked, and the
    // first product with a non-empty entry is taken as it stands.
    if (const QString path = setting("card.activcardlibrary"); QFileInfo::exists(path))
        return path;
    for (const QString product : {"ActivCard", "ActivIdentity"}) {
        const QString path = machineRegistryText(R"(SOFTWARE\GSC\Cryptography\PKCS#11\)" + product, "PKCS#11DLL");
        if (!path.isEmpty())
            return path;
    }
    return {};
}

void setCardLibrary() {
    // A reference, so the type chosen for an operator without one stays in app().user for whoever
    // reads it later. PKCS11_DEF.xml in the working directory decides for "ID"; a type other than
    // "ID" is handled as ActivCard.
    QString& storeType = app().user.certstortype;
    if (storeType.isEmpty())
        storeType = QFileInfo::exists("PKCS11_DEF.xml") ? "ID" : "AC";

    const bool idPrime = storeType == "ID";
    const QString library = idPrime ? idPrimeLibrary() : activCardLibrary();
    // Returning here leaves both PKCS11 keys at their earlier values, which after addG2bKeys() are
    // blank.
    if (library.isEmpty())
        return notify("Ne postoji potrebna datoteka za PKCS#11 certifikate !", 5s);
    set("g2b.service.PKCS11Dll", library);
    set("g2b.service.PKCS11CLIENTNAME", idPrime ? "IDPRIME" : "ACTIVCARD");
}

/// The lines of the desktop client's properties file, without its comments.
QStringList desktopClientProperties() {
    const QString path = setting("g2b.clientconfig", desktopClientFolder + QString("conf/config.properties"));
    if (!QFileInfo::exists(path))
        return {};
    QStringList lines;
    for (const QString& written : fromCp1250(readFile(path)).split('\n')) {
        // Trimming also removes the carriage return of Windows line ends. Blank lines stay in the
        // list, where they do no harm, since properties are picked out by name.
        if (const QString line = written.trimmed(); !line.startsWith('#') && !line.startsWith('!'))
            lines << line;
    }
    return lines;
}

// Takes everything after the first "=", so "a=b=c" gives "b=c". A line without "=", or an empty
// one, gives an empty value.
QString valueOf(const QString& property) {
    return property.section('=', 1).trimmed();
}

// Properties files escape backslashes and colons: "C\:\\G2B\\docs" becomes "C:\G2B\docs", and is
// stored as "C:/G2B/docs/". When the property is absent or blank, the setting or the client's
// usual folder is taken instead.
void setDocumentFolder(const QStringList& properties) {
    QString folder = valueOf(properties.filter("config.b2g.documents.dir").value(0));
    folder.replace(R"(\\)", R"(\)").replace(R"(\:)", ":");
    if (folder.isEmpty())
        folder = setting("g2b.datapath", desktopClientFolder + QString("G2B documents"));
    folder.replace('\\', '/');
    set("g2b.datapath", folder.endsWith('/') ? folder : folder + '/');
}

void checkDesktopClientFirm(const QStringList& properties) {
    for (const QString& property : properties.filter("config.oib.list")) {
        if (!app().company.oib.startsWith(valueOf(property)))
            notify("G2B klijent nije ispravno podešen -> OIB nije ispravan.\nPodesite G2B klijent prije rada.");
    }
}

} // namespace

void addG2bKeys() {
    // Until setG2b() runs, the keys point at the test host with the test indicator "1", not at
    // live customs.
    setTraderAndService(true);
    set("g2b.treefirms", settingList("g2b.treefirms").join(','));
    for (const char* key :
         {"g2b.TraderId", "g2b.service.PKCS11Dll", "g2b.service.PKCS11CLIENTNAME", "g2b.datapath", "g2b.version"})
        set(key, "");
}

void setG2b() {
    set("g2b.TraderId", app().company.oib);
    setTraderAndService(app().testMode);
    setCardLibrary();

    const QStringList properties = desktopClientProperties();
    setDocumentFolder(properties);
    checkDesktopClientFirm(properties);
}

} // namespace vestar
