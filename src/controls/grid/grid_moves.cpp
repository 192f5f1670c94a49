/*
 * Turns keys, mouse presses and changes of focus into moves of the current cell and of the bound
 * cursor. moveToCell() and appendRow() close the open field first and give up if it does not
 * close; then they move the cursor, announce the move and open the field again if the grid holds
 * the focus. Rows here are lines of GroupedRows, which differ from cursor positions while the rows
 * are grouped, so moveToCell() translates them. m_column, m_currentGroup and m_groupAnchor keep
 * the operator's place between calls.
 */
#include "controls/grid/grid.h"

#include "controls/fields/check_field.h"
#include "controls/grid/cell_entry.h"
#include "controls/grid/grid_model.h"
#include "controls/grid/grouped_rows.h"
#include "framework/controller/controller.h"
#include "framework/tree/task.h"
#include "platform/diagnostics/error_log.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

namespace vestar {

// The range is tested first, since the model's column() indexes its list directly. Callers may
// thus pass the -1 that neighbourColumn() gives when it finds nothing.
bool Grid::canEnter(int column) const {
    return column >= 0 && column < m_model->columnCount() && m_model->column(column).visible &&
           m_model->column(column).enterable;
}

// Walks the header's visual order, not the configured one. A negative column starts outside the
// edge: of 5 columns, step 1 starts at place -1 and tries 0 first, step -1 starts at 5 and tries
// 4. Gives -1 when no column suits; withCellOnly asks for a column with an entry field instead of
// one that can be entered.
int Grid::neighbourColumn(int column, int step, bool withCellOnly) const {
    const QHeaderView& header = *horizontalHeader();
    const int count = m_model->columnCount();
    const int from = column >= 0 ? header.visualIndex(column) : step > 0 ? -1 : count;
    for (int place = from + step; place >= 0 && place < count; place += step) {
        const int candidate = header.logicalIndex(place);
        if (withCellOnly ? m_entry->fieldAt(candidate) != nullptr : canEnter(candidate))
            return candidate;
    }
    return -1;
}

// Both the position and the result count from 1, with 0 for none. If logical column 2 stands
// leftmost, position 1 gives 3; a position past the last gives 0, since logicalIndex() returns -1
// there.
int Grid::columnIndex(int displayPosition) const {
    return displayPosition > 0 ? horizontalHeader()->logicalIndex(displayPosition - 1) + 1 : 0;
}

int Grid::columnOf(const QString& field) const {
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const GridModel::Shown& shown = m_model->column(column);
        if (shown.index >= 0 && shown.shape.name.compare(field, Qt::CaseInsensitive) == 0)
            return column;
    }
    return -1;
}

QString Grid::headerCaption(int column) const {
    return column >= 0 && column < m_model->columnCount() ? m_model->column(column).header : QString();
}

void Grid::setHeaderCaption(int column, const QString& caption) {
    m_model->setHeader(column, caption);
}

void Grid::setHeaderBackground(int column, const QColor& colour) {
    m_model->setHeaderBackground(column, colour);
}

bool Grid::mayLeaveRow() const {
    return localNavigation() || canNavigate(boundAlias());
}

// Counts the grid itself as well as a field open inside it. The window is asked, not the
// application, so the answer stays the same while the window is inactive.
bool Grid::holdsFocus() const {
    return isAncestorOf(window()->focusWidget());
}

bool Grid::moveToCell(int row, int column) {
    if (!m_canReconstruct || !m_entry->close())
        return false;
    followCursor();
    Cursor* cursor = boundCursor();
    if (!canEnter(column))
        column = m_column;
    // A group's header line stands on the group's first row; a footer line is never current.
    const GroupedRows& groups = m_model->groups();
    const bool onLine = row >= 0 && row < m_model->rowCount();
    const GroupedRows::Line line = onLine ? groups.line(row) : GroupedRows::Line{};
    const bool header = onLine && line.kind == GroupedRows::Kind::Header;
    // With an order of {2, 0, 1} and a group that begins at place 1, the header line gives
    // position 0. A footer line, or a row outside the table, gives -1, which makes the move
    // refused.
    const int position = !onLine                               ? -1
                         : line.kind == GroupedRows::Kind::Row ? line.index
                         : header                              ? groups.order()[size_t(groups.group(line.index).begin)]
                                                               : -1;
    // Going between a group's header line and its first row keeps the position, so it needs no
    // leave from mayLeaveRow() and announces no row change.
    const bool rowChanged = cursor && position != cursor->position();
    const bool allowed = cursor && position >= 0 && position < cursor->count() && (!rowChanged || mayLeaveRow());
    if (allowed) {
        const bool columnChanged = std::exchange(m_column, column) != column;
        cursor->moveTo(position);
        // The header line and the group's first row share one cursor position; the path, empty on
        // a row, tells them apart.
        m_currentGroup = header ? groups.group(line.index).path : QString();
        m_groupAnchor = position;
        followCursor();
        showCurrent(row, column);
        announceMove(rowChanged, columnChanged);
    }
    // Also after a refused move, because the field was closed above.
    if (holdsFocus())
        m_entry->open();
    return allowed;
}

// The row change goes out before the column change, and the callback comes last, when the
// dependents have been moved. An exception in one step skips those after it.
void Grid::announceMove(bool rowChanged, bool columnChanged) {
    // The operator is told when the rows of the dependents cannot be read, lest the old ones pass for the new row's.
    runGuarded([&] {
        if (rowChanged) {
            Note note{Note::RowChange, this, {{"alias", boundAlias()}}};
            notifyParent(note);
            // A cursor that the view keeps itself has no dependents.
            if (Controller* owner = controller(); owner && owner->findCursor(boundAlias()))
                owner->move(boundAlias(), MoveTo::First, true);
        }
        if (columnChanged) {
            Note note{Note::ColChange, this, activeColumn()};
            notifyParent(note);
        }
        if (afterRowColChange && (rowChanged || columnChanged))
            afterRowColChange();
    });
    followCursor();
}

Record Grid::activeColumn() {
    followCursor();
    Record active{{"alias", boundAlias()}, {"activecolumn", 0}, {"controlsource", ""}, {"Caption", ""}, {"Value", ""}};
    if (!canEnter(m_column))
        return active;
    const GridModel::Shown& shown = m_model->column(m_column);
    active.set("activecolumn", horizontalHeader()->visualIndex(m_column) + 1).set("Caption", shown.header);
    if (shown.index >= 0)
        active.set("controlsource", boundAlias() + '.' + shown.shape.name).set("Value", shown.shape.blank());
    // A null value leaves what is set already: the field's blank, or an empty text for a computed
    // column.
    if (const Value value = m_model->valueAt(currentIndex().row(), m_column); !value.isNull())
        active.set("Value", value);
    return active;
}

QString Grid::activeField() {
    followCursor();
    if (!canEnter(m_column))
        return {};
    const GridModel::Shown& shown = m_model->column(m_column);
    return shown.index >= 0 ? shown.shape.name : QString();
}

bool Grid::appendRow() {
    Cursor* cursor = boundCursor();
    // close() is asked last, so that a refusal by an earlier test leaves the operator's field
    // open.
    if (!m_options.allowAddNew || !cursor || !m_canReconstruct || !m_entry->takesInput() || !mayLeaveRow() ||
        !m_entry->close()) {
        return false;
    }
    const int first = neighbourColumn(-1, 1, true);
    const bool columnChanged = std::exchange(m_column, first) != first;
    cursor->append();
    followCursor();
    announceMove(true, columnChanged);
    if (holdsFocus())
        m_entry->open();
    return true;
}

QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex active = currentIndex();
    if (!active.isValid())
        return m_model->index(0, m_column);
    const auto inRow = [&](int column) { return column >= 0 ? active.siblingAtColumn(column) : active; };
    const bool toEdgeRow = modifiers & Qt::ControlModifier;
    switch (action) {
    case MoveLeft: return inRow(neighbourColumn(active.column(), -1, false));
    case MoveRight: return inRow(neighbourColumn(active.column(), 1, false));
    case MoveHome: return toEdgeRow ? active.siblingAtRow(0) : inRow(neighbourColumn(-1, 1, false));
    case MoveEnd:
        return toEdgeRow ? pastFooters(active.siblingAtRow(m_model->rowCount() - 1), -1)
                         : inRow(neighbourColumn(-1, -1, false));
    case MoveUp:
    case MovePageUp: return pastFooters(QTableView::moveCursor(action, modifiers), -1);
    case MoveDown:
    case MovePageDown: return pastFooters(QTableView::moveCursor(action, modifiers), 1);
    default: return QTableView::moveCursor(action, modifiers);
    }
}

QModelIndex Grid::pastFooters(QModelIndex target, int step) const {
    const GroupedRows& groups = m_model->groups();
    const auto isFooter = [&](int line) { return groups.line(line).kind == GroupedRows::Kind::Footer; };
    int line = target.row();
    while (target.isValid() && line >= 0 && line < m_model->rowCount() && isFooter(line))
        line += step;
    if (line < 0 || line >= m_model->rowCount())
        return currentIndex();
    return target.isValid() ? target.siblingAtRow(line) : target;
}

bool Grid::groupKey(const QKeyEvent& key) {
    const GroupedRows& groups = m_model->groups();
    const int row = currentIndex().row();
    if (!groups.active() || row < 0 || row >= m_model->rowCount() || window()->focusWidget() != this ||
        (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const GroupedRows::Line line = groups.line(row);
    const bool plus = key.key() == Qt::Key_Plus;
    const bool minus = key.key() == Qt::Key_Minus;
    if (line.kind == GroupedRows::Kind::Row) {
        if (!minus)
            return false;
        // Minus on a row closes its innermost group. The path and the anchor are set before the
        // collapse, which takes the row's own line away and leaves a header to stand for it.
        const int group = groups.groupOf(line.index);
        m_currentGroup = groups.group(group).path;
        m_groupAnchor = line.index;
        setGroupCollapsed(group, true);
        return true;
    }
    if (line.kind != GroupedRows::Kind::Header)
        return false;
    const int group = line.index;
    const bool collapsed = groups.isCollapsed(group);
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: setGroupCollapsed(group, !collapsed); return true;
    case Qt::Key_Right:
        // A group has at least one row, so the line below an open header is an inner header or a
        // row, not a footer.
        if (collapsed)
            setGroupCollapsed(group, false);
        else
            moveToCell(row + 1, m_column);
        return true;
    case Qt::Key_Left:
        // On a closed outermost group Left changes nothing but still counts as used, or it would
        // go on to move the column.
        if (!collapsed)
            setGroupCollapsed(group, true);
        else if (const int outer = groups.group(group).parent; outer >= 0)
            moveToCell(groups.headerLine(outer), m_column);
        return true;
    default: break;
    }
    if (plus || minus)
        setGroupCollapsed(group, minus);
    return plus || minus;
}

bool Grid::moveByKey(const QKeyEvent& key) {
    static const std::map<int, CursorAction> actions = {{Qt::Key_Left, MoveLeft},     {Qt::Key_Right, MoveRight},
                                                        {Qt::Key_Up, MoveUp},         {Qt::Key_Down, MoveDown},
                                                        {Qt::Key_PageUp, MovePageUp}, {Qt::Key_PageDown, MovePageDown},
                                                        {Qt::Key_Home, MoveHome},     {Qt::Key_End, MoveEnd}};
    const auto action = actions.find(key.key());
    if (action == actions.end())
        return false;
    if (action->second == MoveDown && currentIndex().row() == m_model->rowCount() - 1 && appendRow())
        return true;
    if (const QModelIndex target = moveCursor(action->second, key.modifiers()); target.isValid())
        moveToCell(target.row(), target.column());
    // Also when the move was refused, or the key would go on to the table's own handler, which
    // knows nothing of moveToCell()'s tests.
    return true;
}

void Grid::toFirstColumn() {
    if (holdsFocus())
        return;
    m_column = neighbourColumn(-1, 1, m_entry->takesInput());
    showCurrent(currentLine(), m_column);
}

void Grid::endEntry() {
    if (!holdsFocus())
        return toFirstColumn();
    if (!m_entry->close())
        return;
    followCursor();
    showCurrent(currentLine(), neighbourColumn(-1, 1, m_entry->takesInput()));
}

// Columns without an entry field do not count, so a row is blank even if such a column shows a
// value. On a group's line valueAt() gives null, so that line counts as blank as well.
bool Grid::isBlankLine(int line) {
    followCursor();
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const Value value = m_model->valueAt(line, column);
        if (m_entry->fieldAt(column) && !value.isNull() && !isEmpty(value))
            return false;
    }
    return true;
}

// Return without modifiers: Shift+Return and the keypad's Enter compare unequal. With onActivated
// set, the key is left to keyPressEvent().
bool Grid::claimsKey(QKeyCombination key) const {
    return key == QKeyCombination(Qt::Key_Return) && m_entry->takesInput() && !onActivated;
}

bool Grid::event(QEvent* event) {
    // Tab never reaches keyPressEvent().
    if (event->type() == QEvent::KeyPress && window()->focusWidget() == this && m_entry->takesInput()) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if ((key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab || claimsKey(key.keyCombination())) &&
            m_entry->keyPressed(key)) {
            return true;
        }
    }
    return QTableView::event(event);
}

// The order decides who gets a key. Groups come before onActivated, so Return on a header line
// opens or closes the group; typing comes before moving, so the entry may take a key that would
// otherwise move the cell.
void Grid::keyPressEvent(QKeyEvent* event) {
    followCursor();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool menuKey =
        event->key() == Qt::Key_Menu || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (menuKey && window()->focusWidget() == this)
        showContextMenu(visualRect(currentIndex()).center());
    else if (groupKey(*event))
        return;
    else if (enter && onActivated && currentIndex().isValid())
        attempt(onActivated);
    else if (holdsFocus() && window()->focusWidget() != this)
        event->ignore(); // a key that the open field had no use for
    else if (m_entry->typeIntoClosed(*event))
        return;
    else if (!moveByKey(*event))
        QTableView::keyPressEvent(event);
}

void Grid::contextMenuEvent(QContextMenuEvent* event) {
    // The keys that ask for it are taken in keyPressEvent(), where every platform reports them.
    if (event->reason() == QContextMenuEvent::Mouse)
        showContextMenu(event->pos()); // the viewport's
}

void Grid::showContextMenu(const QPoint& where) {
    if (!contextMenu)
        return;
    // Not a child of the grid, since an entry may end the window and the grid with it.
    QMenu menu;
    attempt([&] { contextMenu(menu); });
    // Nothing may touch the grid after exec(), as the chosen entry may have destroyed it.
    if (!menu.isEmpty())
        menu.exec(viewport()->mapToGlobal(where));
}

void Grid::mousePressEvent(QMouseEvent* event) {
    followCursor();
    const QModelIndex index = indexAt(event->position().toPoint());
    // The view remembers the press, which it needs to report a click or a double click.
    QTableView::mousePressEvent(event);
    if (!index.isValid()) {
        if (m_entry->close() && m_model->rowCount() == 0)
            appendRow();
        return m_entry->open();
    }
    const GroupedRows::Line line = m_model->groups().line(index.row());
    if (line.kind == GroupedRows::Kind::Header && event->button() == Qt::LeftButton &&
        groupArrowRect(index.row()).contains(event->position().toPoint()))
        return toggleGroupAt(index.row());
    // Compared after the view has handled the press, so the press that makes a cell current can
    // click its box as well, and one that leaves another cell current clicks nothing.
    auto* box = index == currentIndex() ? dynamic_cast<CheckField*>(m_entry->fieldAt(index.column())) : nullptr;
    if (box && event->button() == Qt::LeftButton) {
        box->click();
        box->commit();
    }
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && event->button() == Qt::LeftButton &&
        m_model->groups().line(index.row()).kind == GroupedRows::Kind::Header)
        return toggleGroupAt(index.row());
    QTableView::mouseDoubleClickEvent(event);
}

void Grid::focusInEvent(QFocusEvent* event) {
    // Not the view's own handler, which would move to the first cell.
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update();
    const auto reason = event->reason();
    // Focus that returns from a closed popup, or moves within the grid, is no new entry, so
    // onEnter does not run again.
    if (m_entry && !m_entry->takeInnerFocusMove() && reason != Qt::PopupFocusReason)
        enter(reason);
}

void Grid::enter(Qt::FocusReason reason) {
    if (onEnter)
        attempt(onEnter);
    followCursor();
    // A mouse press picks its cell in mousePressEvent(), so nothing is opened for it here.
    if (!m_entry->takesInput() || reason == Qt::MouseFocusReason)
        return;
    // Tab starts at the first column with a field, in the current row, or in the top one when
    // there is no current cell and the row is -1. Other reasons stay at the current cell.
    if (m_model->rowCount() == 0)
        appendRow();
    else if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        moveToCell(std::max(currentIndex().row(), 0), neighbourColumn(-1, 1, true));
    else
        m_entry->open(reason != Qt::ShortcutFocusReason);
}

void Grid::focusOutEvent(QFocusEvent* event) {
    QTableView::focusOutEvent(event);
    viewport()->update();
}

} // namespace vestar
