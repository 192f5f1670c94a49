/*
 * Adds a sort entry to a grid's menu and carries out the sort, either on the grid's cursor or by
 * querying again through the adapter. The direction comes from the tag kept for each column, which
 * sort() turns before it orders the rows and sets the header's arrow.
 */
#include "legacy/grids/grid_sort.h"

#include "controls/grid/grid.h"
#include "controls/grid/grid_model.h"
#include "data/devlib/data_cursor.h"
#include "platform/cursor/cursor.h"

#include <QHeaderView>
#include <QMenu>

namespace vestar {

GridSort::GridSort(Grid& grid, DataCursor* adapter) : m_grid(grid), m_adapter(adapter) {
    // The earlier handler is moved into the lambda before the new one takes its place, so its
    // entries still come first.
    m_grid.contextMenu = [this, before = std::move(m_grid.contextMenu)](QMenu& menu) {
        if (before)
            before(menu);
        const int column = m_grid.currentIndex().column();
        if (column < 0 || m_grid.headerCaption(column).isEmpty())
            return;
        menu.addAction("Sortiraj po : " + m_grid.headerCaption(column), [this, column] { sort(column); });
    };
}

QString GridSort::tag(int column) const {
    return column >= 0 && column < int(m_tags.size()) ? m_tags[column] : QString();
}

void GridSort::sort(int column) {
    Cursor* cursor = m_grid.boundCursor();
    const auto* model = dynamic_cast<const GridModel*>(m_grid.model());
    if (!cursor || !model || column < 0 || column >= model->columnCount())
        return;
    const QString field = model->column(column).shape.name;
    // Leaving before the tag is touched keeps a column that cannot be sorted without one.
    if (field.isEmpty() || !cursor->has(field))
        return;
    if (int(m_tags.size()) <= column)
        m_tags.resize(column + 1);
    // An empty tag and "Down" both lead to ascending.
    const bool descending = m_tags[column] == "Up";
    m_tags[column] = descending ? "Down" : "Up";

    if (m_adapter) {
        m_adapter->orderBy = descending ? field + " DESC" : field;
        m_adapter->requeryCa(true);
        // The refill may give the alias a new cursor: the grid takes it up with the same columns.
        m_grid.bind(m_adapter->cursor());
        cursor = &m_adapter->cursor();
    } else {
        cursor->setOrder({{field, descending}});
    }
    cursor->first();
    m_grid.refreshNode();
    m_grid.horizontalHeader()->setSortIndicatorShown(true);
    m_grid.horizontalHeader()->setSortIndicator(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
}

} // namespace vestar
