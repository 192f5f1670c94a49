#pragma once

// Printing goes through a plugin (platform/report/paper/print_plugin.h), which alone links the printing library, so
// that the program loads it only when something is printed.

#include "platform/report/paper/pages.h"

#include <QStringList>

class QTextDocument;
class QWidget;

namespace vestar {

/// Where one print job goes: a printer of the workstation's, or a PDF file that stands in for it.
struct PrinterJob {
    QString printer;
    /// Empty for the printer itself.
    QString file;
};

/// The workstation's printers. Tests install their own.
class Printers {
public:
    virtual ~Printers() = default;

    virtual QStringList names() const = 0;
    /// "" when there is none.
    virtual QString defaultName() const = 0;
    /// One of names(), for one job.
    virtual PrinterJob open(const QString& name) { return {name, {}}; }

    /// Where a print that names no printer goes: the one that the operator chose for the rest of the run, else the
    /// default one.
    QString currentName() const { return m_current.isEmpty() ? defaultName() : m_current; }
    /// "" goes back to the default one.
    void setCurrentName(const QString& name) { m_current = name; }

private:
    QString m_current;
};

Printers& printers();
/// Not owned; null brings back the operating system's.
void setPrinters(Printers* installed);

/// The names of the installed printers. Throws Error when there is none.
QStringList installedPrinters();
/// The installed printer of that name, whatever its case, else the current one, else the default one. Throws Error when
/// there is none.
PrinterJob openPrinter(const QString& name);

/// Prints every page once for each copy, at least one, and each copy as a job of its own. Throws Error.
void print(const Pages& pages, const QString& printerName, int copies = 1);

/// Shows the print dialog over `parent` for the printer openPrinter() gives, and prints what the operator chooses
/// there: a range of the pages and their copies, or the whole text. False when the operator cancels. Throws Error.
bool printAsking(const Pages& pages, const QString& printerName, QWidget* parent);
bool printAsking(const QTextDocument& text, const QString& printerName, QWidget* parent);

} // namespace vestar
