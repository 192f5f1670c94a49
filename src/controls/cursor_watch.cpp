/*
 * Finds a control's cursor by alias on first need, and again once the lifetime it holds weakly has
 * expired.
 */
#include "controls/cursor_watch.h"

#include "framework/tree/node.h"

namespace vestar {

CursorWatch::CursorWatch(const Node& control, std::function<void(const CursorEvent&)> observer)
    : m_control(control), m_observer(std::move(observer)) {}

void CursorWatch::follow(const QString& alias) {
    if (alias.compare(m_alias, Qt::CaseInsensitive) == 0)
        return;
    m_alias = alias;
    // An empty lifetime counts as expired, so the next cursor() searches under the new alias.
    m_lifetime.reset();
    m_subscription.reset();
}

void CursorWatch::follow(Cursor& cursor) {
    m_alias = cursor.alias();
    m_cursor = &cursor;
    m_lifetime = cursor.lifetime();
    m_subscription = cursor.observe(m_observer);
    // Comes last, so that an observer calling cursor() gets this one without another search.
    m_observer({CursorEvent::Reset});
}

Cursor* CursorWatch::cursor() {
    if (!m_lifetime.expired())
        return m_cursor;
    Cursor* found = m_alias.isEmpty() ? nullptr : m_control.findCursor(m_alias);
    if (found)
        follow(*found);
    return found;
}

} // namespace vestar
