/*
 * Computes how widgets follow a growing form, in two independent ways. Anchors treat each axis
 * alone: a start and a length are derived from the fixed edges, then rounded and bounded. The
 * resizer records fonts, geometries, row heights and column widths at its making, and each
 * adjustment scales those records by the form's present size over its first.
 */
#include "controls/older/resizing.h"

#include "controls/containers/container.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTableView>
#include <QTreeView>

namespace vestar {
namespace {

struct Span {
    qreal start;
    qreal length;
};

/// `letters` are those of the near edge, the far edge and the length.
Span anchored(Span initial, const QString& fixedPoints, const char* letters, int growth, qreal factor) {
    const bool nearFixed = fixedPoints.contains(QLatin1Char(letters[0]));
    const bool farFixed = fixedPoints.contains(QLatin1Char(letters[1]));
    const auto [start, length] = initial;
    // With a fixed length the far edge is asked first, so it wins when both edges are fixed: start
    // 100 and growth 40 give 140.
    if (fixedPoints.contains(QLatin1Char(letters[2])))
        return {farFixed ? start + growth : nearFixed ? start : start * factor, length};
    if (nearFixed)
        return {start, farFixed ? length + growth + start * (1 - factor) : length * factor + start * (factor - 1)};
    // With only the far edge fixed, start 100, length 50, growth 150 and factor 1.5 give start 225
    // and length 75, so the far edge moves from 150 to 300, by just the growth.
    return {farFixed ? start + growth + length * (1 - factor) : start * factor, length * factor};
}

/// The columns of a grid, of a list of several columns, or of a combo's drop-down; null for a widget without.
QHeaderView* columnsOf(QWidget& widget) {
    // The casts give null for a null view, so a widget of another kind falls through to the end.
    auto* view = qobject_cast<QAbstractItemView*>(&widget);
    if (auto* combo = qobject_cast<QComboBox*>(&widget))
        view = combo->view();
    if (auto* table = qobject_cast<QTableView*>(view))
        return table->horizontalHeader();
    if (auto* tree = qobject_cast<QTreeView*>(view))
        return tree->header();
    return nullptr;
}

// The maximum is applied last: a value of 10 between 20 and 15 gives 15.
int bounded(qreal value, int least, int most) {
    const int raised = least > 0 ? std::max(qRound(value), least) : qRound(value);
    return most > 0 ? std::min(raised, most) : raised;
}

} // namespace

std::optional<QRect> Anchors::apply(const QRect& initial, QSize growth, QSizeF factors) const {
    if (resizeMode != "S")
        return std::nullopt;
    const QRectF first(initial);
    const Span across = anchored({first.left(), first.width()}, fixedPoints, "LRW", growth.width(), factors.width());
    const Span down = anchored({first.top(), first.height()}, fixedPoints, "TBH", growth.height(), factors.height());
    return QRect{bounded(across.start, minPlace.x(), maxPlace.x()), bounded(down.start, minPlace.y(), maxPlace.y()),
                 bounded(across.length, minSize.width(), maxSize.width()),
                 bounded(down.length, minSize.height(), maxSize.height())};
}

// The form must already have its working size and its widgets their places, since these become the
// scale of 1. The form must also outlive the resizer, which keeps a reference to it.
ProportionalResizer::ProportionalResizer(QWidget& form) : m_form(form), m_size(form.size()) {
    form.setMinimumSize(form.size() / 2);
    for (QWidget* widget : form.findChildren<QWidget*>()) {
        // Leaves out children that are windows of their own, such as dialogs.
        if (widget->window() == form.window())
            record(*widget);
    }
}

void ProportionalResizer::record(QWidget& widget) {
    Recorded& recorded = m_controls.emplace_back(&widget, widget.font().pointSizeF());
    // The inner parts of a composite widget are placed by that widget.
    const QWidget* parent = widget.parentWidget();
    if ((parent == &m_form || dynamic_cast<const Container*>(parent)) && !parent->layout())
        recorded.geometry = widget.geometry();
    if (const auto* table = qobject_cast<QTableView*>(&widget)) {
        recorded.rowHeight = table->verticalHeader()->defaultSectionSize();
        recorded.headerHeight = table->horizontalHeader()->height();
    }
    if (const QHeaderView* columns = columnsOf(widget)) {
        for (int column = 0; column < columns->count(); ++column)
            recorded.columnWidths << columns->sectionSize(column);
    }
}

void ProportionalResizer::adjustControls() const {
    // The first size is kept in reals, so this is no integer division: 900 over 600 gives 1.5.
    const qreal across = m_form.width() / m_size.width();
    const qreal down = m_form.height() / m_size.height();
    for (const Recorded& recorded : m_controls) {
        // The widget may have been destroyed since it was recorded.
        if (!recorded.widget)
            continue;
        QFont font = recorded.widget->font();
        // Scaled from the recorded size, not the present one, so repeated calls do not add up. The
        // result is cut to whole points: 10 at 1.25 gives 12.
        font.setPointSize(std::max(1, int(recorded.fontSize * across)));
        recorded.widget->setFont(font);
        if (!recorded.geometry.isNull())
            recorded.widget->setGeometry(QTransform::fromScale(across, down).mapRect(recorded.geometry));
        if (auto* table = qobject_cast<QTableView*>(recorded.widget)) {
            // Lowered first, or the header would hold small rows at its own minimum.
            table->verticalHeader()->setMinimumSectionSize(1);
            table->verticalHeader()->setDefaultSectionSize(qRound(recorded.rowHeight * down));
            table->horizontalHeader()->setFixedHeight(qRound(recorded.headerHeight * down));
        }
        if (QHeaderView* columns = columnsOf(*recorded.widget)) {
            columns->setMinimumSectionSize(1);
            // A grid's columns are scaled; a list or a drop-down of one column is as wide as the list.
            const bool single = recorded.columnWidths.size() < 2 && !qobject_cast<QTableView*>(recorded.widget);
            for (int column = 0; column < recorded.columnWidths.size(); ++column)
                columns->resizeSection(column, single ? recorded.widget->width()
                                                      : qRound(recorded.columnWidths[column] * across));
        }
    }
}

} // namespace vestar
