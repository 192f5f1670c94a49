#pragma once

#include "platform/sql/database.h"

namespace vestar::odbc {

class Link;

/// The connection text with `<<cUID>>` and `<<cPWD>>` replaced, each quoted where ODBC needs that.
QString withCredentials(const QString& connectionText, const QString& user, const QString& password);

/// One open link to a server. Failures throw DatabaseError; a missing ODBC plugin throws Error.
class Connection {
public:
    explicit Connection(const QString& connectionText);
    ~Connection();
    Q_DISABLE_COPY_MOVE(Connection)

    Dialect dialect() const { return m_dialect; }
    QueryResult fetch(const Sql& statement, const Schema& schema);
    int change(const Sql& statement);
    void beginTransaction();
    void endTransaction(bool commit);
    enum class Health { Sound, TransactionGone, Closed };
    /// Whether the server still answers and, if one is expected, still holds the transaction.
    Health health(bool inTransaction);

private:
    void run(const Sql& statement);

    std::unique_ptr<Link> m_link;
    Dialect m_dialect = Dialect::SqlServer;
};

} // namespace vestar::odbc
