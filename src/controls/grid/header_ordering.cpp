#include "controls/grid/header_ordering.h"

#include "controls/grid/grid.h"
#include "controls/grid/grid_model.h"

#include <QHeaderView>

namespace vestar {

using namespace std::chrono_literals;

HeaderOrdering::HeaderOrdering(Grid& grid, const GridModel& model) : m_grid(grid), m_model(model) {
    m_delay.setSingleShot(true);
    m_delay.setInterval(200ms);
    QObject::connect(&m_delay, &QTimer::timeout, &m_delay, [this] { order(); });
    QObject::connect(grid.horizontalHeader(), &QHeaderView::sectionClicked, &m_delay, [this](int column) {
        request(column);
        showIndicator();
    });
}

void HeaderOrdering::request(int column) {
    const GridModel::Shown& shown = m_model.column(column);
    if (m_delay.isActive() || shown.index < 0)
        return;
    m_descending = shown.shape.name == m_field && !m_descending;
    m_field = shown.shape.name;
    m_delay.start();
}

void HeaderOrdering::order() {
    if (m_grid.controller()) {
        m_grid.execTask("ORDERSET", {{"alias", m_grid.boundAlias()},
                                     {"ordermode", "FLD"},
                                     {"orderfld", m_field},
                                     {"orderdir", m_descending ? "DESC" : "ASC"}});
    } else if (Cursor* cursor = m_model.cursor(); cursor && cursor->has(m_field)) {
        cursor->setOrder({{m_field, m_descending}});
    }
}

void HeaderOrdering::showIndicator() {
    int ordered = m_model.columnCount() - 1;
    while (ordered >= 0 && (m_model.column(ordered).index < 0 || m_model.column(ordered).shape.name != m_field))
        --ordered;
    QHeaderView& header = *m_grid.horizontalHeader();
    header.setSortIndicatorShown(ordered >= 0);
    header.setSortIndicator(ordered, m_descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

} // namespace vestar
