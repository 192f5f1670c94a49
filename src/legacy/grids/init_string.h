#pragma once

#include "controls/grid/grid.h"

#include <memory>
#include <optional>
#include <vector>

namespace vestar {

class DataCursor;
class Field;

/// One column of a column init string: "cskripta.opis#Naziv Skripte#309;exeprg#Prg".
struct InitColumn {
    QString alias;   ///< the grid's record source unless the source names another
    QString field;   ///< at most 40 characters
    QString source;  ///< as written: "alias.field" or "field"
    QString caption; ///< the source itself when none is given
    int pixels = 0;  ///< 0 when none is given
    bool checkBox = false;
};

/// Columns are separated by ";" and their parts (source, caption, width in pixels, "CHECKBOX") by "#". Carriage
/// returns count as blanks and line feeds are dropped, so the text may take several lines; empty columns are none.
std::vector<InitColumn> parseInitString(const QString& text, const QString& recordSource);

/// A read-only grid whose columns are built from a column init string when it is given its cursor. A text column of
/// its own cursor searches as a SearchCell does; a numeric or date column marked "CHECKBOX" shows whether it is
/// filled; a column of another cursor shows that cursor's current row.
class RuntimeGrid : public Grid {
public:
    explicit RuntimeGrid(GridOptions options = {});
    ~RuntimeGrid() override;

    /// The adapter of a grid that searches by querying it again; null searches the grid's own rows. Takes effect at
    /// the next build().
    DataCursor* sqlFilterMode = nullptr;

    /// Builds it again. Without an init string it shows every column of the cursor.
    void build(Cursor& source, const std::optional<QString>& initString);
    /// Seven pixels a character of the field, or of a longer caption, unless the width is given.
    static int widthInPixels(const InitColumn& column, const ColumnSpec& shape);

private:
    std::vector<std::unique_ptr<Field>> m_cells;
};

} // namespace vestar
