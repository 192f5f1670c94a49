#pragma once

#include "controls/containers/container.h"
#include "controls/grid/grid_column.h"

#include <QObject>

class QKeyEvent;

namespace vestar {

class Grid;

/// Entry in a grid. Each editable column has one field, which lies over the active cell while the grid has the focus.
class CellEntry : public QObject {
public:
    explicit CellEntry(Grid& grid);
    ~CellEntry() override;

    /// Takes the columns' fields into the grid, and makes those that it is to own.
    void adopt(GridConfiguration& configuration);
    void bind(Cursor& cursor);
    /// Whether the operator can type anywhere in the grid.
    bool takesInput() const;
    /// Null for a column that cannot be edited.
    Field* fieldAt(int column) const;
    void setEditable(bool editable);

    /// Lays the active cell's field over it, if it has one; `byItself` when the operator did not move to the cell.
    void open(bool byItself = false);
    /// Takes over what was typed. False when that cannot be read, and the field stays.
    bool close();
    /// Keeps the open field on the active cell.
    void follow();
    /// Whether the grid is getting the focus from one of its own fields. Asking forgets it.
    bool takeInnerFocusMove() { return std::exchange(m_innerFocusMove, false); }

    /// The keys that move between cells. False for any other.
    bool keyPressed(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusLeft(Qt::FocusReason reason);
    bool arrowLeavesField(int key) const;
    /// Enter moves on as Tab does, but leaves the grid as Enter leaves a field.
    void advance(int step, bool byEnter = false);
    void leaveGrid(bool forward, bool byEnter = false);
    bool isRowBlank();
    void hideField();

    Grid& m_grid;
    std::vector<std::unique_ptr<Field>> m_own;
    std::vector<QPointer<QWidget>> m_widgets;
    BorrowedWidgets m_borrowed;
    QPointer<QWidget> m_open;
    bool m_editable = true;
    bool m_innerFocusMove = false;
    bool m_inLookup = false; ///< the open cell's window went behind its own look-up
};

} // namespace vestar
