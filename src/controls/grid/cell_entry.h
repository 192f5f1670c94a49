#pragma once

#include "controls/containers/container.h"
#include "controls/grid/grid_column.h"

#include <QObject>

class QKeyEvent;

namespace vestar {

class Grid;

/// Entry in a grid. Each editable column has one field, which lies over the active cell while the grid has the focus.
///
/// Whether the open cell takes an Esc of its own follows how the keyboard came to it and what the operator did there:
/// one that opened by itself leaves the Esc to the form until the operator types in it or opens its look-up. A
/// command that the operator gives the form from the cell ends the work there, and from the window that it opens the
/// keyboard comes back as to a cell that opened by itself; from any other window the cell is as the operator left it.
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
    /// A character typed on the closed active cell opens it with that character. False for a key that types
    /// nothing, and where the cell cannot be typed into.
    bool typeIntoClosed(const QKeyEvent& key);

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
    /// The commands that the grid's form has taken so far.
    quint64 commandsGiven() const;
    /// The operator acts in the open cell, after whatever command came before.
    void touched();

    Grid& m_grid;
    std::vector<std::unique_ptr<Field>> m_own;
    std::vector<QPointer<QWidget>> m_widgets;
    BorrowedWidgets m_borrowed;
    QPointer<QWidget> m_open;
    bool m_editable = true;
    bool m_innerFocusMove = false;
    quint64 m_commandsWhenTouched = 0;
    bool m_backByItself = false; ///< the open cell's window went behind a window of a command given from the cell
};

} // namespace vestar
