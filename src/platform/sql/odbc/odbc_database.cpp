#include "platform/sql/engines.h"
#include "platform/sql/odbc/connection.h"

namespace vestar {
namespace {

class OdbcDatabase final : public Database {
public:
    explicit OdbcDatabase(const QString& connectionText) : m_connectionText(connectionText) {
        m_dialect = connection().dialect();
    }

    Dialect dialect() const override { return m_dialect; }

    QueryResult queryLasting(const Sql& statement) override {
        if (transactionDepth() == 0)
            return query(statement);
        if (!m_beside)
            m_beside = std::make_unique<OdbcDatabase>(m_connectionText);
        return m_beside->query(statement);
    }

protected:
    QueryResult fetch(const Sql& statement) override {
        return watched([&] { return connection().fetch(statement, schema()); });
    }

    int change(const Sql& statement) override {
        return watched([&] { return connection().change(statement); });
    }

    // The outermost level goes through the driver; the deeper ones are savepoints.
    void beginLevel(int level) override {
        if (level > 1)
            change(transactionStatement(m_dialect, TransactionStep::Begin, level));
        else
            watched([&] { connection().beginTransaction(); });
    }

    void commitLevel(int level) override {
        connection();
        if (level == 1)
            watched([&] { connection().endTransaction(true); });
        else if (const Sql statement = transactionStatement(m_dialect, TransactionStep::Commit, level);
                 !statement.isEmpty())
            change(statement);
    }

    // Giving the connection up is the rollback that cannot fail.
    void rollbackLevel(int level) override {
        try {
            if (m_connection && level == 1)
                m_connection->endTransaction(false);
            else if (m_connection)
                m_connection->change(transactionStatement(m_dialect, TransactionStep::Rollback, level));
        } catch (const DatabaseError&) {
            drop();
        }
    }

private:
    odbc::Connection& connection() {
        if (!m_connection && transactionDepth() > 0)
            throw DatabaseError("veza s poslužiteljem prekinuta je usred transakcije", {}, {});
        if (!m_connection)
            m_connection = std::make_unique<odbc::Connection>(m_connectionText);
        return *m_connection;
    }

    template <class Step>
    std::invoke_result_t<Step> watched(const Step& step) {
        try {
            return step();
        } catch (const DatabaseError&) {
            if (m_connection && !m_connection->isSound(transactionDepth() > 0))
                drop();
            throw;
        }
    }

    void drop() {
        m_connection.reset();
        m_beside.reset();
    }

    QString m_connectionText;
    Dialect m_dialect = Dialect::SqlServer;
    std::unique_ptr<odbc::Connection> m_connection;
    std::unique_ptr<OdbcDatabase> m_beside; ///< for lasting writes during a transaction
};

} // namespace

std::unique_ptr<Database> openOdbc(const QString& connectionText) {
    return std::make_unique<OdbcDatabase>(connectionText);
}

} // namespace vestar
