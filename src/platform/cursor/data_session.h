#pragma once

#include "platform/cursor/cursor.h"

#include <QStringList>

namespace vestar {

/// A private set of cursors, found by alias without regard to case. A cursor keeps its address until it is closed.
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

    /// Null when it is not open.
    Cursor* find(const QString& alias) const;
    /// Throws Error when it is not open.
    Cursor& operator[](const QString& alias) const;
    Cursor& operator[](const Layout& layout) const { return (*this)[layout.cursorAlias()]; }
    /// In the order in which they were opened.
    QStringList aliases() const;

private:
    std::vector<std::unique_ptr<Cursor>> m_cursors;
};

} // namespace vestar
