/*
 * Paints finished marks and builds bar codes. A mark's millimetres are scaled to paint units just
 * before drawing, and the kind of shape selects the paint overload. Bar codes are encoded by Zint,
 * whose functions are loaded when first needed, and end up as a plain row of dark and light
 * modules that is drawn like the other shapes.
 */
#include "platform/report/paper/marks.h"

#include "platform/diagnostics/error.h"
#include "platform/environment/system_library.h"

#include <QPainter>
#include <QPainterPath>
#include <QScopeGuard>

#include <zint.h>

namespace vestar::report {
namespace {

// One list both declares the pointers and resolves them, so a function added here cannot be
// forgotten in either place.
#define VESTAR_BARCODE_FUNCTIONS(F) F(ZBarcode_Create) F(ZBarcode_Delete) F(ZBarcode_Encode)
struct BarcodeFunctions {
    VESTAR_BARCODE_FUNCTIONS(VESTAR_FUNCTION_POINTER)
};
const BarcodeFunctions& barcodes() {
    // A static local, so the library is loaded once, on the first bar code.
    static const BarcodeFunctions functions = loadFunctions<BarcodeFunctions>(
        VESTAR_BARCODE_LIBRARY,
        [](const SystemLibrary& library, BarcodeFunctions& table) { VESTAR_BARCODE_FUNCTIONS(VESTAR_RESOLVE) });
    return functions;
}

QRectF inPaintUnits(const QRectF& rect) {
    return {rect.topLeft() * paintUnitsPerMillimetre, rect.size() * paintUnitsPerMillimetre};
}

void paint(QPainter& painter, const QRectF& rect, const TextLine& line) {
    // Qt places text by its baseline, while the mark's rectangle starts at the top of the line,
    // hence the ascent.
    const double ascent = line.ascent * paintUnitsPerMillimetre;
    painter.setFont(line.font);
    painter.setPen(QColor(line.color));
    if (!line.vertical) {
        painter.drawText(QPointF(rect.left(), rect.top() + ascent), line.text);
        return;
    }
    painter.save();
    // The origin moves to the bottom of the baseline, and after the turn the text runs upwards
    // from there. Without save and restore the turn would carry over to the marks that follow.
    painter.translate(rect.left() + ascent, rect.bottom());
    painter.rotate(-90);
    painter.drawText(QPointF(), line.text);
    painter.restore();
}

void paint(QPainter& painter, const QRectF& rect, const Rectangle& rectangle) {
    // Qt's default square caps reach half a line width past the ends, which fills the corners
    // where two edges meet. The fill is not painted here but in paintMarks.
    painter.setPen(QPen(QColor(rectangle.lineColor), rectangle.lineWidth * paintUnitsPerMillimetre));
    if (rectangle.edges & Qt::TopEdge)
        painter.drawLine(rect.topLeft(), rect.topRight());
    if (rectangle.edges & Qt::RightEdge)
        painter.drawLine(rect.topRight(), rect.bottomRight());
    if (rectangle.edges & Qt::BottomEdge)
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    if (rectangle.edges & Qt::LeftEdge)
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
}

void paint(QPainter& painter, const QRectF& rect, const Bars& bars) {
    const double module = rect.width() / double(bars.modules.size());
    const auto first = bars.modules.begin();
    const auto last = bars.modules.end();
    // One path, not a rectangle a bar: viewers snap lone rectangles to whole pixels, which spoils the ratios.
    QPainterPath path;
    // Joins neighbouring dark modules into one bar: for light, light, dark, dark, light, dark it
    // adds a bar two wide at 2 and a bar one wide at 5. A bar that runs to the end stops at
    // `last`, and so does the loop.
    for (auto bar = std::find(first, last, true); bar != last;) {
        const auto space = std::find(bar, last, false);
        path.addRect(rect.left() + double(bar - first) * module, rect.top(), double(space - bar) * module,
                     rect.height());
        bar = std::find(space, last, true);
    }
    painter.fillPath(path, Qt::black);
}

void paint(QPainter& painter, const QRectF& rect, const QImage& image) {
    painter.drawImage(rect, image);
}

} // namespace

void paintMarks(QPainter& painter, const Marks& marks) {
    // Fills go first, so that none covers a neighbour's border.
    for (const Mark& mark : marks) {
        // Alpha only decides whether there is a fill: QColor ignores it when built from a QRgb, so
        // a half-transparent fill comes out solid.
        if (const auto* rectangle = std::get_if<Rectangle>(&mark.shape); rectangle && qAlpha(rectangle->fill) > 0)
            painter.fillRect(inPaintUnits(mark.rect), QColor(rectangle->fill));
    }
    // Every type in the variant needs a paint overload, or this does not compile.
    for (const Mark& mark : marks)
        std::visit([&](const auto& shape) { paint(painter, inPaintUnits(mark.rect), shape); }, mark.shape);
}

Bars code128(const QString& text) {
    constexpr int quietZone = 10;
    const BarcodeFunctions& library = barcodes();
    zint_symbol* symbol = library.ZBarcode_Create();
    // Frees the symbol on the error path too, after the message has been read from it.
    const auto release = qScopeGuard([&] { library.ZBarcode_Delete(symbol); });
    symbol->symbology = BARCODE_CODE128B;
    symbol->input_mode = UNICODE_MODE;
    // UNICODE_MODE makes Zint read its input as UTF-8.
    const QByteArray bytes = text.toUtf8();
    // Zint's warnings have lower codes than ZINT_ERROR, so a symbol with a mere warning is
    // accepted.
    if (library.ZBarcode_Encode(symbol, reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size())) >=
        ZINT_ERROR)
        throw Error(QString("Tekst \"%1\" nije moguće zapisati crtičnim kodom.").arg(text), Error::general,
                    {symbol->errtxt});

    // The vector starts out all light, so the margins on both sides need no further work.
    Bars bars{std::vector<bool>(symbol->width + 2 * quietZone)};
    // Zint packs eight modules into a byte, lowest bit first: module 11 is bit 3 of byte 1 and
    // lands at index 21 behind the quiet zone.
    for (int module = 0; module < symbol->width; ++module)
        bars.modules[quietZone + module] = (symbol->encoded_data[0][module / 8] >> (module % 8)) & 1;
    return bars;
}

} // namespace vestar::report
