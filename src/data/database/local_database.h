#pragma once

#include "platform/cursor/data_session.h"
#include "platform/sql/database.h"

#include <memory>

namespace vestar {

/// A database file other than the work area's, whose tables are read into buffered cursors of a session. An alias
/// stays open, with its changes, until every open has had its close.
class LocalDatabase {
public:
    /// Throws Error when the file is missing or is no database.
    LocalDatabase(const QString& path, DataSession& session);

    /// Answers whether the alias is open afterwards. A failure is logged.
    bool openAlias(const QString& table, const QString& alias);
    /// False when the alias is not open.
    bool closeAlias(const QString& alias);

private:
    std::unique_ptr<Database> m_database;
    DataSession& m_session;
};

} // namespace vestar
