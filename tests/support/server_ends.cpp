/*
 * Sets up a trigger, its function and a counting sequence, all under one generated name, that make
 * PostgreSQL end the first matching writes of a table. The constructor creates them, ended() reads
 * the sequence, and the destructor drops them. closeConnection() works without them: it ends one
 * session from another.
 */
#include "support/server_ends.h"

#include <QUuid>

#include <thread>

namespace vestar {

ServerEnds::ServerEnds(Database& database, const QString& table, Ending ending)
    : m_database(database), m_table(table.toLower()),
      m_name("ends_" + QUuid::createUuid().toString(QUuid::Id128).left(12)), m_times(ending.times) {
    if (m_database.dialect() != Dialect::PostgreSql)
        throw Error("Only a server ends a statement for another.");
    // A BEFORE trigger that returns null skips the row silently. NEW is null in a DELETE, so OLD
    // is returned there to let the row go through.
    const QString row = ending.operation.compare("DELETE", Qt::CaseInsensitive) == 0 ? "OLD" : "NEW";
    const QString condition = ending.condition.isEmpty() ? "TRUE" : ending.condition;
    m_database.execute(Sql("CREATE SEQUENCE " + m_name));
    // The two IFs are nested so that only rows meeting the condition draw a number. With times =
    // 2, the rows that draw 1 and 2 are ended, and the one that draws 3 goes through.
    m_database.execute(
        Sql(QString(R"(CREATE FUNCTION %1() RETURNS trigger AS $$
BEGIN
    IF %2 THEN
        IF nextval('%1') <= %3 THEN
            %4;
        END IF;
    END IF;
    RETURN %5;
END $$ LANGUAGE plpgsql)")
                .arg(m_name, condition)
                .arg(ending.times)
                .arg(ending.closing ? "PERFORM pg_terminate_backend(pg_backend_pid())"
                                    : "RAISE EXCEPTION 'ended for another' USING ERRCODE = '" + ending.sqlState + "'",
                     row)));
    // PostgreSQL can defer only constraint triggers, and those must be AFTER triggers.
    const QString when = ending.atCommit ? "CREATE CONSTRAINT TRIGGER %1 AFTER %2 ON %3 DEFERRABLE INITIALLY DEFERRED"
                                         : "CREATE TRIGGER %1 BEFORE %2 ON %3";
    m_database.execute(
        Sql(QString(when + " FOR EACH ROW EXECUTE FUNCTION %1()").arg(m_name, ending.operation.toUpper(), m_table)));
}

ServerEnds::~ServerEnds() {
    try {
        // The trigger goes first, since the server refuses to drop a function that a trigger still
        // uses.
        m_database.execute(Sql(QString("DROP TRIGGER IF EXISTS %1 ON %2").arg(m_name, m_table)));
        m_database.execute(Sql(QString("DROP FUNCTION IF EXISTS %1()").arg(m_name)));
        m_database.execute(Sql("DROP SEQUENCE IF EXISTS " + m_name));
    } catch (const std::exception&) {
        // The test's own schema goes with it anyway.
    }
}

int ServerEnds::ended() {
    // A new sequence already shows 1 as last_value; is_called tells that apart from a first draw.
    const Value drawn = m_database.value(
        Sql(QString("SELECT CAST(CASE WHEN is_called THEN last_value ELSE 0 END AS INTEGER) FROM %1").arg(m_name)));
    // Rows let through draw numbers too: with times = 1 and three matching rows the sequence
    // stands at 3, and the result is 1.
    return static_cast<int>(std::min<qint64>(drawn.integer(), m_times));
}

// `other` must be a separate connection with no transaction open, because within one the server
// keeps showing the same activity snapshot. Termination is only signalled by the call, hence the
// wait for the session to vanish.
void closeConnection(Database& database, Database& other) {
    const Value pid = database.value("SELECT pg_backend_pid()");
    other.query(Sql("SELECT pg_terminate_backend(?)", {pid}));
    while (other.value(Sql("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?", {pid})).integer() > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

} // namespace vestar
