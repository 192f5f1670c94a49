/*
 * Cuts a tall block into page slices, working in the block's own coordinates until marks are
 * handed to the page. Marks wait in two queues ordered by their top, one for those that stay whole
 * and one for rectangles. Each cut first settles the whole marks, because the first one left
 * behind decides where the next slice starts, and only then divides the rectangles around that
 * point.
 */
#include "platform/report/layout/slicer.h"

#include <algorithm>

namespace vestar::report {
namespace {

// Keeps text off the line that closes a cut rectangle.
constexpr double clearance = 0.6;

void putBack(std::deque<Mark>& queue, Marks marks) {
    queue.insert(queue.begin(), std::make_move_iterator(marks.begin()), std::make_move_iterator(marks.end()));
}

} // namespace

Slicer::Slicer(Marks marks, double height) : m_height(height) {
    // The sort is stable so that marks with the same top keep their painting order.
    std::ranges::stable_sort(marks, {}, [](const Mark& mark) { return mark.rect.top(); });
    for (Mark& mark : marks)
        (std::holds_alternative<Rectangle>(mark.shape) ? m_rectangles : m_whole).push_back(std::move(mark));
}

// With a height of 250 and a room of 100, a line from 95 to 101 does not fit. The next slice then
// starts at 94.4, just above it, while this one still reaches 100 and answers 100.
double Slicer::cut(Marks& page, double top, double room) {
    m_done = m_height - m_start <= room;
    const double end = m_done ? m_height : m_start + room;
    double nextStart = end;
    Marks slice = takeWhole(m_done ? m_height + clearance : end - clearance, nextStart);
    cutRectangles(slice, end, nextStart);

    for (Mark& mark : slice) {
        mark.rect.translate(0, top - m_start);
        page.push_back(std::move(mark));
    }
    return end - std::exchange(m_start, nextStart);
}

Marks Slicer::takeWhole(double limit, double& nextStart) {
    Marks taken;
    Marks left;
    for (; !m_whole.empty() && m_whole.front().rect.top() < limit; m_whole.pop_front()) {
        // A postponed mark begins one clearance below the next start, so the second test is sure
        // to take it there. That keeps an oversized picture from being put off forever.
        Mark& mark = m_whole.front();
        // What starts a slice and still does not fit never will.
        const bool goes = mark.rect.bottom() <= limit || mark.rect.top() <= m_start + 2 * clearance;
        (goes ? taken : left).push_back(std::move(mark));
    }
    // The postponed marks have smaller tops than those still queued, so putting them in front
    // keeps the order.
    putBack(m_whole, std::move(left));
    if (!m_whole.empty())
        nextStart = std::min(nextStart, m_whole.front().rect.top() - clearance);
    return taken;
}

void Slicer::cutRectangles(Marks& slice, double end, double nextStart) {
    Marks unfinished;
    for (; !m_rectangles.empty() && (m_done || m_rectangles.front().rect.top() < end); m_rectangles.pop_front()) {
        Mark& mark = m_rectangles.front();
        // A rectangle that would show only a sliver here moves to the next page entire.
        const bool startsLater = mark.rect.top() > nextStart - clearance;
        if (m_done || !startsLater) {
            slice.push_back(mark);
            // With a cut at 100 and a next start of 94.4, a rectangle from 80 to 120 becomes 80 to
            // 100 here and 94.4 to 120 there. The overlap lets the frame surround a line that was
            // postponed.
            slice.back().rect.setBottom(std::min(mark.rect.bottom(), end));
        }
        if (!m_done && (startsLater || mark.rect.bottom() > nextStart + clearance)) {
            mark.rect.setTop(std::max(mark.rect.top(), nextStart));
            unfinished.push_back(std::move(mark));
        }
    }
    putBack(m_rectangles, std::move(unfinished));
}

} // namespace vestar::report
