/*
 * Shows pages as a column of sheets in a scroll area and paints those in sight. arrange is the
 * centre: new pages, a zoom, a fit or a resize all lead to it, and it recomputes the zoom, the
 * sheet rectangles and the scroll ranges. Scrolling in turn decides the current page, and
 * setCurrentPage reports it through onChanged. Sheet rectangles are in document coordinates, so
 * painting shifts them by the scroll position.
 */
#include "app/printing/page_area.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

#include <cmath>

namespace vestar {
namespace {

constexpr int gap = 14;
constexpr double smallestZoom = 0.1;
constexpr double largestZoom = 4;
// One step multiplies the zoom by 1.25 and a step back divides by it, so equal steps both ways
// cancel out within the limits.
constexpr double zoomStep = 1.25;
constexpr int longestSheet = 8000; // pixels; a PDF may claim any size

} // namespace

PageArea::PageArea() {
    setObjectName("pages");
    setFrameShape(QFrame::NoFrame);
    // A bar that comes and goes would change the width that the zoom is fitted to.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

void PageArea::setPages(std::shared_ptr<const Pages> pages) {
    m_pages = std::move(pages);
    // Reset before arrange, which measures this page for a fit; the old index may lie beyond the
    // new pages.
    m_current = 0;
    arrange();
    goToPage(0);
}

void PageArea::goToPage(int page) {
    if (m_sheets.empty())
        return;
    page = std::clamp(page, 0, pageCount() - 1);
    verticalScrollBar()->setValue(m_sheets[page].top() - gap);
    // Set after scrolling, because scrollContentsBy has by then chosen the page at mid-view, which
    // near the end or with small sheets may be another one.
    setCurrentPage(page);
}

void PageArea::setZoom(double zoom) {
    // Without this, arrange would replace the given zoom by the fitted one.
    m_fit = Fit::None;
    m_zoom = zoom;
    arrange();
}

void PageArea::zoomBySteps(double steps) {
    setZoom(m_zoom * std::pow(zoomStep, steps));
}

void PageArea::setFit(Fit fit) {
    m_fit = fit;
    arrange();
    if (fit == Fit::Page)
        goToPage(m_current);
}

double PageArea::fittedZoom() const {
    if (!m_pages || m_fit == Fit::None)
        return m_zoom;
    // Sheet size in pixels at zoom 1: 210 mm at 96 dpi are about 794. A viewport 823 wide leaves
    // 823 - 29 = 794, so the fitted width gives a zoom of about 1.
    const QSizeF sheet = m_pages->pageSize(m_current) * logicalDpiX() / millimetresPerInch;
    const QSizeF room = viewport()->size() - QSize(2 * gap + 1, 2 * gap + 1);
    const double byWidth = room.width() / sheet.width();
    return m_fit == Fit::Width ? byWidth : std::min(byWidth, room.height() / sheet.height());
}

void PageArea::arrange() {
    // Kept aside because moving the scroll bars below calls scrollContentsBy, which overwrites
    // m_current.
    const int page = m_current;
    // The position as a share of the column's height, taken while the old sheets still exist. At
    // 500 of 2000 it is 0.25, and a column grown to 4000 is scrolled to 1000.
    const double scrolled = m_sheets.empty() ? 0 : verticalScrollBar()->value() / double(m_sheets.back().bottom());
    m_zoom = std::clamp(fittedZoom(), smallestZoom, largestZoom);
    // The images were drawn for the old sheet sizes.
    m_images.clear();
    m_sheets.clear();

    QSize whole(viewport()->width(), gap);
    for (int each = 0; m_pages && each < m_pages->pageCount(); ++each) {
        QSizeF size = m_pages->pageSize(each) * m_zoom * logicalDpiX() / millimetresPerInch;
        // Shrinks both sides alike: 16000 by 4000 becomes 8000 by 2000.
        size *= std::min(1.0, longestSheet / std::max(size.width(), size.height()));
        const QRect& sheet = m_sheets.emplace_back(QPoint(0, whole.height()), size.toSize());
        whole = {std::max(whole.width(), sheet.width() + 2 * gap), sheet.bottom() + gap};
    }
    for (QRect& sheet : m_sheets)
        sheet.moveLeft((whole.width() - sheet.width()) / 2);

    horizontalScrollBar()->setPageStep(viewport()->width());
    // Cannot be negative, since the width started at the viewport's; the height did not, hence the
    // max below.
    horizontalScrollBar()->setMaximum(whole.width() - viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setMaximum(std::max(0, whole.height() - viewport()->height()));
    verticalScrollBar()->setValue(qRound(scrolled * (whole.height() - gap)));
    // Besides restoring the page, this reports the new zoom, so onChanged must run even when the
    // page is the same.
    setCurrentPage(page);
    viewport()->update();
}

void PageArea::setCurrentPage(int page) {
    m_current = page;
    if (onChanged)
        onChanged();
}

void PageArea::scrollContentsBy(int, int) {
    viewport()->update();
    if (m_sheets.empty())
        return;
    const int eye = verticalScrollBar()->value() + viewport()->height() / 2;
    // Finds the first sheet that ends at or below the middle of the view; the bottoms ascend, as
    // the search requires. With bottoms at 1000 and 2000, a middle of 1005 in the gap already
    // counts as the second page. Past the last bottom the search returns the end, which the min
    // turns into the last page.
    const auto sheet = std::ranges::lower_bound(m_sheets, eye, {}, &QRect::bottom);
    setCurrentPage(std::min(int(sheet - m_sheets.begin()), pageCount() - 1));
}

const QImage& PageArea::imageOf(int page) {
    if (!m_images.contains(page)) {
        // Drawn at device resolution: a sheet 800 wide on a display with ratio 2 gets an image
        // 1600 wide.
        auto image = std::make_unique<QImage>(m_sheets[page].size() * devicePixelRatio(), QImage::Format_RGB32);
        image->fill(Qt::white);
        QPainter painter(image.get());
        m_pages->paint(painter, page, image->rect());
        painter.end();
        m_images.insert(page, image.release());
    }
    return *m_images[page];
}

void PageArea::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(0x8a8f98));
    const QRect inSight(QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value()), viewport()->size());
    painter.translate(-inSight.topLeft());
    for (int page = 0; page < pageCount(); ++page) {
        // Sheets out of sight are skipped before imageOf, so a long document is rendered page by
        // page as it is scrolled.
        if (const QRect& sheet = m_sheets[page]; sheet.intersects(inSight)) {
            painter.fillRect(sheet.translated(2, 2), QColor(0, 0, 0, 70));
            painter.drawImage(sheet, imageOf(page));
        }
    }
}

void PageArea::resizeEvent(QResizeEvent*) {
    arrange();
}

void PageArea::wheelEvent(QWheelEvent* event) {
    // A wheel notch is 120 units and one step; half a notch gives 0.5 steps, a factor of about
    // 1.12.
    if (event->modifiers() & Qt::ControlModifier)
        zoomBySteps(event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep));
    else
        QAbstractScrollArea::wheelEvent(event);
}

void PageArea::keyPressEvent(QKeyEvent* event) {
    // These are the keys that DocumentView's tools display, so the two must change together.
    switch (event->key()) {
    case Qt::Key_Home: return goToPage(0);
    case Qt::Key_End: return goToPage(pageCount() - 1);
    case Qt::Key_Plus: return zoomBySteps(1);
    case Qt::Key_Minus: return zoomBySteps(-1);
    default: QAbstractScrollArea::keyPressEvent(event);
    }
}

} // namespace vestar
