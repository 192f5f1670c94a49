#include "platform/environment/press.h"
#include "platform/sql/engines.h"
#include "platform/sql/odbc/connection.h"

#include <QElapsedTimer>

namespace vestar {
namespace {

using Health = odbc::Connection::Health;

/// A server found out of reach during a press of the operator's, which a later connection of the same press is not
/// given: it would wait once more for a login that does not come, whether or not the press has told the first yet.
/// Once the press has asked the operator something since, the server may be back by the time he answered, and is
/// asked again, but where what he was told is that it cannot be reached (serverAbsence).
struct OutOfReach {
    quint64 press;
    int asked; ///< askedInPress() as it was found
    QString connectionText;
    DatabaseError error;
};
std::optional<OutOfReach> outOfReach;

void foundOutOfReach(const QString& connectionText, const DatabaseError& error) {
    if (const std::optional<quint64> press = currentPress())
        outOfReach.emplace(OutOfReach{*press, askedInPress(), connectionText, error});
}

std::unique_ptr<odbc::Connection> connectTo(const QString& connectionText) {
    const std::optional<quint64> press = currentPress();
    if (press && outOfReach && outOfReach->press == *press && outOfReach->connectionText == connectionText &&
        (outOfReach->asked == askedInPress() || wasToldInPress(serverAbsence)))
        throw outOfReach->error;
    try {
        return std::make_unique<odbc::Connection>(connectionText);
    } catch (const DatabaseError& error) {
        if (error.kind() == DatabaseError::Kind::Unreachable)
            foundOutOfReach(connectionText, error);
        throw;
    }
}

/// A statement whose connection proved closed after it had waited this long for the server met one that fell silent,
/// as one does whose machine lost its power or its network: the connection's own limits found it (withSilenceFound()
/// of platform/sql/odbc/connection_text.h). A new connection would wait for its login as long again, so the press
/// that waited has found the server out of reach. One that failed at once was found closed before, and the server may
/// be back since.
constexpr qint64 silentAfterMs = 1000;

// What may be sent again on a new connection, outside a transaction, for it changes nothing.
bool isRead(const Sql& statement) {
    return statement.text().trimmed().startsWith("SELECT", Qt::CaseInsensitive);
}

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
        return watched(isRead(statement), [&] { return connection().fetch(statement, schema()); });
    }

    int change(const Sql& statement) override {
        return watched(false, [&] { return connection().change(statement); });
    }

    // The outermost level goes through the driver, which sends nothing until its first statement; the deeper ones
    // are savepoints.
    void beginLevel(int level) override {
        if (level > 1) {
            change(transactionStatement(m_dialect, TransactionStep::Begin, level));
            return;
        }
        watched(true, [&] {
            connection().beginTransaction();
            return 0;
        });
        m_sentInTransaction = false;
    }

    void commitLevel(int level) override {
        if (level > 1) {
            connection();
            if (const Sql statement = transactionStatement(m_dialect, TransactionStep::Commit, level);
                !statement.isEmpty())
                change(statement);
            return;
        }
        QElapsedTimer waited;
        waited.start();
        try {
            connection().endTransaction(true);
        } catch (const DatabaseError& error) {
            const Health health = m_connection ? m_connection->health(true) : Health::Sound;
            if (health != Health::Sound)
                drop();
            if (health == Health::Closed && !error.endedForAnother()) {
                if (waited.elapsed() >= silentAfterMs)
                    foundOutOfReach(m_connectionText, DatabaseError::unreachable(error));
                throw DatabaseError::lostConnection(error, DatabaseError::Lost::AtItsEnd);
            }
            throw;
        }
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
            throw DatabaseError::lostConnection(
                DatabaseError("veza s poslužiteljem prekinuta je usred transakcije", {}, {}),
                DatabaseError::Lost::DuringTheStep);
        if (!m_connection)
            m_connection = connectTo(m_connectionText);
        return *m_connection;
    }

    /// Runs a statement. Where the server has closed the connection, as it does when it is restarted, a statement
    /// that could not have changed anything yet goes on a new one: a read outside a transaction (`repeatable`), or
    /// the first statement of a transaction, of which the server holds nothing. Any other is refused in words.
    template <class Step>
    std::invoke_result_t<Step> watched(bool repeatable, const Step& step) {
        const bool inTransaction = transactionDepth() > 0;
        const bool sentBefore = inTransaction && m_sentInTransaction;
        for (int attempt = 1;; ++attempt) {
            QElapsedTimer waited;
            waited.start();
            try {
                const auto sent = qScopeGuard([&] { m_sentInTransaction = inTransaction; });
                return step();
            } catch (const DatabaseError& error) {
                const Health health = m_connection ? m_connection->health(inTransaction) : Health::Sound;
                // A server that begins a transaction with its first statement may hold none yet, and loses nothing.
                if (health == Health::Sound || (health == Health::TransactionGone && !sentBefore))
                    throw;
                drop();
                if (health == Health::TransactionGone || error.endedForAnother())
                    throw;
                // Of a silent server, the transaction can never be committed, and a read can be done again once it
                // answers; a write outside a transaction may stand.
                const bool silent = waited.elapsed() >= silentAfterMs;
                if (silent)
                    foundOutOfReach(m_connectionText, DatabaseError::unreachable(error));
                if (silent && (inTransaction || repeatable))
                    throw DatabaseError::unreachable(error);
                if (attempt == 1 && (inTransaction ? !sentBefore : repeatable)) {
                    m_connection = connectTo(m_connectionText);
                    if (inTransaction)
                        m_connection->beginTransaction();
                    continue;
                }
                if (inTransaction)
                    throw DatabaseError::lostConnection(error, DatabaseError::Lost::DuringTheStep);
                if (!repeatable)
                    throw DatabaseError::lostConnection(error, DatabaseError::Lost::AtItsEnd);
                throw;
            }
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
    /// Whether the open transaction has sent a statement to the server, which a new connection would lack.
    bool m_sentInTransaction = false;
};

} // namespace

std::unique_ptr<Database> openOdbc(const QString& connectionText) {
    return std::make_unique<OdbcDatabase>(connectionText);
}

} // namespace vestar
