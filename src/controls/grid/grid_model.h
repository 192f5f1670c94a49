#pragma once

#include "controls/cursor_watch.h"
#include "controls/fields/entry_format.h"
#include "controls/grid/grid_column.h"
#include "controls/grid/grouped_rows.h"

#include <QAbstractTableModel>

namespace vestar {

/// A cursor as a Qt table. Cells are read from the cursor when they are painted. A change of the cursor only leaves a
/// mark, and catchUp() tells the view of all that has changed at once, so work over many rows stays linear.
///
/// With grouping columns the table's rows are the lines of GroupedRows: a group's header line shows its heading in
/// every cell, for the painter to draw across the row, and a footer line the footer's texts.
class GridModel : public QAbstractTableModel {
public:
    enum Role {
        LineKindRole = Qt::UserRole + 1, ///< a GroupedRows::Kind
        GroupLevelRole,                  ///< of a group's header line
        GroupCollapsedRole,              ///< of a group's header line
    };

    /// A configured column, matched with the cursor.
    struct Shown : GridColumn {
        int index = -1; ///< among the cursor's columns; -1 for a computed one
        ColumnSpec shape;
        QString header;
        std::optional<EntryFormat> entryFormat;
        bool byField = false; ///< `pixels` counts 7 a character of the field, which a wider font may not hold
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
    /// Configured column names, outermost first; one that no column has is passed over.
    void setGrouping(QStringList columns);
    const QStringList& grouping() const { return m_grouping; }
    /// The texts of a group's footer line under each column; empty shows no footer lines.
    void setGroupFooter(std::function<QString(int column, const std::vector<int>& rows)> texts);
    const GroupedRows& groups() const { return m_groups; }
    /// Opens or closes a group, telling the view of the lines that come or go.
    void setCollapsed(int group, bool collapsed);
    void setAllCollapsed(bool collapsed);
    /// The grouping column's caption, the group's value and the number of its rows.
    QString heading(int group) const;
    QString footerText(int group, int column) const;

    /// Of a line. Null for a cell that cannot be read, and on a group's line.
    Value valueAt(int row, int column) const;
    QString textAt(int row, int column) const;
    /// Of a row of the cursor, whether a line shows it or not.
    Value rowValue(int position, int column) const;
    QString rowText(int position, int column) const;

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
    /// Finds the grouping columns among those shown.
    void resolveGrouping();
    /// The lines of the cursor's rows as they are now.
    GroupedRows grouped() const;
    void layOutLines(GroupedRows groups);
    QVariant groupData(const GroupedRows::Line& line, int column, int role) const;
    bool isRightAligned(int position, int column) const;
    CellStyle styleAt(int position, int column) const;

    mutable CursorWatch m_watch;
    std::function<void()> m_onBehind;
    GridConfiguration m_configuration;
    RowStyle m_rowStyle;
    QList<Shown> m_shown;
    std::vector<ColumnSpec> m_matchedWith;
    int m_rows = 0; ///< lines
    QStringList m_grouping;
    std::function<QString(int column, const std::vector<int>& rows)> m_footer;
    std::vector<int> m_groupColumns; ///< of each grouping level, among those shown
    GroupedRows m_groups;
    mutable std::vector<QStringList> m_footerTexts; ///< of each group, once asked for
    Change m_change = Change::None;
    mutable QSet<QString>
        m_failed; ///< computed columns whose failure has been logged; "" for the styles, and one for the group footers
};

} // namespace vestar
