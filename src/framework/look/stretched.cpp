#include "framework/look/stretched.h"

#include <QPainter>
#include <QPixmapCache>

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
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const int pixels = int(ratio);
    const int inner = corner * pixels; // of the tile, in its own pixels
    const QRect middle = rect.adjusted(corner, corner, -corner, -corner);
    const auto copy = [&](const QRect& target, int x, int y, int width, int height) {
        painter.drawPixmap(target, tile, QRect(x, y, width, height));
    };
    // Qt shares a copy of more lines than some 95 among its threads and waits for them, which on a busy machine
    // takes longer than the copy: the sides and the middle go in shorter pieces.
    const auto copyDown = [&](int left, int width, int x, int sourceWidth) {
        const int piece = 64 / pixels;
        for (int top = middle.top(); top <= middle.bottom(); top += piece)
            copy(QRect(left, top, width, std::min(piece, middle.bottom() + 1 - top)), x, inner, sourceWidth, pixels);
    };
    const int far = inner + pixels; // where the tile's right and bottom corners begin
    copy(QRect(rect.topLeft(), QSize(corner, corner)), 0, 0, inner, inner);
    copy(QRect(QPoint(middle.right() + 1, rect.top()), QSize(corner, corner)), far, 0, inner, inner);
    copy(QRect(QPoint(rect.left(), middle.bottom() + 1), QSize(corner, corner)), 0, far, inner, inner);
    copy(QRect(middle.bottomRight() + QPoint(1, 1), QSize(corner, corner)), far, far, inner, inner);
    copy(QRect(middle.left(), rect.top(), middle.width(), corner), inner, 0, pixels, inner);
    copy(QRect(middle.left(), middle.bottom() + 1, middle.width(), corner), inner, far, pixels, inner);
    copyDown(rect.left(), corner, 0, inner);
    copyDown(middle.right() + 1, corner, far, inner);
    // A frame's middle is empty, and a form's fields are framed.
    if (qAlpha(tile.toImage().pixel(inner, inner)) != 0)
        copyDown(middle.left(), middle.width(), inner, pixels);
    painter.restore();
}

} // namespace vestar
