#pragma once

#include "platform/cursor/cursor.h"

namespace vestar {

class Node;

/// A control's link to its cursor. Controls are made before they have parents, so it finds the cursor on first need.
class CursorWatch {
public:
    /// The observer also gets a Reset whenever a cursor has been found.
    CursorWatch(const Node& control, std::function<void(const CursorEvent&)> observer);

    /// Follows the cursor that the control's parents have under this alias.
    void follow(const QString& alias);
    void follow(Cursor& cursor);

    const QString& alias() const { return m_alias; }
    /// Null while it is not open.
    Cursor* cursor();

private:
    const Node& m_control;
    std::function<void(const CursorEvent&)> m_observer;
    QString m_alias;
    Cursor* m_cursor = nullptr;
    std::weak_ptr<void> m_lifetime;
    Cursor::Subscription m_subscription;
};

} // namespace vestar
