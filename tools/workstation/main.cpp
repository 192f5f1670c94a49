// usage: workstation DATABASE PIN [FILE]
// Reads the transit inbox, or signs and sends the document in FILE, with the settings of the working folder. Exits
// with 0 when that succeeded.

#include "framework/context/app.h"
#include "g2b/exchange/sender.h"
#include "platform/crypto/card.h"
#include "platform/files/files.h"
#include "shell/g2b_settings.h"
#include "shell/startup/program.h"

int main(int argc, char** argv) {
    using namespace vestar;
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();

    Program program("VESTAR");
    program.openWorkArea({.location = arguments.value(1), .testMode = true, .localCache = {QDir::currentPath()}});
    program.beginSession("1");
    setG2b();
    CardReaders card(app().config.text("g2b.service.PKCS11Dll"));
    card.login(0, arguments.value(2));

    if (arguments.size() < 4)
        return fetchG2bMessages(transitApplication) ? 0 : 1;
    return sendG2b({{transitApplication}, QString::fromUtf8(readFile(arguments[3]))}) == SendOutcome::Accepted ? 0 : 1;
}
