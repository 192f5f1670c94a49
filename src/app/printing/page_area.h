#pragma once

#include "platform/report/paper/pages.h"

#include <QAbstractScrollArea>
#include <QCache>

#include <functional>
#include <memory>

namespace vestar {

/// Sheets of paper one under another, to scroll through and zoom. Only what is in sight is drawn.
class PageArea : public QAbstractScrollArea {
public:
    enum class Fit { None, Width, Page };

    PageArea();

    /// Null shows nothing.
    void setPages(std::shared_ptr<const Pages> pages);
    const Pages* pages() const { return m_pages.get(); }
    int pageCount() const { return int(m_sheets.size()); }

    /// From 0.
    int currentPage() const { return m_current; }
    void goToPage(int page);

    /// 1 is the paper's own size.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);
    void zoomBySteps(double steps);
    Fit fit() const { return m_fit; }
    void setFit(Fit fit);

    /// After the pages, the current page or the zoom have changed.
    std::function<void()> onChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double fittedZoom() const;
    void arrange();
    void setCurrentPage(int page);
    const QImage& imageOf(int page);

    std::shared_ptr<const Pages> m_pages;
    std::vector<QRect> m_sheets;
    QCache<int, QImage> m_images{4};
    double m_zoom = 1;
    Fit m_fit = Fit::None;
    int m_current = 0;
};

} // namespace vestar
