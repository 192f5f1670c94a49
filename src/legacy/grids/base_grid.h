#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace vestar {

class Cursor;
class DataCursor;
class Grid;
class GridSort;

struct BaseGridOptions {
    bool lsort = false;            ///< "Sortiraj po : " the active column
    DataCursor* sqlSort = nullptr; ///< sort by querying this adapter again instead of ordering the cursor
    bool lcopy = true;             ///< "Kopiraj u Clipboard" may be chosen
};

/// The menu of an older form's grid: "Kopiraj u Clipboard", "Filter", "Traži", "Sortiraj po : " with `lsort`,
/// "Genereira kod za grid" while developerMarker() exists, and "Korisnik je ?" over a cursor with a text field
/// `korisnik`. Lives as long as the grid.
///
///     BaseGrid menu{grid, {.lsort = true, .sqlSort = &adapter}};
class BaseGrid {
public:
    BaseGrid(Grid& grid, BaseGridOptions options = {});
    ~BaseGrid();

    /// "Korisnik je ?": who typed in the current row, by its `korisnik` and the developer's user table `q7kor`.
    void getkorisnik();
    /// The snippet that sets a run-time grid's record source and init string to this grid's, in
    /// generatedCodeFile(), after asking whether the columns keep their alias, and opens it. A file that cannot be
    /// written is told.
    void generateCode();

    /// Detaches the grid from its cursor, which may then be closed and opened anew: it shows no rows, and keeps its
    /// columns and, in `cgRecordSource`, the cursor's alias.
    void saveGridStatus();
    /// Attaches the grid again to the cursor of that alias, as it is found now. Without an earlier save it says
    /// "this.cgRecordSource ... nije definiran !" and the grid stays as it is.
    void restoreGridStatus();
    std::optional<QString> cgRecordSource;

private:
    Grid& m_grid;
    BaseGridOptions m_options;
    std::unique_ptr<GridSort> m_sort;
    std::unique_ptr<Cursor> m_detached;
};

/// The grid's columns as a run-time grid's init string: three blanks, source, "#", caption, "#", width in pixels,
/// each column but the last ended by ";" and a line break. Without `withAlias` the record source's "alias." goes.
QString gridColumnString(const Grid& grid, bool withAlias = true);

/// Its existence offers the code generator; its content is never read.
QString developerMarker();
QString generatedCodeFile();

} // namespace vestar
