#include "controls/older/resizing.h"

#include "controls/containers/container.h"

#include <QHeaderView>
#include <QTableView>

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
    if (fixedPoints.contains(QLatin1Char(letters[2])))
        return {farFixed ? start + growth : nearFixed ? start : start * factor, length};
    if (nearFixed)
        return {start, farFixed ? length + growth + start * (1 - factor) : length * factor + start * (factor - 1)};
    return {farFixed ? start + growth + length * (1 - factor) : start * factor, length * factor};
}

int bounded(qreal value, int least, int most) {
    const int raised = least > 0 ? std::max(qRound(value), least) : qRound(value);
    return most > 0 ? std::min(raised, most) : raised;
}

} // namespace

QRect Anchors::apply(const QRect& initial, QSize growth, QSizeF factors) const {
    const QRectF first(initial);
    const Span across = anchored({first.left(), first.width()}, fixedPoints, "LRW", growth.width(), factors.width());
    const Span down = anchored({first.top(), first.height()}, fixedPoints, "TBH", growth.height(), factors.height());
    return {bounded(across.start, minPlace.x(), maxPlace.x()), bounded(down.start, minPlace.y(), maxPlace.y()),
            bounded(across.length, minSize.width(), maxSize.width()),
            bounded(down.length, minSize.height(), maxSize.height())};
}

ProportionalResizer::ProportionalResizer(QWidget& form) : m_form(form), m_size(form.size()) {
    form.setMinimumSize(form.size() / 2);
    for (QWidget* widget : form.findChildren<QWidget*>()) {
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
        for (int column = 0; column < table->horizontalHeader()->count(); ++column)
            recorded.columnWidths << table->columnWidth(column);
    }
}

void ProportionalResizer::adjustControls() const {
    const qreal across = m_form.width() / m_size.width();
    const qreal down = m_form.height() / m_size.height();
    for (const Recorded& recorded : m_controls) {
        if (!recorded.widget)
            continue;
        QFont font = recorded.widget->font();
        font.setPointSize(std::max(1, int(recorded.fontSize * across)));
        recorded.widget->setFont(font);
        if (!recorded.geometry.isNull())
            recorded.widget->setGeometry(QTransform::fromScale(across, down).mapRect(recorded.geometry));
        if (auto* table = qobject_cast<QTableView*>(recorded.widget)) {
            for (QHeaderView* header : {table->horizontalHeader(), table->verticalHeader()})
                header->setMinimumSectionSize(1);
            table->verticalHeader()->setDefaultSectionSize(qRound(recorded.rowHeight * down));
            table->horizontalHeader()->setFixedHeight(qRound(recorded.headerHeight * down));
            for (int column = 0; column < recorded.columnWidths.size(); ++column)
                table->setColumnWidth(column, qRound(recorded.columnWidths[column] * across));
        }
    }
}

} // namespace vestar
