#pragma once

#include "controls/cursor_watch.h"
#include "controls/fields/entry_format.h"
#include "controls/grid/grid_column.h"

#include <QAbstractTableModel>

namespace vestar {

/// A cursor as a Qt table. Cells are read from the cursor when they are painted. A change of the cursor only leaves a
/// mark, and catchUp() tells the view of all that has changed at once, so work over many rows stays linear.
class GridModel : public QAbstractTableModel {
public:
    /// A configured column, matched with the cursor.
    struct Shown : GridColumn {
        int index = -1; ///< among the cursor's columns; -1 for a computed one
        ColumnSpec shape;
        QString header;
        std::optional<EntryFormat> entryFormat;
    };

    enum class Change { None, Position, Values, Rows, Columns }; ///< each includes those before it

    GridModel(const Node& grid, std::function<void()> onBehind, QObject* parent);

    void configure(GridConfiguration configuration);
    const GridConfiguration& configuration() const { return m_configuration; }
    void bind(Cursor& cursor);
    /// Null while it is not open.
    Cursor* cursor() const { return m_watch.cursor(); }
    void setRowStyle(RowStyle style) { m_rowStyle = std::move(style); }
    Change catchUp();

    const Shown& column(int column) const { return m_shown[column]; }
    /// Until the columns are configured again.
    void setHeader(int column, const QString& text);
    /// Until the columns are configured again.
    void setHeaderBackground(int column, const QColor& colour);
    /// Null for a cell that cannot be read.
    Value valueAt(int row, int column) const;
    QString textAt(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_rows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_shown.size(); }
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void note(Change change);
    void matchColumns();
    std::optional<Shown> match(const GridColumn& configured) const;
    QString headerOf(const GridColumn& column) const;
    void setRowCount(int rows);
    bool isRightAligned(int row, int column) const;
    CellStyle styleAt(int row, int column) const;

    mutable CursorWatch m_watch;
    std::function<void()> m_onBehind;
    GridConfiguration m_configuration;
    RowStyle m_rowStyle;
    QList<Shown> m_shown;
    std::vector<ColumnSpec> m_matchedWith;
    int m_rows = 0;
    Change m_change = Change::None;
    mutable QSet<QString> m_failed; ///< computed columns whose failure has been logged; "" for the styles
};

} // namespace vestar
