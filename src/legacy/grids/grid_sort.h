#pragma once

#include <QString>

#include <vector>

namespace vestar {

class DataCursor;
class Grid;

/// Offers "Sortiraj po : " and the active column's header in a grid's menu. Each column keeps its own direction:
/// its first sort is ascending and each further one turns it, whatever other columns were sorted between. The sorted
/// column's header shows its arrow and no other does. Without an adapter the grid's cursor is put in order; with one,
/// its ORDER BY becomes the column's field alone and it is queried again, keeping that order for later queries.
class GridSort {
public:
    explicit GridSort(Grid& grid, DataCursor* adapter = nullptr);

    /// Sorts by a column of the grid, from 0, and goes to the first row.
    void sort(int column);
    /// "", "Up" or "Down".
    QString tag(int column) const;

private:
    Grid& m_grid;
    DataCursor* m_adapter;
    std::vector<QString> m_tags;
};

} // namespace vestar
