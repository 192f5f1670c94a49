#pragma once

#include "controls/grid/grid_column.h"
#include "framework/tree/node.h"

#include <QTableView>
#include <QTimer>

#include <memory>

class QMenu;

namespace vestar {

class CellEntry;
class ColumnWidths;
class GridModel;
class GroupedRows;
class HeaderOrdering;
class Layout;

struct GridOptions {
    QString caption; ///< shown by the layout that holds the grid
    QString name = "grddata";
    int rows = 0; ///< a height of so many rows; 0 takes the spare height
    bool localNavigation = false;
    bool allowAddNew = false; ///< moving down from the last row adds one, and so does entering an empty grid
    bool tabStop = true;
    bool highlightRow = true;
    bool wrap = false;       ///< long texts take several lines
    int lockedColumns = 0;   ///< so many leading columns stay in place when the grid scrolls sideways
    bool rowLines = true;    ///< false draws the lines between the columns only
    bool columnLines = true; ///< false draws no lines between the columns
};

/// Shows a cursor, whose current row is the grid's. It follows every change of the cursor by itself.
///
///     Grid packages{gditempackages, {.caption = "Pakiranja", .rows = 3, .localNavigation = true}};
///     packages.setColumns({kind, GridColumn::editable(gditempackages.packagesnum), gditempackages.complinf});
///
/// The operator's moves send RowChange and ColChange; a row cannot be left while its data source forbids it. A header
/// click sends the task "ORDERSET" with `alias`, `ordermode`, `orderfld` and `orderdir`, or sorts the cursor where
/// there is no controller.
///
/// In a list, Tab leaves the grid. In a grid with cell controls, typing goes straight into the cell, Tab and Enter go
/// from cell to cell and leave the grid from an empty row or the last cell, and Ctrl+Tab leaves it at once.
class Grid : public QTableView, public Node {
public:
    explicit Grid(GridOptions options = {});
    explicit Grid(const Layout& recordSource, GridOptions options = {});
    ~Grid() override;

    /// Replaces every column.
    void configure(GridConfiguration configuration);
    void setColumns(std::vector<GridColumn> columns);
    const GridConfiguration& configData() const;
    /// Shows this cursor, whatever its alias, instead of one found through the parents.
    void bind(Cursor& cursor);
    /// Null while it is not open.
    Cursor* boundCursor() const;
    /// The cell control of a column. Throws Error when it has none.
    Field& cellField(const ColumnSpec& column) const;

    const GridOptions& options() const { return m_options; }
    /// See GridOptions::rowLines.
    void setRowLines(bool shown);
    void setRowStyle(RowStyle style);
    /// False makes every cell read-only.
    void setEditable(bool editable);
    /// False refuses every move of the active cell.
    void setCanReconstruct(bool can) { m_canReconstruct = can; }

    /// The grid is about to be entered.
    std::function<void()> onEnter;
    /// After the operator's move, and after its notes.
    std::function<void()> afterRowColChange;
    /// Whether Tab or Enter from this column's cell leaves the grid: for rows that are never blank, since entering
    /// them fills a cell.
    std::function<bool(const QString& column)> endsEntry;
    /// A double click on a row, or an Enter that no controller has taken.
    std::function<void()> onActivated;
    /// Fills the menu that the right button, the Menu key and Shift+F10 open; one left empty is not shown.
    std::function<void(QMenu& menu)> contextMenu;

    /// Moves as the operator would, with the notes. False when that is refused.
    bool moveToCell(int row, int column);
    /// Makes the first column that takes input the active one, in the same row and without notes, unless the grid
    /// holds the focus: for a form that now shows another record, so that it is not entered where the last was left.
    void toFirstColumn();
    /// After its rows were saved: no field stays open from before, and a grid that holds the focus keeps it on the
    /// first column that takes input, in the same row and without notes, until a key or a click enters a cell.
    void endEntry();
    /// `alias`, `activecolumn` (its display position from 1, or 0), `controlsource` ("alias.field"; "" for a computed
    /// column), `Caption` and `Value`: the data of ColChange.
    Record activeColumn();
    /// The field of the cursor that the active column shows; empty for a computed column, or when no cell is active.
    QString activeField();
    /// From a display position to a position among the configured columns, both from 1; 0 for 0.
    int columnIndex(int displayPosition) const;
    /// The position among the configured columns, from 0, of the one that shows this field of the cursor; -1 when
    /// none does.
    int columnOf(const QString& field) const;
    /// The header of a column, from 0; a new one lasts until the columns are configured again.
    QString headerCaption(int column) const;
    void setHeaderCaption(int column, const QString& caption);
    /// The background of a column's header, from 0, while it is shown; see GridColumn::headerBackground.
    void setHeaderBackground(int column, const QColor& colour);

    /// Whether its window's keyboard input goes to it or to one of its cells.
    bool holdsFocus() const;
    /// A row below the last, as Down there gives, with its first cell open; false where the grid adds none.
    bool appendRow();
    /// Whether every cell of the line that takes input is empty, once the grid has caught up with its cursor.
    bool isBlankLine(int line);

    /// Groups the rows by these configured columns, outermost first; none shows the rows as they are. Each group
    /// stands under a header line with the column's caption, the value and the number of its rows. A click on the
    /// header's arrow, a double click, Enter, "+" and "-" open and close it; Right and Left do too, and go on to the
    /// group's first line and to the group around it. "-" on a row closes the row's group. A footer line is never
    /// current, and a header line stands on its group's first row. For a grid without cell controls.
    void setGrouping(QStringList columns);
    const QStringList& grouping() const;
    /// Ends every open group with a footer line of these texts under the columns, from 0; empty shows none.
    void setGroupFooter(std::function<QString(int column, const std::vector<int>& rows)> texts);
    void expandAll();
    void collapseAll();
    /// The lines as they were when the grid last caught up with the cursor.
    const GroupedRows& groupedRows() const;
    /// The rows that a line stands for: its own, or all those of a closed group; none for an open group's header or
    /// for a footer.
    std::vector<int> rowsAt(int line) const;
    /// Whether the current line shows the cursor's row, and not a group's header.
    bool isOnRow();
    /// Makes the cursor's row at this position the current line, opening the groups that hide it.
    void showRow(int position);
    /// A cell of a row, from 0 among the shown columns, as it shows or would show.
    QString rowText(int position, int column) const;
    /// The value behind rowText().
    Value rowValue(int position, int column) const;
    /// The column, from 0, of a configured column's name; -1 for none.
    int columnNamed(const QString& name) const;
    /// The configured name of a column, from 0.
    QString columnName(int column) const;
    /// A group's header line: the grouping column's caption, the group's value and the number of its rows.
    QString groupHeading(int group) const;
    /// A group's footer text under a column, from 0.
    QString groupFooter(int group, int column) const;
    /// Where the arrow of a group's header line stands in the viewport.
    QRect groupArrowRect(int line) const;

    /// Catches up with the cursor now; otherwise that happens when the program is next idle.
    void refreshNode() override;
    QString boundAlias() const override;
    void bindControls() override;
    bool claimsKey(QKeyCombination key) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void updateGeometries() override;
    bool viewportEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyboardSearch(const QString&) override {}

private:
    friend class CellEntry;
    void showContextMenu(const QPoint& where);
    class Selection;
    class LockedColumns;

    void setUpHeaders();
    void followCursor();
    void columnsChanged();
    void showCurrent(int row, int column);
    /// The line of the cursor's row, or of the group's header that stands on it.
    int currentLine();
    /// The keys that open and close groups.
    bool groupKey(const QKeyEvent& key);
    /// The line itself, or the nearest on from it that is no footer; the current one when there is none.
    QModelIndex pastFooters(QModelIndex target, int step) const;
    void setGroupCollapsed(int group, bool collapsed);
    void toggleGroupAt(int line);
    /// Row lines of Qt's own would cross a group's heading, so the painter draws them while rows are grouped.
    void showGridLines();
    QString profilePath(int column) const;
    void restoreColumnOrder();
    void storeColumnSettings() const;
    int heightOfRows(int rows) const;
    /// Wrapped rows are measured only as they come near the view: a screenful from this one on.
    void fitRowsFrom(int first);

    bool canEnter(int column) const;
    /// The next column in display order; from -1, the first or last. -1 when there is none.
    int neighbourColumn(int column, int step, bool withCellOnly) const;
    bool mayLeaveRow() const;
    bool moveByKey(const QKeyEvent& key);
    void announceMove(bool rowChanged, bool columnChanged);
    void enter(Qt::FocusReason reason);

    GridOptions m_options;
    GridModel* m_model;
    Selection* m_selection;
    std::unique_ptr<CellEntry> m_entry;
    std::unique_ptr<ColumnWidths> m_widths;
    std::unique_ptr<HeaderOrdering> m_ordering;
    LockedColumns* m_locked = nullptr; ///< a child widget, while columns are locked
    int m_column = -1;
    QString m_currentGroup; ///< the path of the group whose header line is current, while the cursor stays
    int m_groupAnchor = -1; ///< the cursor's position when it became current
    bool m_canReconstruct = true;
    bool m_following = false;
    bool m_fittingRows = false;
    QString m_profilePath;
    QTimer m_catchUp;
};

} // namespace vestar
