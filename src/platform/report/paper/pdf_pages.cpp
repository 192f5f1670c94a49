#include "platform/report/paper/pdf_pages.h"

#include "platform/diagnostics/error.h"

#include <QPainter>
#include <QPdfDocument>

namespace vestar {
namespace {

// A3 at 300 dpi: sharp enough for a barcode, and a bound on what a page of any size may cost.
constexpr int longestImageSide = 4960;

} // namespace

PdfPages::PdfPages(const QByteArray& pdf) : m_document(std::make_unique<QPdfDocument>()) {
    m_bytes.setData(pdf);
    m_bytes.open(QIODevice::ReadOnly);
    m_document->load(&m_bytes);
    if (m_document->status() != QPdfDocument::Status::Ready || m_document->pageCount() == 0)
        throw Error("PDF dokument nije moguće pročitati.");
}

PdfPages::~PdfPages() = default;

int PdfPages::pageCount() const {
    return m_document->pageCount();
}

QSizeF PdfPages::pageSize(int page) const {
    return m_document->pagePointSize(page).expandedTo({1, 1}) * millimetresPerPoint;
}

void PdfPages::paint(QPainter& painter, int page, const QRectF& target) const {
    QSize pixels = painter.deviceTransform().mapRect(target).size().toSize();
    if (std::max(pixels.width(), pixels.height()) > longestImageSide)
        pixels.scale(longestImageSide, longestImageSide, Qt::KeepAspectRatio);
    painter.drawImage(target, m_document->render(page, pixels));
}

QString PdfPages::title() const {
    return m_document->metaData(QPdfDocument::MetaDataField::Title).toString();
}

} // namespace vestar
