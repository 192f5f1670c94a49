#pragma once

#include "platform/cursor/cursor.h"

#include <QStringList>

namespace vestar {

/// Whoever fills a cursor of a session and writes its changes back. The session only remembers it, for as long as it
/// lives, so that a layer above can find what writes each of the cursors that several owners hold in one session.
class CursorOwner {
public:
    CursorOwner() = default;
    virtual ~CursorOwner() = default;
    Q_DISABLE_COPY_MOVE(CursorOwner)

    std::weak_ptr<void> ownerLifetime() const { return m_alive; }

private:
    std::shared_ptr<void> m_alive = std::make_shared<char>();
};

/// A set of cursors, found by alias without regard to case. A cursor keeps its address until it is closed.
class DataSession {
public:
    DataSession();
    ~DataSession();
    Q_DISABLE_COPY_MOVE(DataSession)

    /// An empty cursor. One that is open under the alias is restructured in place, so what is bound to it stays bound.
    Cursor& create(const Layout& layout);
    Cursor& create(const QString& alias, std::vector<ColumnSpec> columns);
    /// Holds a copy of the cursor under its alias.
    Cursor& put(const Cursor& cursor);
    void close(const QString& alias);
    void closeAll();

    /// The cursor's owner is the last one set that still lives; null when it has none.
    void setOwner(const QString& alias, CursorOwner& owner);
    CursorOwner* owner(const QString& alias) const;

    /// Null when it is not open.
    Cursor* find(const QString& alias) const;
    /// Throws Error when it is not open.
    Cursor& operator[](const QString& alias) const;
    Cursor& operator[](const Layout& layout) const { return (*this)[layout.cursorAlias()]; }
    /// In the order in which they were opened.
    QStringList aliases() const;

private:
    struct Open {
        std::unique_ptr<Cursor> cursor;
        CursorOwner* owner = nullptr;
        std::weak_ptr<void> ownerAlive;
    };
    const Open* findOpen(const QString& alias) const;

    std::vector<Open> m_cursors;
};

} // namespace vestar
