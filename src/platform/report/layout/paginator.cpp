/*
 * Lays frames out on pages from the top, one add() at a time, and hands over the pages in
 * finish(). Blocks that must stay with the next one wait in m_waiting and are counted in when
 * needsNewPage() decides. m_y is where the next block goes and m_top is where the content of the
 * page starts, so m_y at m_top means that nothing has been placed yet. startPage() draws the
 * repeated blocks again before it sets m_top.
 */
#include "platform/report/layout/paginator.h"

#include "platform/diagnostics/error.h"
#include "platform/report/layout/slicer.h"

namespace vestar::report {
namespace {

constexpr double smallestSlice = 12;
constexpr double tolerance = 1e-6;

} // namespace

Paginator::Paginator(const PageSetup& setup, std::function<Furniture()> furnish)
    : m_body(QRectF({}, setup.sheet()).marginsRemoved(setup.margins)), m_furnish(std::move(furnish)) {}

void Paginator::add(const std::function<Frame()>& measure, Placement placement) {
    if (!m_pageOpen)
        startPage();
    Frame frame = measure();
    frame.spaceBefore += std::exchange(m_space, 0);
    if (placement.keepWithNext || placement.repeats) {
        // The index is taken before the push below, so it is the place that this block gets in
        // m_repeated.
        m_waiting.push_back({frame, placement.repeats ? std::optional(m_repeated.size()) : std::nullopt});
        if (placement.repeats)
            m_repeated.push_back({std::move(frame)});
        return;
    }
    if (needsNewPage(frame.spaceBefore + frame.height)) {
        startPage();
        const double spaceBefore = frame.spaceBefore;
        frame = measure();
        frame.spaceBefore = spaceBefore;
    }
    placeWaiting();
    place(std::move(frame));
}

void Paginator::breakPage() {
    if (!m_waiting.empty() && needsNewPage(0))
        startPage();
    placeWaiting();
    if (m_y > m_top)
        endPage();
}

void Paginator::stopRepeating(size_t count) {
    m_repeated.erase(m_repeated.begin() + qsizetype(count), m_repeated.end());
    for (Waiting& waiting : m_waiting) {
        // An index past the end would make placeWaiting() reach outside m_repeated; the block
        // itself is still printed, once.
        if (waiting.repeatIndex >= count)
            waiting.repeatIndex.reset();
    }
}

std::vector<Marks> Paginator::finish() {
    if (m_pages.empty())
        startPage();
    // breakPage() leaves a page without content open, so endPage() still has to add its footer.
    breakPage();
    endPage();
    return std::move(m_pages);
}

void Paginator::startPage() {
    endPage();
    // Comes before m_furnish(), so that pageNumber() already gives the new page.
    m_pages.emplace_back();
    m_pageOpen = true;
    auto [header, footer] = m_furnish();
    m_y = m_body.top() + header.outerHeight();
    m_bottom = m_body.bottom() - footer.outerHeight();
    std::move(header).drawOn(m_pages.back(), m_body.topLeft());
    std::move(footer).drawOn(m_footer, {m_body.left(), m_bottom + footer.spaceBefore});

    for (const auto& [frame, started] : m_repeated) {
        // A repeated block that still waits is left to placeWaiting(), or it would appear twice.
        if (started) {
            Frame(frame).drawOn(m_pages.back(), {m_body.left(), m_y});
            m_y += frame.height + frame.style->spaceAfter;
        }
    }
    m_top = m_y;
    if (m_bottom - m_top < smallestSlice)
        throw Error("Zaglavlje i podnožje obrasca ne ostavljaju mjesta za sadržaj stranice.");
}

void Paginator::endPage() {
    if (!std::exchange(m_pageOpen, false))
        return;
    std::ranges::move(m_footer, std::back_inserter(m_pages.back()));
    m_footer.clear();
}

bool Paginator::needsNewPage(double height) const {
    const double room = m_bottom - m_y - waitingHeight();
    if (height <= room + tolerance || m_y <= m_top)
        return false;
    // With 20 of room on a page that holds 250, a block of 40 moves on, while one of 400 fits
    // nowhere and is cut here, as 20 is not below 12.
    const bool fitsAPage = waitingHeight() + height <= m_bottom - m_top;
    return fitsAPage || room < smallestSlice;
}

double Paginator::waitingHeight() const {
    double height = 0;
    for (const Waiting& waiting : m_waiting)
        height += waiting.frame.outerHeight();
    return height;
}

void Paginator::placeWaiting() {
    for (auto& [frame, repeatIndex] : std::exchange(m_waiting, {})) {
        place(std::move(frame));
        // Set only after placing, so a page started by place() does not repeat the block above
        // itself.
        if (repeatIndex)
            m_repeated[*repeatIndex].started = true;
    }
}

void Paginator::place(Frame frame) {
    const BoxStyle& style = *frame.style;
    if (m_y > m_top)
        m_y += frame.spaceBefore;
    if (m_y + frame.height > m_bottom + tolerance && m_bottom - m_y < smallestSlice)
        startPage();
    if (style.fillsPage)
        frame.stretchTo(m_bottom - m_y);

    const double height = frame.height;
    if (m_y + height <= m_bottom + tolerance) {
        std::move(frame).drawOn(m_pages.back(), {m_body.left(), m_y});
        m_y += height + style.spaceAfter;
        return;
    }

    // Drawn from 0 on marks of its own, so that the slicer can share them out over the pages.
    Marks marks;
    std::move(frame).drawOn(marks, {m_body.left(), 0});
    for (Slicer slicer(std::move(marks), height); !slicer.isDone();) {
        m_y += slicer.cut(m_pages.back(), m_y, m_bottom - m_y);
        if (!slicer.isDone())
            startPage();
    }
    m_y += style.spaceAfter;
}

} // namespace vestar::report
