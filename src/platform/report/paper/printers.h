#pragma once

#include "platform/report/paper/pages.h"

#include <QStringList>

#include <memory>

class QPrinter;

namespace vestar {

/// The workstation's printers. Tests install their own.
class Printers {
public:
    virtual ~Printers() = default;

    virtual QStringList names() const = 0;
    /// "" when there is none.
    virtual QString defaultName() const = 0;
    /// One of names(), ready for one job.
    virtual std::unique_ptr<QPrinter> open(const QString& name) = 0;
};

Printers& printers();
/// Not owned; null brings back the operating system's.
void setPrinters(Printers* installed);

/// The installed printer of that name, whatever its case, else the default one. Throws Error when there is none.
std::unique_ptr<QPrinter> openPrinter(const QString& name);

/// Prints every page once for each copy, at least one, and each copy as a job of its own. Throws Error.
void print(const Pages& pages, const QString& printerName, int copies = 1);
/// Prints the page range and the copies that are set on the printer. Throws Error.
void print(const Pages& pages, QPrinter& printer);

} // namespace vestar
