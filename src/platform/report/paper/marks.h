#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRectF>

#include <variant>
#include <vector>

class QPainter;

namespace vestar::report {

/// Marks are painted in hundredths of a millimetre, so that a font's whole pixel size is fine enough.
constexpr double paintUnitsPerMillimetre = 100;

struct TextLine {
    QString text;
    QFont font;
    QRgb color;
    double ascent;
    bool vertical = false; ///< read from the bottom up
};

struct Rectangle {
    Qt::Edges edges;
    double lineWidth = 0;
    QRgb lineColor = 0;
    QRgb fill = 0; ///< transparent for none
};

struct Bars {
    /// True for each dark module, quiet zones included.
    std::vector<bool> modules;
};

/// One thing on a page, at its place in millimetres. Only a Rectangle may be cut by a page break.
struct Mark {
    QRectF rect;
    std::variant<TextLine, Rectangle, Bars, QImage> shape;
};

using Marks = std::vector<Mark>;

/// The painter's unit must be 1 / paintUnitsPerMillimetre.
void paintMarks(QPainter& painter, const Marks& marks);

/// Code 128 in code set B. Throws Error for a text that it cannot hold.
Bars code128(const QString& text);

} // namespace vestar::report
