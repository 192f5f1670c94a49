/*
 * Lets a text box spread over its parent and return to its place, by its menu or by calls.
 * enlarge() saves the geometry, and in a table the column widths and the row height too; shrink()
 * puts them back, and m_enlarged keeps either from running twice in a row. Losing the focus for
 * good tidies the text and shrinks the box, while a passing loss, as to the box's own menu, does
 * neither.
 */
#include "controls/fields/expanding_edit.h"

#include "controls/fields/field.h"

#include <QContextMenuEvent>
#include <QFontDialog>
#include <QHeaderView>
#include <QLayout>
#include <QMenu>
#include <QTableView>

namespace vestar {

ExpandingEdit::ExpandingEdit(QWidget* parent) : QPlainTextEdit(parent) {
    setTabChangesFocus(true);
}

QTableView* ExpandingEdit::table() const {
    // A widget set into a cell is a child of the table's viewport, so the table is two parents up.
    return parentWidget() ? qobject_cast<QTableView*>(parentWidget()->parentWidget()) : nullptr;
}

void ExpandingEdit::enlarge() {
    if (m_enlarged || !parentWidget())
        return;
    // Saved before the table is rearranged, which moves the box along with its cell.
    m_originalGeometry = geometry();
    if (QTableView* grid = table())
        expandGridCell(*grid);
    if (QLayout* layout = parentWidget()->layout())
        layout->setEnabled(false);
    setGeometry(parentWidget()->rect());
    raise();
    m_enlarged = true;
}

void ExpandingEdit::expandGridCell(QTableView& grid) {
    // The cell must be found before columns are hidden, since that shifts what lies under the box.
    const QModelIndex cell = grid.indexAt(geometry().center());
    QHeaderView& columns = *grid.horizontalHeader();
    m_originalColumnWidths.clear();
    for (int column = 0; column < columns.count(); ++column) {
        // Width 0 marks a column that was hidden already, so that shrinkGridCell() leaves it
        // hidden.
        m_originalColumnWidths << (grid.isColumnHidden(column) ? 0 : grid.columnWidth(column));
        grid.setColumnHidden(column, column != cell.column());
    }
    m_originalRowHeight = grid.verticalHeader()->defaultSectionSize();
    grid.setColumnWidth(cell.column(), grid.viewport()->width());
    grid.verticalHeader()->setDefaultSectionSize(grid.viewport()->height());
    grid.scrollTo(cell, QAbstractItemView::PositionAtTop);
}

void ExpandingEdit::shrink() {
    // focusOutEvent() calls this at every real exit, so a box that was not enlarged must pass
    // untouched.
    if (!std::exchange(m_enlarged, false))
        return;
    if (QTableView* grid = table())
        shrinkGridCell(*grid);
    setGeometry(m_originalGeometry);
    if (QLayout* layout = parentWidget()->layout()) {
        layout->setEnabled(true);
        layout->invalidate();
    }
}

void ExpandingEdit::shrinkGridCell(QTableView& grid) {
    for (int column = 0; column < m_originalColumnWidths.size(); ++column) {
        const int width = m_originalColumnWidths[column];
        grid.setColumnHidden(column, width == 0);
        if (width > 0)
            grid.setColumnWidth(column, width);
    }
    grid.verticalHeader()->setDefaultSectionSize(m_originalRowHeight);
}

void ExpandingEdit::choose(MenuChoice choice) {
    bool accepted = false;
    switch (choice) {
    case MenuChoice::Expand: return enlarge();
    case MenuChoice::Shrink: return shrink();
    // When the dialog is cancelled it returns the font it was given, so the answer needs no test.
    case MenuChoice::ChangeFont: return setFont(QFontDialog::getFont(&accepted, font(), this));
    case MenuChoice::None: return;
    }
}

void ExpandingEdit::cleanUp() {
    QString text = toPlainText();
    // The end loses everything up to the blank in character order, the front only blanks: a
    // leading tab or line break stays.
    while (!text.isEmpty() && text.back().unicode() <= ' ')
        text.chop(1);
    while (text.startsWith(' '))
        text.remove(0, 1);
    // setPlainText() resets the caret and the undo history, so it is spared when nothing changed.
    if (text != toPlainText())
        setPlainText(text);
}

void ExpandingEdit::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    // The flag is cleared on every entry, but selection and caret are left alone only when a
    // passing loss is followed by a passing return.
    if (std::exchange(m_away, false) && isTemporary(event->reason()))
        return;
    if (selectOnEntry)
        selectAll();
    else if (positionAtEnd)
        moveCursor(QTextCursor::End);
}

void ExpandingEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    // The assignment is meant: it keeps the answer for the next focusInEvent().
    if ((m_away = isTemporary(event->reason())))
        return;
    if (cleanUpOnExit)
        cleanUp();
    shrink();
}

void ExpandingEdit::contextMenuEvent(QContextMenuEvent* event) {
    if (!resizable)
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName("mnueditbox");
    // popup() returns at once, so the menu has to outlive this method and deletes itself on
    // closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction("&Expand", this, [this] { choose(MenuChoice::Expand); })->setEnabled(!m_enlarged);
    menu->addAction("&Shrink", this, [this] { choose(MenuChoice::Shrink); })->setEnabled(m_enlarged);
    menu->addAction("Change &Font", this, [this] { choose(MenuChoice::ChangeFont); });
    menu->popup(event->globalPos());
}

} // namespace vestar
