#include "legacy/grids/search_cell.h"

#include "controls/grid/grid.h"
#include "platform/cursor/cursor.h"
#include "platform/values/format.h"

#include <QApplication>
#include <QKeyEvent>

namespace vestar {

bool isSearchCharacter(QChar character) {
    static const QString others = QStringLiteral(" %*-./ČčĆćĐđŠšŽž");
    const char16_t code = character.unicode();
    return (code >= '0' && code <= '~') || others.contains(character);
}

SearchCell::SearchCell(FieldSource source, FieldOptions options) : TextField(std::move(source), std::move(options)) {
    setReadOnly(true);
}

Grid* SearchCell::grid() const {
    return dynamic_cast<Grid*>(parentNode());
}

int SearchCell::headerColumn() const {
    const Grid* owner = grid();
    return owner ? owner->columnOf(source().shape.name) : -1;
}

void SearchCell::showSearch() {
    if (Grid* owner = grid(); owner && searchPreview)
        owner->setHeaderCaption(headerColumn(), m_search);
}

void SearchCell::restoreHeader() {
    if (Grid* owner = grid(); owner && searchPreview && !m_heldCaption.isEmpty())
        owner->setHeaderCaption(headerColumn(), m_heldCaption);
    m_search.clear();
}

bool SearchCell::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::KeyPress && inGridActive)
        return handleKey(*static_cast<QKeyEvent*>(event));
    return TextField::eventFilter(watched, event);
}

void SearchCell::focusInEvent(QFocusEvent* event) {
    // Ahead of the grid's own handling of the open cell, which would take Enter to the next cell.
    installEventFilter(this);
    TextField::focusInEvent(event);
    if (!inGridActive)
        return;
    if (std::exchange(m_seekMode, false))
        return;
    if (const Grid* owner = grid(); owner && searchPreview)
        m_heldCaption = owner->headerCaption(headerColumn());
}

void SearchCell::focusOutEvent(QFocusEvent* event) {
    if (inGridActive && !m_seekMode)
        restoreHeader();
    TextField::focusOutEvent(event);
}

bool SearchCell::handleKey(const QKeyEvent& key) {
    const Cursor* cursor = boundCursor();
    m_heldRecno = cursor ? cursor->recno() : 0;
    const bool plain = !(key.modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier | Qt::ShiftModifier));
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (enter && m_search.isEmpty())
        return false;
    if (enter && plain) {
        keySeek();
        window()->setProperty("prekid", true);
        restoreHeader();
        return true;
    }
    if (key.key() == Qt::Key_Backspace && plain) {
        if (m_search.isEmpty()) {
            if (bell)
                QApplication::beep();
        } else {
            m_search.chop(1);
            showSearch();
        }
        return true;
    }
    if (key.key() == Qt::Key_Delete && plain)
        return true;
    if (plain && key.text().size() == 1 && isSearchCharacter(key.text().front())) {
        m_search += key.text().toUpper();
        showSearch();
        return true;
    }
    if (key.key() == Qt::Key_Shift || key.key() == Qt::Key_AltGr || key.key() == Qt::Key_Control)
        return false;
    restoreHeader();
    return false;
}

bool SearchCell::keySeek() {
    Cursor* cursor = boundCursor();
    Grid* owner = grid();
    if (!cursor || m_search.isEmpty())
        return false;
    const QString field = locateExpression.isEmpty() ? source().shape.name : locateExpression.section('.', -1);
    if (!cursor->has(field))
        return false;
    // In the cursor's order, so that a sorted grid finds the first row that it shows.
    int found = -1;
    for (int position = 0; position < cursor->count() && found < 0; ++position)
        if (vestar::display(cursor->at(position).value(field)).toUpper().startsWith(m_search))
            found = position;
    const int column = owner ? std::max(owner->currentIndex().column(), 0) : 0;
    const auto moveTo = [&](int position) {
        if (owner)
            owner->moveToCell(position, column);
        else
            cursor->moveTo(position);
    };
    if (found < 0) {
        int position = 0;
        for (int at = 0; at < cursor->count(); ++at)
            if (cursor->recnoAt(at) == m_heldRecno)
                position = at;
        moveTo(position);
        return false;
    }
    if (cursor->recnoAt(found) != m_heldRecno) {
        m_seekMode = true;
        moveTo(found);
    }
    return true;
}

} // namespace vestar
