#pragma once

// What the printing plugin and the program share. It is all inline, since each of the two has its own copy.

#include "platform/report/paper/printers.h"

namespace vestar {

/// How a job went, and the printer that it went to, which the operator may have chosen in the dialog.
struct PrintOutcome {
    enum Kind { printed, cancelled, noPageInRange, refused };

    Kind kind = printed;
    QString printer;
};

/// The printing library's side of printing, which stays loaded for the rest of the run.
class Printing {
public:
    virtual ~Printing() = default;

    virtual QStringList printerNames() const = 0;
    virtual QString defaultPrinterName() const = 0;

    /// Prints every page once.
    virtual PrintOutcome print(const Pages& pages, const PrinterJob& job) = 0;
    /// Shows the print dialog first, which offers the pages' range and the copies.
    virtual PrintOutcome printAsking(const Pages& pages, const PrinterJob& job, QWidget* parent) = 0;
    virtual PrintOutcome printAsking(const QTextDocument& text, const PrinterJob& job, QWidget* parent) = 0;
};

/// Not owned by the caller.
using OpenPrinting = Printing* (*)();
constexpr char printPlugin[] = "vestar-print";
constexpr char openPrintingFunction[] = "vestarPrinting";

} // namespace vestar
