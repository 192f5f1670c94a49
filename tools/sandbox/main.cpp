// usage: vestar-sandbox PROGRAM [ARGUMENT...]
// Runs a program with a software card and the stand-in services, and ends with it. The settings of the working folder
// are rewritten to lead there, so use it on a sample installation only. While it runs, a second one in the same folder,
// a second workstation, runs its program with the same card and services, and leaves the settings as they are.

#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "sandbox/customs/customs_service.h"
#include "sandbox/einvoice/einvoice_service.h"
#include "sandbox/inspection/sanitary_service.h"
#include "sandbox/tax/tax_service.h"

#include <QLockFile>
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
        const QString folder = "sandbox";
        vestar::makeFolder(folder);
        QLockFile serving(folder + "/services.lock");
        // Held for as long as the services run, however long; it goes with the process that holds it.
        serving.setStaleLockTime(0);
        const bool first = serving.tryLock();
        if (!first && serving.error() != QLockFile::LockFailedError)
            throw vestar::Error(QString("%1 cannot be locked").arg(serving.fileName()));
        const Credentials credentials(folder);
        if (!first) {
            credentials.useCard();
            std::cout << "The stand-in services of this folder are running for another workstation, which this one "
                         "uses while they run. The card's PIN is "
                      << Credentials::cardPin << std::endl;
            return runToItsEnd(QCoreApplication::arguments().mid(1));
        }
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
