#include "platform/report/paper/printers.h"

#include "platform/diagnostics/error.h"
#include "platform/values/text.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace vestar {
namespace {

class SystemPrinters : public Printers {
public:
    QStringList names() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultName() const override { return QPrinterInfo::defaultPrinterName(); }
    std::unique_ptr<QPrinter> open(const QString& name) override {
        return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(name), QPrinter::HighResolution);
    }
};

Printers* installedPrinters = nullptr;

void choosePaper(QPrinter& printer, const Pages& pages, int page) {
    const QSizeF size = pages.pageSize(page);
    const bool landscape = size.width() > size.height();
    if (pages.isTrueToSize())
        printer.setPageSize(QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter));
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

/// The sheet at its own size where it fits the paper, else shrunk until it does.
QRectF placeOnPaper(const QPrinter& printer, const Pages& pages, int page) {
    const QPageLayout layout = printer.pageLayout();
    const QSizeF natural = pages.pageSize(page) * printer.resolution() / millimetresPerInch;
    const QSizeF room = pages.isTrueToSize() ? layout.fullRectPixels(printer.resolution()).size()
                                             : layout.paintRectPixels(printer.resolution()).size();
    const QSizeF size = natural * std::min({1.0, room.width() / natural.width(), room.height() / natural.height()});
    return {QPointF((room.width() - size.width()) / 2, 0), size};
}

QList<int> pagesToPrint(const Pages& pages, const QPrinter& printer) {
    const QPageRanges ranges = printer.pageRanges();
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    QList<int> chosen;
    for (int copy = 0; copy < copies; ++copy) {
        for (int page = 0; page < pages.pageCount(); ++page) {
            if (ranges.isEmpty() || ranges.contains(page + 1))
                chosen.append(page);
        }
    }
    return chosen;
}

} // namespace

Printers& printers() {
    static SystemPrinters system;
    return installedPrinters ? *installedPrinters : system;
}

void setPrinters(Printers* installed) {
    installedPrinters = installed;
}

std::unique_ptr<QPrinter> openPrinter(const QString& name) {
    const QStringList installed = printers().names();
    if (installed.isEmpty())
        throw Error("Na ovom računalu nije instaliran nijedan pisač.");
    for (const QString& wanted : {name.trimmed(), printers().defaultName()}) {
        for (const QString& candidate : installed) {
            if (equalsIgnoringCase(candidate, wanted))
                return printers().open(candidate);
        }
    }
    return printers().open(installed.first());
}

void print(const Pages& pages, const QString& printerName, int copies) {
    for (int copy = 0; copy < std::max(1, copies); ++copy)
        print(pages, *openPrinter(printerName));
}

void print(const Pages& pages, QPrinter& printer) {
    const QList<int> chosen = pagesToPrint(pages, printer);
    if (chosen.isEmpty())
        throw Error("U zadanom rasponu nema nijedne stranice.");
    const auto refused = [&] { return Error(QString("Pisač %1 nije prihvatio ispis.").arg(printer.printerName())); };

    printer.setDocName(pages.title());
    printer.setFullPage(pages.isTrueToSize());
    if (pages.paperSource() >= 0)
        printer.setPaperSource(QPrinter::PaperSource(pages.paperSource()));

    QPainter painter;
    for (int page : chosen) {
        choosePaper(printer, pages, page);
        if (!(painter.isActive() ? printer.newPage() : painter.begin(&printer)))
            throw refused();
        pages.paint(painter, page, placeOnPaper(printer, pages, page));
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw refused();
}

} // namespace vestar
