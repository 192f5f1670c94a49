/*
 * Compares drawStretched, which caches a look under its name, with calling the same drawing
 * directly. The first test paints each look both ways and requires identical images over many
 * sizes, offsets and pixel ratios. The second counts how often the drawing is called, to tell a
 * copy from a real drawing. The cache outlives a single call, so the look's name and the order of
 * the calls decide what is copied.
 */
#include "framework/look/stretched.h"
#include "support/test_support.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>

namespace vestar {
namespace {

using Drawing = std::function<void(QPainter&, const QRect&)>;

QImage painted(const QSize& size, qreal ratio, const std::function<void(QPainter&)>& paint) {
    // The image has size times ratio real pixels, while `paint` goes on working in logical units:
    // 10x10 at ratio 2 gives 20x20.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels; without the fill, untouched areas could differ between
    // two equal paintings.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    return image;
}

// A stretched copy is only worth its cache if nobody can tell it from the drawing: every pixel of every size, at
// the screen's ratio too, for the frames that forms paint most.
TEST(Stretched, CopiesEveryPixelOfTheDrawing) {
    QLineEdit field;
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const auto fusionFrame = [&](QStyle::State state) -> Drawing {
        // The state is captured by value because the drawing runs after fusionFrame has returned;
        // the style and the field are locals of the test and outlive it.
        return [&, state](QPainter& painter, const QRect& rect) {
            QStyleOptionFrame option;
            // initFrom also sets the rectangle and the state from the widget, so the values under
            // test must be assigned after it.
            option.initFrom(&field);
            option.rect = rect;
            option.state = state;
            option.lineWidth = 1;
            fusion->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter, &field);
        };
    };
    const Drawing panel = [](QPainter& painter, const QRect& rect) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0xcf, 0xd6, 0xde));
        painter.setBrush(QColor(0xf4, 0xf6, 0xf8));
        // A one-pixel pen is centred on its path, so half a pixel inwards keeps the line inside: a
        // width of 9 has its path from 0.5 to 8.5 and covers 0 to 9.
        painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    };
    const Drawing groupFrame = [](QPainter& painter, const QRect& rect) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QColor(0, 0, 0, 48));
        painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    };
    const struct {
        const char* look;
        Drawing draw;
    } looks[] = {
        {"field", fusionFrame(QStyle::State_Enabled)},
        {"field with focus", fusionFrame(QStyle::State_Enabled | QStyle::State_HasFocus)},
        {"disabled field", fusionFrame(QStyle::State_None)},
        {"panel", panel},
        {"group", groupFrame},
    };
    for (const auto& [look, draw] : looks) {
        for (const qreal ratio : {1.0, 2.0}) {
            for (const QRect rect : {QRect(0, 0, 9, 9), QRect(3, 2, 120, 22), QRect(0, 0, 300, 60), QRect(1, 1, 12, 30),
                                     QRect(0, 4, 40, 9), QRect(0, 0, 8, 20), QRect(2, 3, 50, 300)}) {
                SCOPED_TRACE(QString("%1 at %2, %3x%4 by %5")
                                 .arg(look)
                                 .arg(ratio)
                                 .arg(rect.width())
                                 .arg(rect.height())
                                 .arg(rect.x())
                                 .toStdString());
                // Leaves four pixels free beyond the rectangle, so painting past its edge shows
                // up. For QRect(3, 2, 120, 22), right() is 122 and the canvas 127 wide.
                const QSize canvas(rect.right() + 5, rect.bottom() + 5);
                const QImage direct = painted(canvas, ratio, [&](QPainter& painter) { draw(painter, rect); });
                for (int time = 0; time < 2; ++time) // drawn into the cache, then copied from it
                    EXPECT_EQ(painted(canvas, ratio,
                                      [&](QPainter& painter) {
                                          // This hint asks for blending when pixmaps are scaled;
                                          // the copy has to stay exact even so.
                                          painter.setRenderHint(QPainter::SmoothPixmapTransform);
                                          drawStretched(painter, rect, look, 4, draw);
                                      }),
                              direct);
            }
        }
    }
}

// A painter that does not keep its pixels whole gets the drawing itself, and the look's copy is not spoilt by it.
TEST(Stretched, ScaledPainterGetsTheDrawingItself) {
    int drawn = 0;
    const Drawing counted = [&](QPainter& painter, const QRect& rect) {
        ++drawn;
        painter.fillRect(rect, Qt::red);
    };
    painted({200, 60}, 1, [&](QPainter& painter) {
        painter.scale(1.5, 1.5);
        drawStretched(painter, {0, 0, 100, 30}, "scaled", 4, counted);
        drawStretched(painter, {0, 0, 100, 30}, "scaled", 4, counted);
    });
    // At a scale of 1.5 both calls ran the drawing, so nothing was taken from a cache.
    EXPECT_EQ(drawn, 2);
    painted({200, 60}, 1, [&](QPainter& painter) {
        drawStretched(painter, {0, 0, 100, 30}, "scaled", 4, counted);
        drawStretched(painter, {0, 0, 120, 30}, "scaled", 4, counted);
    });
    // Only one more: the unscaled call at width 100 draws, and the one at width 120 is served from
    // its copy. Had the scaled calls filled the cache, the count would have stayed at 2.
    EXPECT_EQ(drawn, 3);
}

} // namespace
} // namespace vestar
