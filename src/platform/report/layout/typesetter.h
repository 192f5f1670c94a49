#pragma once

#include "platform/report/paper/marks.h"
#include "platform/report/template/style.h"

#include <QHash>

#include <map>

namespace vestar::report {

/// Measures and wraps text in millimetres, the same for every device.
class Typesetter {
public:
    /// One mark a line, from the origin down. A word wider than the room is set smaller rather than broken, as
    /// far as it stays legible, so that a long figure remains one figure.
    Marks set(const QString& text, const TextStyle& style, double width, Qt::AlignmentFlag align);
    /// Of the longest line, unwrapped.
    double naturalWidth(const QString& text, const TextStyle& style);

private:
    /// A typeface's measures as fractions of its size.
    struct Face {
        QFont font;
        double ascent = 0;
        double lineHeight = 0;
        QHash<QChar, double> advances;
        QHash<int, QFont> sizes;

        double widthOf(QStringView text);
        const QFont& atSize(int paintUnits);
        QList<QStringView> wrap(QStringView paragraph, double room);
    };

    Face& faceOf(const TextStyle& style);

    std::map<std::tuple<QString, bool, bool>, Face> m_faces;
};

} // namespace vestar::report
