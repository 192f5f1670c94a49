/*
 * Works out how tall nested boxes are and then turns them into marks on a page. settle() adds up
 * the heights of children that are settled already, stretchTo() hands extra height down the tree,
 * and drawOn() turns positions inside a box into page positions. Settling must come first, since
 * stretching compares the room with contentHeight, and drawing comes last because it moves the
 * marks out.
 */
#include "platform/report/layout/frame.h"

namespace vestar::report {
namespace {

double verticalPadding(const BoxStyle& style) {
    return style.padding.top() + style.padding.bottom();
}

/// Spare height goes to the children that ask for it, else to the last one, so that its border closes the column.
std::vector<Frame*> growingChildren(Frame& column) {
    std::vector<Frame*> growing;
    for (Frame& child : column.children) {
        if (child.style->grows)
            growing.push_back(&child);
    }
    // A centred or bottom-aligned column keeps its spare height, which drawOn() needs to shift the
    // content.
    if (growing.empty() && !column.children.empty() && !column.isList && column.style->verticalAlign == Qt::AlignTop)
        growing.push_back(&column.children.back());
    return growing;
}

} // namespace

void Frame::settle() {
    contentHeight = 0;
    for (const Mark& mark : marks)
        contentHeight = std::max(contentHeight, mark.rect.bottom());
    for (const Frame& child : children)
        contentHeight = isRow ? std::max(contentHeight, child.outerHeight()) : contentHeight + child.outerHeight();
    if (!isRow && !children.empty())
        contentHeight += style->gap * double(children.size() - 1);
    height = contentHeight + verticalPadding(*style);
    // Needed even without a height in the style: this is where the cells of a row become as tall
    // as the tallest.
    stretchTo(style->height);
}

void Frame::stretchTo(double newHeight) {
    height = std::max(height, newHeight);
    const double room = height - verticalPadding(*style);
    if (isRow) {
        for (Frame& child : children)
            child.stretchTo(room - child.spaceBefore - child.style->spaceAfter);
        contentHeight = room;
    } else if (room > contentHeight) {
        const std::vector<Frame*> growing = growingChildren(*this);
        // With 50 of room, 30 of content and two growing children, each gets 10 more.
        for (Frame* child : growing)
            child->stretchTo(child->height + (room - contentHeight) / double(growing.size()));
        if (!growing.empty())
            contentHeight = room;
    }
}

void Frame::drawOn(Marks& page, QPointF corner) && {
    if (style->isDecorated())
        page.push_back({QRectF(corner, QSizeF(width, height)),
                        Rectangle{style->border, style->borderWidth, style->borderColor, style->fill}});

    const double spare = height - verticalPadding(*style) - contentHeight;
    const double drop = style->verticalAlign == Qt::AlignBottom    ? spare
                        : style->verticalAlign == Qt::AlignVCenter ? spare / 2
                                                                   : 0;
    QPointF origin = corner + QPointF(style->padding.left(), style->padding.top() + drop);
    for (Mark& mark : marks) {
        mark.rect.translate(origin);
        page.push_back(std::move(mark));
    }
    // Cells of a row share one origin and differ by their left; in a column the origin moves down
    // past each child.
    for (Frame& child : children) {
        const double advance = isRow ? 0 : child.outerHeight() + style->gap;
        std::move(child).drawOn(page, origin + QPointF(child.left, child.spaceBefore));
        origin.ry() += advance;
    }
}

} // namespace vestar::report
