/*
 * Reads and works the grid of a screen. Every call looks the grid up anew through table(), so none
 * is remembered between calls. Captions become column numbers of the model through columnOf(), and
 * row numbers are checked by existing(). The actions first give the grid the focus through
 * enterTable() and then click or type inside act(), which gives the caller the next screen.
 */
#include "support/driver/controls.h"
#include "support/driver/desktop.h"
#include "support/driver/input.h"
#include "support/screen.h"

#include <QHeaderView>

namespace vestar {

using namespace driver;

namespace {

// Scrolls first, because the cell's place is only right afterwards, and then takes the middle of
// the part in sight, so that a cell wider than the view is still hit.
QPoint centreOf(QTableView& table, int row, int column) {
    const QModelIndex cell = table.model()->index(row, column);
    table.scrollTo(cell);
    return (table.visualRect(cell) & table.viewport()->rect()).center();
}

/// The column to click when only the row matters: one that a click does not toggle.
int plainColumn(const QTableView& table, int row) {
    const QList<int> columns = shownColumns(table);
    const auto found = std::ranges::find_if(
        columns, [&](int column) { return !table.model()->index(row, column).data(Qt::CheckStateRole).isValid(); });
    // If every shown column has a check box, the first one is clicked all the same.
    return found == columns.end() ? columns.value(0) : *found;
}

} // namespace

QTableView& Screen::table() const {
    QTableView* found = findTable(widget());
    if (!found || !found->model())
        fail("There is no grid in sight");
    return *found;
}

// Gives the model's number, not the place among the shown columns: with columns 0 and 2 shown, the
// second caption gives 2. If captions repeat, the first wins.
int Screen::columnOf(const QString& header) const {
    for (int column : shownColumns(table()))
        if (headerOf(table(), column) == header || sameCaption(headerOf(table(), column), header))
            return column;
    fail(QString("The grid has no column \"%1\"").arg(header));
}

// With 3 rows it lets 0 to 2 through. A negative row is reported as no current row, since
// currentRow() gives -1 for none.
int Screen::existing(int row) const {
    if (row < 0 || row >= rows())
        fail(row < 0 ? QString("The grid has no current row") : QString("The grid has no row %1").arg(row));
    return row;
}

// Taking the focus makes the former field finish its work before the click. That may change the
// rows, so callers check the row only after this.
QTableView& Screen::enterTable() const {
    QTableView& grid = table();
    reach(grid, grid.objectName());
    Desktop::instance().perform([&] { grid.setFocus(Qt::MouseFocusReason); });
    return grid;
}

int Screen::rows() const {
    return table().model()->rowCount();
}

int Screen::currentRow() const {
    return table().currentIndex().row();
}

QStringList Screen::headers() const {
    QStringList texts;
    for (int column : shownColumns(table()))
        texts << headerOf(table(), column);
    return texts;
}

QString Screen::cell(const QString& header) const {
    return cell(currentRow(), header);
}

QString Screen::cell(int row, const QString& header) const {
    return cellText(table(), existing(row), columnOf(header));
}

QStringList Screen::column(const QString& header) const {
    const QTableView& grid = table();
    const int index = columnOf(header);
    QStringList texts;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        texts << cellText(grid, row, index);
    return texts;
}

Screen Screen::select(int row) const {
    QTableView& grid = enterTable();
    return act([&] { click(*grid.viewport(), centreOf(grid, existing(row), plainColumn(grid, row))); });
}

// Compares the whole displayed text, case included, and takes the first row that has it.
Screen Screen::select(const QString& header, const QString& text) const {
    const int row = int(column(header).indexOf(text));
    if (row < 0)
        fail(QString("No row has \"%1\" under \"%2\"").arg(text, header));
    return select(row);
}

Screen Screen::doubleClick(int row) const {
    QTableView& grid = enterTable();
    return act([&] { driver::doubleClick(*grid.viewport(), centreOf(grid, existing(row), plainColumn(grid, row))); });
}

Screen Screen::clickHeader(const QString& header) const {
    const int index = columnOf(header);
    QTableView& grid = enterTable();
    QHeaderView& bar = *grid.horizontalHeader();
    return act([&] {
        // Brings the column into sight while staying at the current row, or at row 0 if there is
        // none.
        grid.scrollTo(grid.model()->index(std::max(currentRow(), 0), index));
        // A third of the way in keeps clear of the edges, where the mouse would resize the column:
        // a section at 100 that is 90 wide is clicked at x = 130.
        click(*bar.viewport(), {bar.sectionViewportPosition(index) + bar.sectionSize(index) / 3, bar.height() / 2});
    });
}

Screen Screen::fillCell(const QString& header, const Value& value) const {
    const int index = columnOf(header);
    QTableView& grid = enterTable();
    const QModelIndex target = grid.model()->index(existing(currentRow()), index);
    return act([&] {
        grid.setCurrentIndex(target);
        // A check cell has no editor: Space toggles it, and is pressed only if its state differs
        // from the value.
        if (target.data(Qt::CheckStateRole).isValid()) {
            if ((target.data(Qt::CheckStateRole).toInt() == Qt::Checked) != value.logical())
                pressKeys("Space");
            return;
        }
        // Becoming current may already have opened the editor, which then has the focus in place
        // of the grid; it must not be opened twice.
        if (grid.hasFocus() && (target.flags() & Qt::ItemIsEditable))
            grid.edit(target);
        // An editor lives inside the viewport. Without the focus there, the text would go to some
        // other control.
        if (!grid.viewport()->isAncestorOf(QApplication::focusWidget()))
            fail(QString("The cell under \"%1\" cannot be edited").arg(header));
        overtype(asTyped(value));
        // Return ends the editing, so that the value reaches the model.
        pressKeys("Return");
    });
}

} // namespace vestar
