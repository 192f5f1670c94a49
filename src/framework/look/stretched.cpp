#include "framework/look/stretched.h"

#include <QPainter>
#include <QPixmapCache>
#include <qdrawutil.h>

#include <cmath>

namespace vestar {
namespace {

bool isWhole(qreal number) {
    return number == std::round(number);
}

/// Whether each pixel of a copy lands on a pixel of its own: a move by whole pixels, at the device's own ratio.
bool keepsPixels(const QTransform& transform, qreal ratio) {
    return isWhole(ratio) && transform.type() <= QTransform::TxScale && transform.m11() == ratio &&
           transform.m22() == ratio && isWhole(transform.dx()) && isWhole(transform.dy());
}

} // namespace

void drawStretched(QPainter& painter, const QRect& rect, const QString& look, int corner,
                   const std::function<void(QPainter&, const QRect&)>& draw) {
    const int side = 2 * corner + 1;
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1;
    if (rect.width() < side || rect.height() < side || !keepsPixels(painter.deviceTransform(), ratio))
        return draw(painter, rect);

    const QString key = QString("vestar-stretched:%1@%2").arg(look).arg(ratio);
    QPixmap tile;
    if (!QPixmapCache::find(key, &tile)) {
        tile = QPixmap(QSize(side, side) * ratio);
        tile.setDevicePixelRatio(ratio);
        tile.fill(Qt::transparent);
        QPainter tilePainter(&tile);
        draw(tilePainter, QRect(0, 0, side, side));
        tilePainter.end();
        QPixmapCache::insert(key, tile);
    }
    // Each column of the middle is the same, so that a stretch without smoothing repeats it exactly.
    const bool smoothed = painter.testRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QMargins margins(corner, corner, corner, corner);
    const int pixels = int(ratio);
    qDrawBorderPixmap(&painter, rect, margins, tile, QRect(0, 0, side * pixels, side * pixels), margins * pixels,
                      QTileRules(Qt::StretchTile));
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothed);
}

} // namespace vestar
