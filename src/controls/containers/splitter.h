#pragma once

#include "controls/containers/container.h"

#include <QSplitter>

namespace vestar {

/// Parts with a bar between them, which the operator drags to share out the room:
/// `new Splitter(Qt::Vertical, {documents, messages}, {3, 1})`.
class Splitter : public QSplitter {
public:
    /// No part becomes smaller than this, in pixels.
    static constexpr int smallestPart = 40;

    /// Qt::Vertical puts the parts one under another. `shares` are their first proportions.
    Splitter(Qt::Orientation orientation, std::initializer_list<Item> parts, const QList<int>& shares = {});

    /// Moves the bar after part `index`, within the limits; the neighbours follow.
    void moveBar(int index, int position) { moveSplitter(position, index + 1); }
    /// A fixed part keeps its size when the window or a bar elsewhere moves.
    void setFixed(int index);

private:
    BorrowedWidgets m_borrowed;
};

} // namespace vestar
