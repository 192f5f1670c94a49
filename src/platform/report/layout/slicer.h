#pragma once

#include "platform/report/paper/marks.h"

#include <deque>

namespace vestar::report {

/// Deals out a block that is too tall for one page, a slice at a time. Lines of text and pictures stay whole;
/// rectangles are cut and closed on both pages.
class Slicer {
public:
    /// The marks lie between 0 and `height`.
    Slicer(Marks marks, double height);

    bool isDone() const { return m_done; }
    /// Puts as much as fits into `room` on the page, from `top` down, and answers the height that it took.
    double cut(Marks& page, double top, double room);

private:
    Marks takeWhole(double limit, double& nextStart);
    void cutRectangles(Marks& slice, double end, double nextStart);

    std::deque<Mark> m_whole;      // by their top
    std::deque<Mark> m_rectangles; // by their top
    double m_height;
    double m_start = 0;
    bool m_done = false;
};

} // namespace vestar::report
