/*
 * Moves a cursor from four buttons, and lets a toolbar outside the forms work on the active form's
 * cursors. A move finds its cursor, asks whether the row may be left, then sets the position, the
 * buttons, the child cursors and the form, in that order. The toolbar holds its form weakly and
 * looks up aliases through it.
 */
#include "controls/older/navigation.h"

#include "controls/fields/field.h"

namespace vestar {

RecordNavigator::RecordNavigator(SourceRef source) : Container("navigator"), m_source(std::move(source)) {
    m_first.setToolTip("prvi zapis u datoteci");
    m_previous.setToolTip("prethodni zapis");
    m_next.setToolTip("slijedeci zapis");
    m_last.setToolTip("zadnji zapis u datoteci");
    setContent(Row{m_first, m_previous, m_next, m_last});
}

bool RecordNavigator::navigate(MoveTo where) {
    Controller* form = controller();
    const QString alias = m_source.alias.isEmpty() && form ? form->defaultAlias() : m_source.alias;
    Cursor* cursor = findCursor(alias);
    if (!cursor || !canNavigate(alias))
        return false;

    const bool forward = where == MoveTo::Next || where == MoveTo::Last;
    // With five rows at position 3, Next gives end 4 and target 4, so the two onward buttons are
    // disabled; at position 2 it gives 3 and all four stay enabled.
    const int end = forward ? cursor->count() - 1 : 0;
    const int neighbour = forward ? std::min(cursor->position() + 1, end) : std::max(cursor->position() - 1, end);
    const int target = where == MoveTo::First || where == MoveTo::Last ? end : neighbour;
    cursor->moveTo(target);
    setButtons(target != end ? Position::Middle : forward ? Position::Last : Position::First);
    if (form) {
        // The children follow before the refresh, so that the form shows rows belonging to the new
        // position.
        form->moveInChildren(alias);
        form->refreshForm();
    }
    return true;
}

void RecordNavigator::setButtons(Position position) {
    for (Button* back : {&m_first, &m_previous})
        back->setEnabled(position != Position::First);
    for (Button* onward : {&m_next, &m_last})
        onward->setEnabled(position != Position::Last);
}

void ManagedToolBar::setDataSession(FormController* activeForm) {
    // Set before the fields are bound, because findCursor() goes through it.
    m_form = activeForm ? activeForm->weak_from_this() : std::weak_ptr<Controller>();
    for (Node* control : childNodes())
        control->nodeWidget()->setEnabled(activeForm != nullptr);
    if (!activeForm)
        return;
    for (Field* field : fieldsIn(*this)) {
        if (Cursor* cursor = findCursor(field->source().alias))
            field->bind(*cursor);
    }
    if (synchWithForm)
        synchWithForm(*activeForm);
}

Cursor* ManagedToolBar::findCursor(const QString& alias) const {
    const Component form = m_form.lock();
    return form ? form->findCursor(alias) : nullptr;
}

} // namespace vestar
