#pragma once

#include "controls/fields/field_options.h"

#include <QColor>

#include <functional>

namespace vestar {

class Field;

/// Invalid colours leave the grid's own.
struct CellStyle {
    QColor foreground;
    QColor background;
    bool bold = false;
    bool struckOut = false;
};

using RowStyle = std::function<CellStyle(const Record& row)>;

/// One column of a grid. A column of the cursor is read-only; a field is the column's live cell control.
///
///     grid.setColumns({GridColumn::recordNumber(), code, GridColumn(itinerary.ctyname).titled("Naziv").skipped()});
struct GridColumn {
    GridColumn(const DeclaredColumn& column);
    /// A column by name. One that the cursor lacks is left out.
    explicit GridColumn(const QString& field);
    /// Edited with this field, a member of the view, which brings its caption, rules, look-up and hooks.
    GridColumn(Field& cell);

    /// Edited with a text box or check box of the grid's own: see Grid::cellField().
    static GridColumn editable(const DeclaredColumn& column, FieldOptions options = {});
    static GridColumn computed(const QString& name, const QString& caption,
                               std::function<Value(const Record&)> compute);
    static GridColumn recordNumber();

    // Each gives a changed copy.
    [[nodiscard]] GridColumn titled(const QString& text) const;
    /// Room for so many characters, as a guide to the measuring.
    [[nodiscard]] GridColumn wide(int characters) const;
    /// Exactly so wide, in pixels at 96 dots per inch: neither measured nor given a share of the spare room.
    [[nodiscard]] GridColumn pixelsWide(int pixels) const;
    /// As wide as the lists draw a column of so many characters: 7 pixels each and 12 more.
    [[nodiscard]] GridColumn charactersWide(int characters) const { return pixelsWide(characters * 7 + 12); }
    [[nodiscard]] GridColumn masked(const QString& mask, const QString& format = {}) const;
    [[nodiscard]] GridColumn styled(RowStyle style) const;
    [[nodiscard]] GridColumn hidden() const;
    /// Its cells cannot be entered.
    [[nodiscard]] GridColumn skipped() const;

    QString name;                   ///< the cursor's column, unless it is computed
    std::optional<QString> caption; ///< else the declaration's, else the dictionary's, else the name
    int width = 0;                  ///< in characters; 0 goes by the content
    int pixels = 0; ///< a width that is kept, at 96 dots per inch and scaled with the screen; 0 for none
    QString mask;   ///< see EntryFormat
    QString format;
    bool visible = true;
    bool enterable = true;
    bool showsRecno = false;
    std::function<Value(const Record&)> compute; ///< shown in place of a column; asks for no ordering
    RowStyle style;
    QColor headerColour;     ///< of the caption; invalid leaves the header's own
    QColor headerBackground; ///< of the header; invalid leaves the header's own
    const DeclaredColumn* declared = nullptr;
    Field* cell = nullptr;
    std::optional<FieldOptions> ownCell;
};

/// What a grid shows.
struct GridConfiguration {
    QString recordSource;                ///< a cursor's alias
    std::vector<GridColumn> columns;     ///< none: every column of the cursor but the record keys
    std::optional<bool> localNavigation; ///< rows may be left while the data source is being edited
    /// A list of a table's fields: each column that is given no width of its own is as wide as its field, 7 pixels
    /// a character and 12 more, and the record keys follow the columns, hidden.
    bool fieldWidths = false;
};

} // namespace vestar
