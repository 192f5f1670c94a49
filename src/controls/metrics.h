#pragma once

#include <QWidget>

namespace vestar {

/// Around the text of a field or a cell, both sides together.
constexpr int fieldPadding = 12;

inline int digitsWidth(const QWidget& widget, int digits) {
    return digits * widget.fontMetrics().horizontalAdvance(u'0');
}

/// Short texts are codes, which may be all wide capitals; long ones average out.
inline int textWidth(const QWidget& widget, int characters) {
    const int wide = std::min(characters, 3);
    return wide * widget.fontMetrics().horizontalAdvance(u'M') + digitsWidth(widget, characters - wide) * 21 / 20;
}

/// Pixels given for a screen of 96 dots per inch, on this widget's screen.
inline int screenPixels(const QWidget& widget, int pixels) {
    return (pixels * widget.logicalDpiX() + 48) / 96;
}

/// What pixels on this widget's screen would be at 96 dots per inch, so that a width written down is given again.
inline int pixelsAt96Dpi(const QWidget& widget, int pixels) {
    return (pixels * 96 + widget.logicalDpiX() / 2) / widget.logicalDpiX();
}

/// The height of a one-line field and of a grid's row.
inline int lineHeight(const QWidget& widget) {
    return widget.fontMetrics().height() + 7;
}

} // namespace vestar
