/*
 * Shows a PDF as Pages by turning a page into an image at the moment it is painted. The
 * constructor gets the reader from a plugin and throws when that gives null.
 */
#include "platform/report/paper/pdf_pages.h"

#include "platform/diagnostics/error.h"
#include "platform/environment/plugins.h"
#include "platform/report/paper/pdf_reader.h"

#include <QPainter>

namespace vestar {
namespace {

// A3 at 300 dpi: sharp enough for a barcode, and a bound on what a page of any size may cost.
constexpr int longestImageSide = 4960;

} // namespace

PdfPages::PdfPages(const QByteArray& pdf)
    : m_bytes(pdf), m_document(pluginFunction<ReadPdf>(pdfPlugin, readPdfFunction, "prikaz PDF dokumenata")(m_bytes)) {
    if (!m_document)
        throw Error("PDF dokument nije moguće pročitati.");
}

// Defined here because unique_ptr needs the complete PdfReader, which the header only declares.
PdfPages::~PdfPages() = default;

int PdfPages::pageCount() const {
    return m_document->pageCount();
}

QSizeF PdfPages::pageSize(int page) const {
    // A side counts as at least one point, so no page has an empty size; 595 points give about
    // 209.9 mm.
    return m_document->pagePointSize(page).expandedTo({1, 1}) * millimetresPerPoint;
}

void PdfPages::paint(QPainter& painter, int page, const QRectF& target) const {
    // The pixels follow the device's scale, not the target's units. The cap keeps the proportions:
    // 9920 x 4960 becomes 4960 x 2480.
    QSize pixels = painter.deviceTransform().mapRect(target).size().toSize();
    if (std::max(pixels.width(), pixels.height()) > longestImageSide)
        pixels.scale(longestImageSide, longestImageSide, Qt::KeepAspectRatio);
    painter.drawImage(target, m_document->render(page, pixels));
}

QString PdfPages::title() const {
    return m_document->title();
}

} // namespace vestar
