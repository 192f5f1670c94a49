/*
 * Lets the operator type in a grid by laying the active column's field over the active cell.
 * open() shows the field, follow() keeps it in place, and close() commits and hides it; m_open
 * names the field in use, and the event filter passes over the others. Keys caught there go to
 * keyPressed(), which moves on through advance(), leaveGrid() or the grid's own moveByKey(). Moves
 * by Tab and Enter close the field first, so an unreadable text stops them with the field still
 * open. hideField() drops the typing instead, for when the field has to go in any case.
 */
#include "controls/grid/cell_entry.h"

#include "controls/fields/check_field.h"
#include "controls/fields/text_field.h"
#include "controls/grid/cell_painter.h"
#include "controls/grid/grid.h"
#include "controls/grid/grid_model.h"
#include "framework/controller/controller.h"

#include <QApplication>
#include <QKeyEvent>

namespace vestar {
namespace {

// Null gives null, so callers may pass an empty m_open.
Field* asField(QWidget* widget) {
    return dynamic_cast<Field*>(widget);
}

std::unique_ptr<Field> makeCell(const QString& alias, const GridColumn& column) {
    const FieldSource source(alias, *column.declared);
    if (column.declared->type == ColumnType::Logical)
        return std::make_unique<CheckField>(source, *column.ownCell);
    return std::make_unique<TextField>(source, *column.ownCell);
}

} // namespace

CellEntry::CellEntry(Grid& grid) : m_grid(grid) {}

CellEntry::~CellEntry() {
    // The members are destroyed right after this body, and an event of a dying field must not
    // reach eventFilter() by then. Fields that are already gone have left a null pointer.
    for (const auto& widget : m_widgets) {
        if (widget)
            widget->removeEventFilter(this);
    }
}

void CellEntry::adopt(GridConfiguration& configuration) {
    // An unreadable text keeps its field open, but the columns are being replaced, so here the
    // typing is dropped.
    if (!close())
        hideField();
    // A field's own hook may be what asked for new columns.
    for (auto& replaced : std::exchange(m_own, {})) {
        replaced->releaseLinkedObject();
        replaced->resetStatus();
        // The field may still be running the hook that led here, so the event loop deletes it
        // later.
        replaced.release()->widget().deleteLater();
    }
    m_widgets.clear();
    for (GridColumn& column : configuration.columns) {
        // column.cell points to the field itself, which stays where it is when m_own grows.
        if (column.ownCell)
            column.cell = m_own.emplace_back(makeCell(configuration.recordSource, column)).get();
        if (!column.cell)
            continue;
        QWidget& widget = column.cell->widget();
        // Has to be asked before setParent(), which makes the viewport the parent. A field that
        // already sits there is not added a second time.
        if (!column.ownCell && widget.parentWidget() != m_grid.viewport())
            m_borrowed.add(widget);
        widget.setParent(m_grid.viewport());
        widget.hide();
        widget.installEventFilter(this);
        column.cell->serveAsCell();
        if (!column.mask.isEmpty() || !column.format.isEmpty())
            column.cell->setEntryMask(column.mask, column.format);
        m_widgets.emplace_back(&widget);
    }
}

void CellEntry::bind(Cursor& cursor) {
    for (const auto& widget : m_widgets) {
        if (widget && asField(widget)->boundCursor() != &cursor)
            asField(widget)->bind(cursor);
    }
}

bool CellEntry::takesInput() const {
    for (int column = 0; column < m_grid.m_model->columnCount(); ++column) {
        if (fieldAt(column))
            return true;
    }
    return false;
}

Field* CellEntry::fieldAt(int column) const {
    if (!m_editable || column < 0 || column >= m_grid.m_model->columnCount())
        return nullptr;
    const GridColumn& shown = m_grid.m_model->column(column);
    const bool usable = shown.cell && shown.visible && shown.enterable;
    // Asked anew at each call, because a field can become locked or disabled while the grid is in
    // use; follow() then hides it.
    return usable && shown.cell->isEditable() && shown.cell->widget().isEnabled() ? shown.cell : nullptr;
}

void CellEntry::setEditable(bool editable) {
    if (!editable && !close())
        hideField();
    m_editable = editable;
}

void CellEntry::open(bool byItself) {
    Field* field = m_grid.currentIndex().isValid() ? fieldAt(m_grid.currentIndex().column()) : nullptr;
    if (!field)
        return;
    field->openAsCell(byItself);
    m_backByItself = false;
    touched();
    // Set before follow(), which places only m_open, and before the focus moves, since the event
    // filter ignores a field that is not m_open. Showing comes after placing, so the field does
    // not appear at its old cell.
    m_open = &field->widget();
    follow();
    field->widget().show();
    // On this reason a text field selects its whole text, so the first character typed replaces
    // the old value.
    field->widget().setFocus(Qt::TabFocusReason);
}

bool CellEntry::close() {
    Field* field = asField(m_open);
    if (!field)
        return true;
    // Must come before hideField(), which discards what is still being typed.
    field->commit();
    if (field->isUnreadable())
        return false;
    hideField();
    return true;
}

void CellEntry::hideField() {
    // Cleared before the focus moves, so that the FocusOut this causes is not taken for the
    // operator leaving the cell, and a nested call ends at once.
    QWidget* widget = std::exchange(m_open, nullptr);
    if (!widget)
        return;
    asField(widget)->discardTyping();
    if (m_grid.window()->focusWidget() == widget) {
        // Up only while setFocus() runs, for the grid to ask through takeInnerFocusMove(); lowered
        // afterwards in case it did not ask.
        m_innerFocusMove = true;
        m_grid.setFocus();
        m_innerFocusMove = false;
    }
    widget->hide();
    // A page remembers the last widget that had the keyboard, and on its next turn to the front gives the keyboard
    // back to it; a hidden field cannot take it, and the keyboard would be lost to the navigator.
    widget->clearFocus();
    m_grid.viewport()->update();
}

void CellEntry::follow() {
    if (!m_open)
        return;
    const QModelIndex active = m_grid.currentIndex();
    // A move to another row of the same column keeps the field and only shifts it. Another column,
    // or one that can no longer be edited, hides it without a commit.
    if (!active.isValid() || fieldAt(active.column()) != asField(m_open))
        return hideField();
    const QRect cell = m_grid.visualRect(active);
    m_open->setGeometry(dynamic_cast<CheckField*>(m_open.get()) ? CellPainter::checkBoxRect(m_grid, cell) : cell);
}

quint64 CellEntry::commandsGiven() const {
    const Controller* form = m_grid.controller();
    return form ? form->tasksBegun() : 0;
}

void CellEntry::touched() {
    // If the count is 7 here and 8 when another window takes the keyboard, a command came in
    // between and the window counts as its own. Without a form the count stays 0, and no window
    // does.
    m_commandsWhenTouched = commandsGiven();
}

bool CellEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_open)
        return false;
    switch (event->type()) {
    // The flag is used up by the first return from another window, so a later return finds the
    // cell as the operator left it.
    case QEvent::FocusIn:
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason &&
            std::exchange(m_backByItself, false)) {
            asField(m_open)->openAsCell(true);
            touched();
        }
        return false;
    case QEvent::FocusOut:
        // Another window takes the keyboard. It is a command's, a print's or a preview's, when the form took a command
        // since the operator last acted in the cell; the cell's own look-up is work in the cell.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
            m_backByItself = !asField(m_open)->going2Lookup() && commandsGiven() != m_commandsWhenTouched;
        focusLeft(static_cast<QFocusEvent*>(event)->reason());
        return false;
    // Accepting the override makes Qt deliver Ctrl+Tab as a key press instead of trying it as a
    // shortcut; keyPressed() then leaves the grid.
    case QEvent::ShortcutOverride:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab)
            event->accept();
        return false;
    case QEvent::MouseButtonPress: touched(); return false;
    case QEvent::KeyPress: touched(); return keyPressed(*static_cast<QKeyEvent*>(event));
    default: return false;
    }
}

void CellEntry::focusLeft(Qt::FocusReason reason) {
    // The cell waits as it was while another window, a menu or the menu bar has the keyboard, and while its panel is
    // behind another, which a command of the menu may have put in front.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
        !m_grid.isVisible())
        return;
    // Qt names the new holder of the focus before it sends FocusOut, so the two tests see where
    // the keyboard went.
    if (QApplication::focusWidget() == &m_grid)
        m_innerFocusMove = true;
    else if (m_grid.window()->focusWidget() != m_open)
        close();
}

bool CellEntry::arrowLeavesField(int key) const {
    const auto* line = qobject_cast<QLineEdit*>(m_open);
    // With no line edit open, a check box or a closed cell lets the arrows go, while a text of
    // several lines keeps them.
    if (!line)
        return !m_open || !m_open->inherits("QPlainTextEdit");
    if (line->hasSelectedText())
        return line->selectedText() == line->text() && !asField(m_open)->isTyping();
    // In "abc", Left leaves at caret 0 and Right at caret 3; elsewhere the arrow moves the caret.
    return line->cursorPosition() == (key == Qt::Key_Left ? 0 : line->text().size());
}

bool CellEntry::keyPressed(const QKeyEvent& key) {
    m_grid.followCursor();
    // Keys of the number pad carry a modifier of their own, which must not make them count as
    // combined.
    const bool plain = !(key.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier));
    switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: {
        const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
        if (key.modifiers() & Qt::ControlModifier)
            leaveGrid(forward);
        else
            advance(forward ? 1 : -1);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (plain)
            advance(1, true);
        return plain;
    case Qt::Key_Escape:
        // Leaves the cell with its value as it was before the typing, and the keyboard in the grid.
        if (!m_open || !asField(m_open)->takesEsc())
            return false;
        hideField();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (!arrowLeavesField(key.key()))
            return false;
        [[fallthrough]];
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return plain && m_grid.moveByKey(key);
    default: return false;
    }
}

bool CellEntry::typeIntoClosed(const QKeyEvent& key) {
    const QString text = key.text();
    const bool typing = !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace() &&
                        !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!typing || m_open)
        return false;
    open();
    // open() does nothing on a cell that cannot be edited, and the key is then left to the caller.
    if (!m_open)
        return false;
    QKeyEvent typed(key.type(), key.key(), key.modifiers(), text, key.isAutoRepeat());
    // Sent to the field directly, the key still passes the event filter, which lets a printable
    // character through.
    QCoreApplication::sendEvent(m_open, &typed);
    return true;
}

bool CellEntry::isRowBlank() {
    return m_grid.isBlankLine(m_grid.currentIndex().row());
}

void CellEntry::advance(int step, bool byEnter) {
    if (!close())
        return;
    m_grid.followCursor();
    const QModelIndex active = m_grid.currentIndex();
    const int firstOfRow = m_grid.neighbourColumn(-1, step, true);
    // Going forward from the first cell of a blank row leaves the grid, so a row that was added
    // but not filled in ends the entry.
    if (!active.isValid() || (step > 0 && active.column() == firstOfRow && isRowBlank()))
        return leaveGrid(step > 0, byEnter);
    if (step > 0 && m_grid.endsEntry && m_grid.endsEntry(m_grid.m_model->column(active.column()).name))
        return leaveGrid(true, byEnter);

    if (const int column = m_grid.neighbourColumn(active.column(), step, true); column >= 0) {
        m_grid.moveToCell(active.row(), column);
        return;
    }
    const int row = active.row() + step;
    const bool rowExists = row >= 0 && row < m_grid.m_model->rowCount();
    // From row 4 of rows 0 to 4, a step forward asks for row 5, which does not exist, so a row is
    // appended. A step back from row 0 asks for -1 and leaves the grid, as does a row that cannot
    // be reached or added.
    if (rowExists ? !m_grid.moveToCell(row, firstOfRow) : step < 0 || !m_grid.appendRow())
        leaveGrid(step > 0, byEnter);
}

void CellEntry::leaveGrid(bool forward, bool byEnter) {
    if (!close())
        return;
    // The qualified name calls QWidget's version and so passes over an override in the grid or its
    // view classes.
    m_grid.QWidget::focusNextPrevChild(forward);
    if (QWidget* reached = m_grid.window()->focusWidget(); byEnter && reached)
        moveOnByEnter(m_grid, *reached);
}

} // namespace vestar
