#include "support/answer_loss.h"

#include "platform/sql/engines.h"

#include <QRegularExpression>
#include <QUuid>

#include <future>

namespace vestar {
namespace {

QString ownName(const QString& prefix) {
    return prefix + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

} // namespace

AnswerLoss::AnswerLoss(Database& database, const QString& location) : m_database(database) {
    if (m_database.dialect() != Dialect::PostgreSql)
        throw Error("Only a server loses the answer to a commit.");
    if (m_database.value("SELECT current_setting('synchronous_standby_names')").text().isEmpty())
        throw Error("The test server names no standby (scripts/test starts it so).");
    const Value pid = m_database.value("SELECT pg_backend_pid()");
    m_database.execute("SET synchronous_commit = on");
    // The watch has its own connection, opened in its own thread, before anything is committed.
    std::promise<void> ready;
    std::future<void> opened = ready.get_future();
    m_watch = std::thread([this, pid, location, ready = std::move(ready)]() mutable {
        std::unique_ptr<Database> watcher;
        try {
            watcher = openOdbc(location);
            ready.set_value();
        } catch (...) {
            ready.set_exception(std::current_exception());
            return;
        }
        try {
            watchWith(*watcher, pid);
        } catch (const std::exception&) {
            // A watch that failed loses nothing, and the test sees so.
        }
    });
    try {
        opened.get();
    } catch (...) {
        m_watch.join();
        throw;
    }
}

void AnswerLoss::watchWith(Database& watcher, const Value& pid) {
    const Sql waits("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ? AND wait_event = 'SyncRep'", {pid});
    while (!m_stop) {
        if (watcher.value(waits).integer() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        watcher.query(Sql("SELECT pg_terminate_backend(?)", {pid}));
        m_happened = true;
        while (watcher.value(Sql("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?", {pid})).integer() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return;
    }
}

AnswerLoss::~AnswerLoss() {
    m_stop = true;
    m_watch.join();
    if (m_happened)
        return;
    try {
        m_database.execute("RESET synchronous_commit");
    } catch (const std::exception&) {
        // A connection that is gone took the setting with it.
    }
}

OwnLogin::OwnLogin(Database& admin, const QString& location) : m_admin(admin), m_name(ownName("login_")) {
    const QString password = QUuid::createUuid().toString(QUuid::Id128);
    m_admin.execute(Sql(QString("CREATE ROLE %1 LOGIN SUPERUSER PASSWORD '%2'").arg(m_name, password)));
    m_location = location;
    m_location.replace(QRegularExpression("(^|;)UID=[^;]*"), "\\1UID=" + m_name);
    m_location.replace(QRegularExpression("(^|;)PWD=[^;]*"), "\\1PWD=" + password);
}

OwnLogin::~OwnLogin() {
    try {
        admit();
        m_admin.query(Sql("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = ?", {m_name}));
        m_admin.execute(Sql(QString("REASSIGN OWNED BY %1 TO CURRENT_USER").arg(m_name)));
        m_admin.execute(Sql(QString("DROP OWNED BY %1").arg(m_name)));
        m_admin.execute(Sql(QString("DROP ROLE %1").arg(m_name)));
    } catch (const std::exception&) {
        // The throwaway server goes with its roles anyway.
    }
}

void OwnLogin::refuse() {
    m_admin.execute(Sql(QString("ALTER ROLE %1 NOLOGIN").arg(m_name)));
}

void OwnLogin::admit() {
    m_admin.execute(Sql(QString("ALTER ROLE %1 LOGIN").arg(m_name)));
}

} // namespace vestar
