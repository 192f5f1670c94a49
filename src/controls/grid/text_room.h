#pragma once

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <cmath>

namespace vestar {

/// The width of a line in one font without its kerning, so a trifle more than is drawn. Far quicker than shaping it:
/// the advance of each letter of the Latin alphabets, ours among them, is asked of the font once.
class TextRoom {
public:
    explicit TextRoom(const QFont& font) : m_font(font), m_metrics(font) { m_advances.fill(-1); }

    const QFont& font() const { return m_font; }

    int of(QStringView text) {
        qreal width = 0;
        for (const QChar character : text)
            width += advance(character);
        return int(std::ceil(width));
    }

private:
    qreal advance(QChar character) {
        if (character.unicode() >= m_advances.size())
            return m_metrics.horizontalAdvance(character);
        qreal& known = m_advances[character.unicode()];
        if (known < 0)
            known = m_metrics.horizontalAdvance(character);
        return known;
    }

    QFont m_font;
    QFontMetricsF m_metrics;
    std::array<qreal, 0x250> m_advances; ///< up to the end of Latin Extended-B; -1 until asked
};

} // namespace vestar
