/*
 * Keeps the open cursors in a list and finds them by a linear search over their aliases. Both ways
 * to create a cursor end in put(), which overwrites the open one of that alias or adds another. An
 * owner is a plain pointer, handed out only while the lifetime token stored beside it has not
 * expired.
 */
#include "platform/cursor/data_session.h"

#include "platform/diagnostics/error.h"
#include "platform/values/text.h"

namespace vestar {

DataSession::DataSession() = default;
DataSession::~DataSession() = default;

Cursor& DataSession::create(const Layout& layout) {
    return put(Cursor(layout));
}

Cursor& DataSession::create(const QString& alias, std::vector<ColumnSpec> columns) {
    return put(Cursor(alias, std::move(columns)));
}

// Assignment keeps the open cursor's address, alias and observers, and its owner entry stays as
// well.
Cursor& DataSession::put(const Cursor& cursor) {
    if (Cursor* open = find(cursor.alias()))
        return *open = cursor;
    // Growth of the vector moves the pointers, not the cursors they hold.
    return *m_cursors.emplace_back(Open{.cursor = std::make_unique<Cursor>(cursor)}).cursor;
}

void DataSession::close(const QString& alias) {
    // An alias that is not open gives null, which no entry holds, so nothing is erased.
    std::erase_if(m_cursors, [closed = find(alias)](const Open& open) { return open.cursor.get() == closed; });
}

void DataSession::closeAll() {
    m_cursors.clear();
}

void DataSession::setOwner(const QString& alias, CursorOwner& owner) {
    if (auto* open = const_cast<Open*>(findOpen(alias))) {
        open->owner = &owner;
        open->ownerAlive = owner.ownerLifetime();
    }
}

CursorOwner* DataSession::owner(const QString& alias) const {
    const Open* open = findOpen(alias);
    return open && !open->ownerAlive.expired() ? open->owner : nullptr;
}

const DataSession::Open* DataSession::findOpen(const QString& alias) const {
    for (const Open& open : m_cursors) {
        if (equalsIgnoringCase(open.cursor->alias(), alias))
            return &open;
    }
    return nullptr;
}

Cursor* DataSession::find(const QString& alias) const {
    const Open* open = findOpen(alias);
    return open ? open->cursor.get() : nullptr;
}

Cursor& DataSession::operator[](const QString& alias) const {
    if (Cursor* cursor = find(alias))
        return *cursor;
    throw Error(QString("Tablica '%1' nije otvorena.").arg(alias));
}

QStringList DataSession::aliases() const {
    QStringList aliases;
    for (const Open& open : m_cursors)
        aliases << open.cursor->alias();
    return aliases;
}

} // namespace vestar
