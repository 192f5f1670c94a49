/*
 * Turns a template and its data into finished pages that can be painted later. layOutReport()
 * loads the template, finds the rows, checks the three parts, then paginates and cuts the range.
 * Each Pass walks the body anew with its own Measurer and Paginator, while the passes share one
 * ReportData, which is told the page numbers. ReportPages keeps the resulting marks and scales
 * them when painted.
 */
#include "platform/report/report.h"

#include "platform/report/layout/measurer.h"
#include "platform/report/layout/paginator.h"
#include "platform/report/layout/start_rows.h"

#include <QPainter>

namespace vestar {
namespace {

using namespace report;

class ReportPages : public Pages {
public:
    ReportPages(const Template& form, std::vector<Marks> pages)
        : m_title(form.title), m_setup(form.setup), m_pages(std::move(pages)) {}

    int pageCount() const override { return int(m_pages.size()); }
    QSizeF pageSize(int) const override { return m_setup.sheet(); }
    QString title() const override { return m_title; }
    int paperSource() const override { return m_setup.source; }
    bool isTrueToSize() const override { return true; }

    void paint(QPainter& painter, int page, const QRectF& target) const override {
        // One factor, taken from the width, serves both directions, so it relies on a target with
        // the sheet's proportions.
        const double scale = target.width() / (m_setup.sheet().width() * paintUnitsPerMillimetre);
        painter.save();
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                               QPainter::LosslessImageRendering);
        painter.translate(target.topLeft());
        painter.scale(scale, scale);
        paintMarks(painter, m_pages.at(page));
        painter.restore();
    }

private:
    QString m_title;
    PageSetup m_setup;
    std::vector<Marks> m_pages;
};

/// One walk through a template, which takes the number of pages on trust.
class Pass {
public:
    Pass(const Template& form, ReportData& data, int pageCount)
        : m_form(form), m_data(data), m_measurer(data), m_paginator(form.setup, [this] { return furnish(); }),
          m_pageCount(pageCount) {}

    std::vector<Marks> run() {
        flow(m_form.body);
        return m_paginator.finish();
    }

private:
    // The paginator calls this back for the header and footer, so the page number is set before
    // they are measured. A part that is not shown leaves the plain box, which is static because
    // the furniture keeps its address.
    Paginator::Furniture furnish() {
        static const BoxStyle plain;
        Paginator::Furniture furniture{{&plain}, {&plain}};
        m_data.setPages(m_paginator.pageNumber(), m_pageCount);
        m_data.forWholeReport([&] {
            if (m_measurer.isShown(m_form.header))
                furniture.header = m_measurer.measure(m_form.header, m_paginator.width());
            if (m_measurer.isShown(m_form.footer))
                furniture.footer = m_measurer.measure(m_form.footer, m_paginator.width());
        });
        return furniture;
    }

    void flow(const Element& element) {
        if (!m_measurer.isShown(element))
            return;
        // An undecorated element that walks rows is flowed child by child, so pages can break
        // inside it. With decoration or a page-filling height it is measured as one piece.
        if (element.kind == Element::PageBreak)
            m_paginator.breakPage();
        else if (element.walksRows() && !element.box.isDecorated() && !element.box.fillsPage)
            flowRows(element);
        else
            m_paginator.add([&] { return m_measurer.measure(element, m_paginator.width()); },
                            {element.keepWithNext, element.repeats});
    }

    void flowRows(const Element& element) {
        m_paginator.addSpace(element.box.spaceBefore);
        bool first = true;
        m_data.walk(element, [&] {
            const bool follows = !std::exchange(first, false);
            // A section with newPage breaks before its first row too; other elements break only
            // between rows.
            if (element.newPage && (follows || element.kind == Element::Section))
                m_paginator.breakPage();
            // Remembered so that what starts repeating inside this row stops with it, while
            // repeats from outer levels go on.
            const size_t repeated = m_paginator.repeatedCount();
            m_paginator.addSpace(follows ? element.box.gap : 0);
            for (const Element& child : element.children) {
                m_paginator.addSpace(&child == &element.children.front() ? 0 : element.box.gap);
                flow(child);
            }
            m_paginator.stopRepeating(repeated);
        });
        m_paginator.addSpace(element.box.spaceAfter);
    }

    const Template& m_form;
    ReportData& m_data;
    Measurer m_measurer;
    Paginator m_paginator;
    int m_pageCount;
};

/// "Page n of m" needs a pass to learn m, and m itself can move a line, so passes go on until it holds.
std::vector<Marks> paginate(const Template& form, ReportData& data, const RowRange& rows) {
    constexpr int mostPasses = 4;
    std::vector<Marks> pages(1);
    // The first pass assumes one page. If it gives 3, the second assumes 3 and ends the loop when
    // it gives 3 again. After the fourth pass the last result stands, even if the count has not
    // settled.
    for (int pass = 0; pass < mostPasses; ++pass) {
        const size_t assumed = std::exchange(pages, {}).size();
        data.setPages(1, int(assumed));
        data.within(rows, [&] { pages = Pass(form, data, int(assumed)).run(); });
        if (pages.size() == assumed || !data.readPageCount())
            break;
    }
    return pages;
}

void keepRange(std::vector<Marks>& pages, int first, int last) {
    // The end is cut first, while both numbers still count from the report's first page: 3 to 5 of
    // 10 leaves five pages, then drops two. A range past the end, or one that ends before it
    // starts, leaves none and throws.
    pages.resize(std::clamp(last, 0, int(pages.size())));
    pages.erase(pages.begin(), pages.begin() + std::clamp(first - 1, 0, int(pages.size())));
    if (pages.empty())
        throw Error("U zadanom rasponu nema nijedne stranice.");
}

} // namespace

std::shared_ptr<const Pages> layOutReport(const ReportRun& run, const DataSession& session, const Scope& names) {
    Template form = loadTemplate(run.templatePath);
    // Must come before the layout, which takes its paper from form.setup.
    form.setup.apply(run.setupLines);

    ReportData data(session, names);
    const RowRange rows =
        run.cursor.isEmpty() ? RowRange() : startRows(session[run.cursor], run.scope, run.forWhile, data);
    data.within(rows, [&] {
        for (const Element* part : {&form.header, &form.body, &form.footer})
            data.check(*part);
    });

    std::vector<Marks> pages = paginate(form, data, rows);
    keepRange(pages, run.startPage, run.endPage);
    return std::make_shared<ReportPages>(form, std::move(pages));
}

} // namespace vestar
