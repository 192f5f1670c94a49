#pragma once

#include "platform/report/paper/marks.h"
#include "platform/report/template/style.h"

namespace vestar::report {

/// A measured element. It can still be made taller, so that neighbours in a row end on one line.
struct Frame {
    const BoxStyle* style;
    double width = 0;
    double left = 0; ///< inside its parent's padding
    double spaceBefore = 0;
    double contentHeight = 0;
    double height = 0; ///< padding included, the space before and after not
    bool isRow = false;
    bool isList = false; ///< its last row is not made taller than the others
    std::vector<Frame> children;
    Marks marks; ///< inside its own padding

    /// Works out the heights from the marks or the children.
    void settle();
    double outerHeight() const { return spaceBefore + height + style->spaceAfter; }
    /// Never shrinks.
    void stretchTo(double newHeight);
    /// Moves everything that it shows to `page`, with its own top left corner at `corner`.
    void drawOn(Marks& page, QPointF corner) &&;
};

} // namespace vestar::report
