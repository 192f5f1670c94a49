// The plugin that prints. It alone links Qt's printing library, which the program loads only when something is
// printed or the printers are listed.

#include "platform/report/paper/print_plugin.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include <algorithm>
#include <memory>

namespace {

using namespace vestar;

constexpr bool same(PaperTray tray, QPrinter::PaperSource source) {
    return int(tray) == int(source);
}
// printOn() casts the tray number of the pages straight to QPrinter::PaperSource, so the numbers
// have to agree with Qt's. If one differs, the build stops here.
static_assert(same(upperTray, QPrinter::Upper) && same(lowerTray, QPrinter::Lower) &&
              same(middleTray, QPrinter::Middle) && same(manualTray, QPrinter::Manual) &&
              same(envelopeTray, QPrinter::Envelope) && same(automaticTray, QPrinter::Auto) &&
              same(tractorTray, QPrinter::Tractor) && same(cassetteTray, QPrinter::Cassette) &&
              same(formTray, QPrinter::FormSource));

// A job with a file name goes to that file, and its printer name is then not used.
std::unique_ptr<QPrinter> opened(const PrinterJob& job) {
    if (job.file.isEmpty())
        return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(job.printer), QPrinter::HighResolution);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFileName(job.file);
    return printer;
}

// Paper is described upright and then turned: a page of 297 x 210 mm becomes a size of 210 x 297
// with landscape orientation. Pages that are not true to size keep the printer's paper, and only
// the orientation follows them.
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
    // From millimetres to device pixels: 210 mm at 600 dots per inch are 210 * 600 / 25.4, about
    // 4961 pixels.
    const QSizeF natural = pages.pageSize(page) * printer.resolution() / millimetresPerInch;
    // Has to match setFullPage() in printOn(): the painter's origin is the corner of the paper in
    // full page mode and the corner of the printable area otherwise.
    const QSizeF room = pages.isTrueToSize() ? layout.fullRectPixels(printer.resolution()).size()
                                             : layout.paintRectPixels(printer.resolution()).size();
    // The 1.0 keeps small sheets from being enlarged. A sheet of 297 x 420 in a room of 210 x 297
    // gets the factor 0.707 on both sides, so its proportions stay.
    const QSizeF size = natural * std::min({1.0, room.width() / natural.width(), room.height() / natural.height()});
    // Centred across the room, but kept at its top edge.
    return {QPointF((room.width() - size.width()) / 2, 0), size};
}

// Gives page indexes from 0, while the printer's ranges count from 1 and no ranges mean all pages.
// A printer that cannot make copies gets the whole selection repeated: pages 2-3 in two copies
// give 1, 2, 1, 2.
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

/// Prints the page range and the copies that are set on the printer.
PrintOutcome printOn(QPrinter& printer, const Pages& pages) {
    const QList<int> chosen = pagesToPrint(pages, printer);
    if (chosen.isEmpty())
        return {PrintOutcome::noPageInRange, printer.printerName()};
    const PrintOutcome refused{PrintOutcome::refused, printer.printerName()};

    // These settings come before QPainter::begin(), which starts the print job.
    printer.setDocName(pages.title());
    printer.setFullPage(pages.isTrueToSize());
    if (pages.paperSource() >= 0)
        printer.setPaperSource(QPrinter::PaperSource(pages.paperSource()));

    QPainter painter;
    for (int page : chosen) {
        choosePaper(printer, pages, page);
        // begin() already provides the first page, so newPage() is called only from the second on.
        // The paper is chosen before either, because a new size or orientation applies from the
        // page that is started next.
        if (!(painter.isActive() ? printer.newPage() : painter.begin(&printer)))
            return refused;
        pages.paint(painter, page, placeOnPaper(printer, pages, page));
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return refused;
    return {PrintOutcome::printed, printer.printerName()};
}

class SystemPrinting : public Printing {
public:
    QStringList printerNames() const override { return QPrinterInfo::availablePrinterNames(); }
    QString defaultPrinterName() const override { return QPrinterInfo::defaultPrinterName(); }

    // The temporary printer lives until the end of this statement, so it outlasts printOn().
    PrintOutcome print(const Pages& pages, const PrinterJob& job) override { return printOn(*opened(job), pages); }

    PrintOutcome printAsking(const Pages& pages, const PrinterJob& job, QWidget* parent) override {
        const std::unique_ptr<QPrinter> printer = opened(job);
        // The dialog writes the user's choices, such as printer, range and copies, into this same
        // object, from which printOn() then reads them.
        QPrintDialog dialog(printer.get(), parent);
        dialog.setMinMax(1, pages.pageCount());
        if (dialog.exec() != QDialog::Accepted)
            return {PrintOutcome::cancelled, printer->printerName()};
        return printOn(*printer, pages);
    }

    PrintOutcome printAsking(const QTextDocument& text, const PrinterJob& job, QWidget* parent) override {
        const std::unique_ptr<QPrinter> printer = opened(job);
        QPrintDialog dialog(printer.get(), parent);
        if (dialog.exec() != QDialog::Accepted)
            return {PrintOutcome::cancelled, printer->printerName()};
        // The document breaks itself into pages and paints them, so printOn() with its paper
        // choice and scaling takes no part.
        text.print(printer.get());
        return {PrintOutcome::printed, printer->printerName()};
    }
};

} // namespace

// One object, made on the first call and owned by this library; the caller must not delete it.
extern "C" Q_DECL_EXPORT vestar::Printing* vestarPrinting() {
    static SystemPrinting printing;
    return &printing;
}
