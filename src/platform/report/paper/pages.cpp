#include "platform/report/paper/pages.h"

#include "platform/diagnostics/error.h"
#include "platform/files/files.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace vestar {
namespace {

QPageLayout sheetLayout(QSizeF size) {
    const bool landscape = size.width() > size.height();
    return {QPageSize(landscape ? size.transposed() : size, QPageSize::Millimeter),
            landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

} // namespace

void writePdf(const Pages& pages, const QString& path) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(pages.title());
    writer.setCreator("Vestar");
    writer.setPageLayout(sheetLayout(pages.pageSize(0)));

    QPainter painter;
    if (!painter.begin(&writer))
        throw Error(QString("PDF datoteku %1 nije moguće izraditi.").arg(path));
    for (int page = 0; page < pages.pageCount(); ++page) {
        const QSizeF size = pages.pageSize(page);
        if (page > 0) {
            writer.setPageLayout(sheetLayout(size));
            writer.newPage();
        }
        pages.paint(painter, page, QRectF({}, size * writer.resolution() / millimetresPerInch));
    }
    painter.end();
    writeFile(path, buffer.data());
}

} // namespace vestar
