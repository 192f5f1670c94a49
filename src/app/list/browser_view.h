#pragma once

#include "controls/containers/container.h"
#include "controls/grid/grid.h"

namespace vestar {

/// A grid under the list that shows the dependents of the current row.
struct DetailGrid {
    const Layout* source;
    QString name;
    std::vector<GridColumn> columns;
    RowStyle rowStyle = {};
};

/// How a list shows its rows.
struct ListLook {
    std::vector<GridColumn> columns; ///< none: every column but the record keys and secrets
    RowStyle rowStyle;
    std::optional<DetailGrid> detail;
    bool allRowsBox = false; ///< "Svi zapisi", which lifts the limit of the list's source
};

/// The view of a list. A module that wants more around the grids derives from it and overrides content().
class BrowserView : public Container {
public:
    explicit BrowserView(GridOptions options = {.name = "grid1"});

    /// Configures the grids and lays the view out. The factory calls it once.
    void arrangeList(const QString& alias, const ListLook& look);

    Grid grid1;

protected:
    virtual Item content(const Item& grids) { return grids; }
};

/// Columns for fields that are known by name only. "__recno__" is the record number; other names that begin with
/// "__", and those that the cursor lacks, give no column.
std::vector<GridColumn> gridColumns(const QStringList& fields);

} // namespace vestar
