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

/// The height of a one-line field and of a grid's row.
inline int lineHeight(const QWidget& widget) {
    return widget.fontMetrics().height() + 7;
}

} // namespace vestar
