#pragma once

#include "platform/report/layout/frame.h"
#include "platform/report/paper/page_setup.h"

#include <functional>
#include <optional>

namespace vestar::report {

/// Fills pages with blocks from the top down.
class Paginator {
public:
    struct Furniture {
        Frame header;
        Frame footer;
    };
    struct Placement {
        bool keepWithNext = false;
        bool repeats = false; ///< again at the top of every page, until stopRepeating()
    };

    /// `furnish` measures the header and footer of the page that is being started.
    Paginator(const PageSetup& setup, std::function<Furniture()> furnish);

    double width() const { return m_body.width(); }
    /// From 1.
    int pageNumber() const { return int(m_pages.size()); }

    /// A block that does not fit goes to the next page, where it is measured again because it may show the page
    /// number. One that fits no page is cut.
    void add(const std::function<Frame()>& measure, Placement placement);
    /// Left out at the top of a page.
    void addSpace(double height) { m_space += height; }
    /// What comes next starts a page. Never leaves an empty one.
    void breakPage();

    size_t repeatedCount() const { return m_repeated.size(); }
    /// Keeps only the first `count` repeated blocks.
    void stopRepeating(size_t count);

    /// At least one page.
    std::vector<Marks> finish();

private:
    struct Waiting {
        Frame frame;
        std::optional<size_t> repeatIndex;
    };
    struct Repeated {
        Frame frame;
        bool started = false;
    };

    void startPage();
    void endPage();
    bool needsNewPage(double height) const;
    double waitingHeight() const;
    void placeWaiting();
    void place(Frame frame);

    QRectF m_body;
    std::function<Furniture()> m_furnish;
    std::vector<Marks> m_pages;
    std::vector<Waiting> m_waiting;
    std::vector<Repeated> m_repeated;
    Marks m_footer;
    bool m_pageOpen = false;
    double m_top = 0; // below the header and the repeated blocks
    double m_y = 0;
    double m_space = 0;
    double m_bottom = 0;
};

} // namespace vestar::report
