#include "legacy/grids/totals_footer.h"

#include "controls/grid/grid.h"
#include "platform/cursor/cursor.h"
#include "platform/expression/expression.h"
#include "platform/values/format.h"

#include <QHeaderView>
#include <QScrollBar>

namespace vestar {

TotalsFooter::TotalsFooter(Grid& source, FooterOptions options) : m_source(source), m_options(std::move(options)) {
    setObjectName("gridfooter");
    setRowCount(1);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(NoEditTriggers);
    setSelectionMode(NoSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Keyboard navigation passes it by; a click may still reach it.
    setFocusPolicy(Qt::ClickFocus);
    setTabKeyNavigation(false);
    setFrameShape(NoFrame);

    QHeaderView* header = m_source.horizontalHeader();
    QObject::connect(header, &QHeaderView::sectionResized, this,
                     [this](int column, int, int width) { horizontalHeader()->resizeSection(column, width); });
    QObject::connect(header, &QHeaderView::sectionMoved, this, [this] { attach(); });
    QObject::connect(m_source.model(), &QAbstractItemModel::modelReset, this, [this] {
        attach();
        calcTotal();
    });
    QObject::connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!std::exchange(m_following, true))
            m_source.horizontalScrollBar()->setValue(value);
        m_following = false;
    });
    QObject::connect(m_source.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (!std::exchange(m_following, true))
            horizontalScrollBar()->setValue(value);
        m_following = false;
    });
    attach();
    calcTotal();
}

void TotalsFooter::attach() {
    QHeaderView* header = m_source.horizontalHeader();
    setFont(m_source.font());
    setPalette(m_source.palette());
    setShowGrid(m_source.showGrid());
    setColumnCount(m_source.model()->columnCount());
    for (int column = 0; column < columnCount(); ++column) {
        horizontalHeader()->resizeSection(column, header->sectionSize(column));
        setColumnHidden(column, header->isSectionHidden(column));
        const int visual = horizontalHeader()->visualIndex(column);
        if (visual != header->visualIndex(column))
            horizontalHeader()->moveSection(visual, header->visualIndex(column));
    }
    setRowHeight(0, m_source.verticalHeader()->defaultSectionSize());
    if (!std::exchange(m_attached, true)) {
        setHorizontalScrollBarPolicy(m_source.horizontalScrollBarPolicy());
        m_source.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    horizontalScrollBar()->setValue(m_source.horizontalScrollBar()->value());
    updateGeometry();
}

QString TotalsFooter::nameAt(int column) const {
    const int configured = m_source.columnIndex(m_source.horizontalHeader()->visualIndex(column) + 1) - 1;
    const auto& columns = m_source.configData().columns;
    return configured >= 0 && configured < int(columns.size()) ? columns[size_t(configured)].name : QString();
}

void TotalsFooter::calcTotal() {
    const Cursor* cursor = m_source.boundCursor();
    const QString label = m_options.labelExpression.isEmpty() ? "TOTAL" : evaluate(m_options.labelExpression).text();
    QFont bold = font();
    bold.setBold(true);
    for (int column = 0; column < columnCount(); ++column) {
        const QString name = nameAt(column);
        QString text;
        if (name.compare(m_options.labelColumn, Qt::CaseInsensitive) == 0 && !name.isEmpty())
            text = label;
        const bool summed = std::any_of(m_options.sumColumns.begin(), m_options.sumColumns.end(), [&](const auto& sum) {
            return sum.trimmed().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (summed && !name.isEmpty()) {
            Decimal total;
            // The rows that the grid can show: the cursor's filter applies, unsaved changes count.
            if (cursor && cursor->has(name))
                for (const Record& row : cursor->rows())
                    total += row.at(name).number();
            text = display(total, cursor && cursor->has(name) ? cursor->column(name).decimals : -1);
        }
        auto* item = new QTableWidgetItem(text);
        item->setFont(bold);
        item->setTextAlignment(Qt::AlignVCenter | (summed ? Qt::AlignRight : Qt::AlignLeft));
        item->setFlags(Qt::ItemIsEnabled);
        setItem(0, column, item);
    }
}

QString TotalsFooter::shown(const QString& column) const {
    for (int position = 0; position < columnCount(); ++position)
        if (nameAt(position).compare(column, Qt::CaseInsensitive) == 0)
            return item(0, position) ? item(0, position)->text() : QString();
    return {};
}

QSize TotalsFooter::sizeHint() const {
    const int bar =
        horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : horizontalScrollBar()->sizeHint().height();
    return {QTableWidget::sizeHint().width(), rowHeight(0) + 2 * frameWidth() + bar};
}

} // namespace vestar
