// usage: vestar-sandbox PROGRAM [ARGUMENT...]
// Runs a program with a software card and the stand-in services, and ends with it. The settings of the working folder
// are rewritten to lead there, so use it on a sample installation only.

#include "platform/diagnostics/error.h"
#include "sandbox/customs/customs_service.h"
#include "sandbox/einvoice/einvoice_service.h"
#include "sandbox/inspection/sanitary_service.h"
#include "sandbox/tax/tax_service.h"

#include <QProcess>

#include <csignal>
#include <iostream>
#include <sys/prctl.h>

namespace {

using namespace vestar::sandbox;

int runToItsEnd(QStringList command) {
    QProcess program;
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    QObject::connect(&program, &QProcess::finished, &QCoreApplication::exit);
    const QString path = command.takeFirst();
    program.start(path, command);
    if (!program.waitForStarted())
        throw vestar::Error(path + ": " + program.errorString());
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: vestar-sandbox PROGRAM [ARGUMENT...]\n";
        return 2;
    }
    try {
        const Credentials credentials("sandbox");
        CustomsService customs(credentials);
        customs.writeSettings(credentials.insertCard());
        TaxService tax(credentials);
        tax.writeSettings();
        SanitaryService sanitary(credentials);
        sanitary.writeSettings();
        EInvoiceService einvoices(credentials);
        einvoices.writeSettings();
        std::cout << "Stand-in customs, tax, sanitary inspection and e-invoice services are running. The card's PIN is "
                  << Credentials::cardPin << std::endl;
        return runToItsEnd(QCoreApplication::arguments().mid(1));
    } catch (const vestar::Error& error) {
        std::cerr << "vestar-sandbox: " << error.what() << '\n';
        return 1;
    }
}
