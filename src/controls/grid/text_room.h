#pragma once

#include <QFontMetricsF>

#include <cmath>

namespace vestar {

/// The width of a line without its kerning, so a trifle more than is drawn. Far quicker than shaping it.
inline int roomForText(const QFontMetricsF& metrics, QStringView text) {
    qreal width = 0;
    for (const QChar character : text)
        width += metrics.horizontalAdvance(character);
    return int(std::ceil(width));
}

} // namespace vestar
