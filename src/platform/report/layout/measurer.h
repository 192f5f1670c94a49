#pragma once

#include "platform/report/layout/frame.h"
#include "platform/report/layout/report_data.h"
#include "platform/report/layout/typesetter.h"

namespace vestar::report {

/// Turns an element into a frame of a given width, with the rows that are current.
class Measurer {
public:
    explicit Measurer(ReportData& data) : m_data(data) {}

    bool isShown(const Element& element);
    /// The frame points into the element's style.
    Frame measure(const Element& element, double width);

private:
    void stack(const Element& element, double width, Frame& frame);
    void lineUp(const Element& row, double width, Frame& frame);
    std::vector<double> widthsOf(const std::vector<const Element*>& cells, double room);
    double fixedWidth(const Element& element, double room);
    double naturalWidth(const Element& element);

    Marks marksOf(const Element& element, double width);
    Marks verticalText(const Element& element, const QString& text, double width);
    Qt::AlignmentFlag alignmentOf(const Element& element);
    QImage imageOf(const Element& element);

    ReportData& m_data;
    Typesetter m_typesetter;
    QHash<QString, QImage> m_images;
};

} // namespace vestar::report
