#pragma once

#include <QColor>
#include <QMarginsF>
#include <QString>

namespace vestar::report {

/// How text is set. An element hands it down to everything inside it.
struct TextStyle {
    QString family = "Liberation Sans";
    double points = 9;
    bool bold = false;
    bool italic = false;
    QRgb color = 0xff000000;
    Qt::AlignmentFlag align = Qt::AlignAbsolute; ///< AlignAbsolute: as the element sees fit
};

/// An element's width inside a row.
struct Width {
    enum Unit { Share, Millimetres, Percent, Content };
    Unit unit = Share;
    double amount = 1;
};

/// An element's own measures and decoration, in millimetres.
struct BoxStyle {
    Width width;
    double height = 0;      ///< the least
    bool fillsPage = false; ///< reaches down to the page footer
    bool grows = false;     ///< takes the spare height of its column
    double spaceBefore = 0;
    double spaceAfter = 0;
    double gap = 0; ///< between its children
    QMarginsF padding;
    Qt::AlignmentFlag verticalAlign = Qt::AlignTop;
    Qt::Edges border;
    double borderWidth = 0.2;
    QRgb borderColor = 0xff000000;
    QRgb fill = 0;

    bool isDecorated() const { return border || qAlpha(fill) > 0; }
};

} // namespace vestar::report
