#include "platform/report/paper/printers.h"

#include "platform/diagnostics/error.h"
#include "platform/environment/plugins.h"
#include "platform/report/paper/print_plugin.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

// The plugin is opened at the first call and kept. If that throws, the next call tries again.
Printing& printing() {
    static Printing& loaded = *pluginFunction<OpenPrinting>(printPlugin, openPrintingFunction, "ispis")();
    return loaded;
}

class SystemPrinters : public Printers {
public:
    QStringList names() const override { return printing().printerNames(); }
    QString defaultName() const override { return printing().defaultPrinterName(); }
};

Printers* standIn = nullptr;

/// False when the operator cancelled. Throws Error for a job that failed.
bool told(const PrintOutcome& outcome) {
    switch (outcome.kind) {
    case PrintOutcome::printed: return true;
    case PrintOutcome::cancelled: return false;
    case PrintOutcome::noPageInRange: throw Error("U zadanom rasponu nema nijedne stranice.");
    case PrintOutcome::refused: break;
    }
    throw Error(QString("Pisač %1 nije prihvatio ispis.").arg(outcome.printer));
}

} // namespace

Printers& printers() {
    static SystemPrinters system;
    return standIn ? *standIn : system;
}

void setPrinters(Printers* installed) {
    standIn = installed;
}

QStringList installedPrinters() {
    QStringList installed = printers().names();
    if (installed.isEmpty())
        throw Error("Na ovom računalu nije instaliran nijedan pisač.");
    return installed;
}

PrinterJob openPrinter(const QString& name) {
    const QStringList installed = installedPrinters();
    // currentName() already falls back to the default, so the default is tried by itself for the
    // case that the operator's choice is no longer installed. When none of the three matches, the
    // first installed printer takes the job.
    for (const QString& wanted : {name.trimmed(), printers().currentName(), printers().defaultName()}) {
        for (const QString& candidate : installed) {
            if (equalsIgnoringCase(candidate, wanted))
                return printers().open(candidate);
        }
    }
    return printers().open(installed.first());
}

void print(const Pages& pages, const QString& printerName, int copies) {
    // Zero or fewer copies still print once. The printer is looked up anew for each copy, and an
    // Error at the third comes after two jobs have gone out.
    for (int copy = 0; copy < std::max(1, copies); ++copy)
        told(printing().print(pages, openPrinter(printerName)));
}

bool printAsking(const Pages& pages, const QString& printerName, QWidget* parent) {
    return told(printing().printAsking(pages, openPrinter(printerName), parent));
}

bool printAsking(const QTextDocument& text, const QString& printerName, QWidget* parent) {
    return told(printing().printAsking(text, openPrinter(printerName), parent));
}

} // namespace vestar
