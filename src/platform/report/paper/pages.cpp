/*
 * Renders a finished document into PDF bytes in memory, and can hand them on to a file. Each page
 * is drawn through the virtual paint() on a sheet whose layout is set before that page starts,
 * since pages may differ in size.
 */
#include "platform/report/paper/pages.h"

#include "platform/diagnostics/error.h"
#include "platform/files/files.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace vestar {
namespace {

// A 297 x 210 sheet becomes 210 x 297 marked Landscape. The empty margins let paint() reach the
// paper's edge.
QPageLayout sheetLayout(QSizeF size) {
    const bool landscape = size.width() > size.height();
    return {QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter),
            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

} // namespace

QByteArray Pages::toPdf() const {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(title());
    writer.setCreator("Vestar");
    writer.setPageLayout(sheetLayout(pageSize(0)));

    QPainter painter;
    if (!painter.begin(&writer))
        throw Error("PDF dokument nije moguće izraditi.");
    for (int page = 0; page < pageCount(); ++page) {
        const QSizeF size = pageSize(page);
        if (page > 0) {
            writer.setPageLayout(sheetLayout(size));
            writer.newPage();
        }
        paint(painter, page, QRectF({}, size * writer.resolution() / millimetresPerInch));
    }
    // Ending the painter completes the PDF, so the buffer is read only after it.
    painter.end();
    return buffer.data();
}

void writePdf(const Pages& pages, const QString& path) {
    writeFile(path, pages.toPdf());
}

} // namespace vestar
