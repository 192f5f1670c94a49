/*
 * Search while typing, for a combo's items and for a column of a cursor. QuickFillCombo looks in
 * its own list, while TypeAheadBox and TypeAheadCell share positionOf(), which walks the cursor's
 * rows without moving it. The box then moves the cursor itself and shows the match with the
 * untyped rest selected. The cell shows no completion: it gathers the keys in m_typed and sends
 * its grid to the row.
 */
#include "controls/older/type_ahead.h"

#include "controls/grid/grid.h"
#include "framework/controller/controller.h"
#include "platform/environment/clock.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

#include <QKeyEvent>

namespace vestar {
namespace {

constexpr int pauseSeconds = 2;

bool isPrintable(const QKeyEvent& key) {
    return !key.text().isEmpty() && key.text().front().isPrint();
}

/// The position of the row that the text leads to; the cursor's count() when there is none.
int positionOf(const Cursor& cursor, const FieldSource& column, const QString& beginning) {
    // For typed "m" and the rows "Mb", "Ma", an indexed column gives position 1, after all rows
    // were compared, and any other gives 0 at once.
    const bool indexed = column.declared && column.declared->options().indexed;
    const auto textAt = [&](int position) { return display(cursor.at(position).at(column.shape.name)).trimmed(); };
    int found = cursor.count();
    for (int position = 0; position < cursor.count(); ++position) {
        if (!textAt(position).startsWith(beginning, Qt::CaseInsensitive))
            continue;
        if (!indexed)
            return position;
        if (found == cursor.count() || compareText(textAt(position), textAt(found)) < 0)
            found = position;
    }
    return found;
}

} // namespace

QuickFillCombo::QuickFillCombo(FieldSource source, QList<Choice> choices, FieldOptions options)
    : ComboField(std::move(source), std::move(choices), std::move(options)) {
    allowTyping();
}

void QuickFillCombo::keyPressEvent(QKeyEvent* event) {
    // The base class goes first, so that the text already holds the new character.
    ComboField::keyPressEvent(event);
    const QString typed = currentText();
    // Erasing and typing in the middle bring no completion, which would otherwise undo the one and
    // disturb the other.
    if (!isPrintable(*event) || !isTyping() || lineEdit()->cursorPosition() < typed.size())
        return;
    if (const int item = findText(typed, Qt::MatchStartsWith); item >= 0) {
        setEditText(itemText(item));
        // The selected rest is overwritten by the next character. The length may exceed what is
        // left, as the line edit cuts it off.
        lineEdit()->setSelection(int(typed.size()), int(itemText(item).size()));
    }
}

TypeAheadBox::TypeAheadBox(const FieldSource& searched, FieldOptions options)
    : LookupBox(ColumnSpec{searched.shape.name, ColumnType::Text, searched.shape.width}, std::move(options)),
      m_searched(searched) {}

void TypeAheadBox::refreshNode() {
    if (const Cursor* cursor = findCursor(m_searched.alias); cursor && !isTyping()) {
        // A refresh in the middle of a search keeps the start of the selection, so the typed part
        // stays apart from the completion.
        const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
        assign(vestar::display(cursor->value(m_searched.shape.name)));
        if (hasFocus() && caret <= text().size())
            setSelection(caret, int(text().size()));
    }
    if (!hasFocus())
        LookupBox::refreshNode();
}

void TypeAheadBox::keyPressEvent(QKeyEvent* event) {
    const bool erases = event->key() == Qt::Key_Backspace;
    // With "An" typed and "a" completed, this removes the "a" and the key itself then the "n", so
    // the search goes on with "A". When everything is selected, the key alone clears it.
    if (erases && hasSelectedText() && selectionStart() > 0)
        del(); // the completion goes together with the last character that was typed
    LookupBox::keyPressEvent(event);
    if (erases || isPrintable(*event) || event->key() == Qt::Key_Delete)
        complete(text().left(cursorPosition()));
}

void TypeAheadBox::complete(const QString& typed) {
    Cursor* cursor = findCursor(m_searched.alias);
    if (!cursor || !canNavigate(m_searched.alias))
        return;
    // count() stands for no match, and an empty text is treated the same way. The typed text then
    // stays without a completion.
    const bool found = cursor->moveTo(typed.isEmpty() ? cursor->count() : positionOf(*cursor, m_searched, typed));
    if (Controller* owner = controller())
        owner->moveInChildren(m_searched.alias);
    // The neighbours follow once the cursor and its children have moved, so that they read the new
    // row.
    if (refreshesParent && parentNode()) {
        for (Node* neighbour : parentNode()->childNodes()) {
            if (neighbour != this)
                neighbour->refreshNode();
        }
    }
    setText(found ? vestar::display(cursor->value(m_searched.shape.name)).trimmed() : typed);
    setSelection(int(typed.size()), int(text().size()));
}

void TypeAheadCell::keyPressEvent(QKeyEvent* event) {
    const Cursor* cursor = boundCursor();
    // The grid takes the keys that move, so those are noticed by the row.
    if (!cursor || cursor->recno() != m_reachedRecno ||
        now().toSecsSinceEpoch() - m_lastPress.toSecsSinceEpoch() >= pauseSeconds) {
        m_typed.clear();
    }
    if (event->key() == Qt::Key_Backspace) {
        m_typed.chop(1);
    } else if (isPrintable(*event)) {
        // Shift and AltGr, tested below, leave the text alone because they are pressed on the way
        // to a character.
        m_typed += event->text();
    } else if (event->key() != Qt::Key_Shift && event->key() != Qt::Key_AltGr) {
        m_typed.clear();
        return LookupBox::keyPressEvent(event);
    }
    if (cursor && !m_typed.isEmpty())
        search();
}

void TypeAheadCell::search() {
    const Cursor& cursor = *boundCursor();
    const int position = positionOf(cursor, source(), m_typed);
    // Without a match the row stays, but the typed text is kept and Backspace can shorten it.
    if (auto* grid = dynamic_cast<Grid*>(parentNode()); grid && position < cursor.count())
        grid->moveToCell(position, grid->currentIndex().column());
    m_lastPress = now();
    // Read after the move, so that the next key finds the row it expects and continues the text.
    m_reachedRecno = cursor.recno();
}

} // namespace vestar
