#pragma once

#include <QTimer>

namespace vestar {

class Grid;
class GridModel;

/// Turns a click on a header into an ordering: ascending first, then the other way with each click. It waits a moment,
/// and ignores clicks meanwhile, so that a double click reads the list once.
class HeaderOrdering {
public:
    HeaderOrdering(Grid& grid, const GridModel& model);

    /// Puts the arrow on the column that was last ordered by.
    void showIndicator();

private:
    void request(int column);
    void order();

    Grid& m_grid;
    const GridModel& m_model;
    QTimer m_delay;
    QString m_field;
    bool m_descending = false;
};

} // namespace vestar
