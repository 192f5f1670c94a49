/*
 * Makes a PostgreSQL commit lose its answer at a chosen moment. AnswerLoss has the commit wait for
 * a standby, while a thread with its own connection polls for that wait and then ends the backend
 * or runs a given function. OwnLogin supplies a role and a route to the server that can be shut or
 * cut, and CommitLoss combines these, or a ServerEnds, according to a LostCommit. The AnswerLoss
 * constructor returns only when its thread is connected, and the destructor joins that thread
 * before it touches the session.
 */
#include "support/answer_loss.h"

#include "platform/sql/engines.h"

#include <QRegularExpression>
#include <QUuid>

#include <future>

namespace vestar {
namespace {

// The UUID gives 12 lower-case hex digits, so behind a prefix such as "loss_" the name needs no
// quotes in SQL and differs at each call.
QString ownName(const QString& prefix) {
    return prefix + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

} // namespace

AnswerLoss::AnswerLoss(Database& database, const QString& location, const QString& writing,
                       std::function<void()> instead)
    : m_database(database), m_table(writing.toLower()), m_instead(std::move(instead)) {
    if (m_database.dialect() != Dialect::PostgreSql)
        throw Error("Only a server loses the answer to a commit.");
    // With no standby named, a commit has nothing to wait for, and the watch would look for its
    // wait in vain.
    if (m_database.value("SELECT current_setting('synchronous_standby_names')").text().isEmpty())
        throw Error("The test server names no standby (scripts/test starts it so).");
    const Value pid = m_database.value("SELECT pg_backend_pid()");
    if (m_table.isEmpty()) {
        m_database.execute("SET synchronous_commit = on");
    } else {
        // Set inside the transaction, the setting goes with it: rolled back, the next one that writes sets it again.
        m_trigger = ownName("loss_");
        m_database.execute(Sql(QString(R"(CREATE FUNCTION %1() RETURNS trigger AS $$
BEGIN
    IF pg_backend_pid() = %2 THEN
        PERFORM set_config('synchronous_commit', 'on', true);
    END IF;
    RETURN NULL;
END $$ LANGUAGE plpgsql)")
                                   .arg(m_trigger)
                                   .arg(pid.integer())));
        // Fires for each row, so a statement that changes no row does not set its transaction to
        // wait.
        m_database.execute(
            Sql(QString("CREATE TRIGGER %1 AFTER INSERT OR UPDATE OR DELETE ON %2 FOR EACH ROW EXECUTE FUNCTION %1()")
                    .arg(m_trigger, m_table)));
    }
    // The watch has its own connection, opened in its own thread, before anything is committed.
    std::promise<void> ready;
    // Taken before the promise moves into the thread; through it the constructor learns that the
    // connection is open, or gets the exception that prevented it.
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
        // Once the backend is gone, no other may take its pid while the trigger stands. A transaction left open on the
        // table would keep the drop waiting, and the test's thread waits for this one.
        try {
            watcher->execute("SET lock_timeout = '10s'");
        } catch (const std::exception&) {
        }
        // Done on the watch's connection, as the test's own may have been ended by now.
        dropTrigger(*watcher);
    });
    try {
        opened.get();
    } catch (...) {
        // A constructor that throws does not get its destructor run, and a thread destroyed
        // without being joined ends the program.
        m_watch.join();
        dropTrigger(m_database);
        throw;
    }
}

void AnswerLoss::dropTrigger(Database& database) const {
    // No name means that no trigger was made and the setting is the session's.
    if (m_trigger.isEmpty())
        return;
    try {
        database.execute(Sql(QString("DROP TRIGGER IF EXISTS %1 ON %2").arg(m_trigger, m_table)));
        database.execute(Sql(QString("DROP FUNCTION IF EXISTS %1()").arg(m_trigger)));
    } catch (const std::exception&) {
        // The test's own schema goes with it anyway.
    }
}

void AnswerLoss::watchWith(Database& watcher, const Value& pid) {
    // A backend shows this wait once its commit is written locally and only the standby's word is
    // missing, so ending it then loses the answer but not the data.
    const Sql waits("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ? AND wait_event = 'SyncRep'", {pid});
    while (!m_stop) {
        if (watcher.value(waits).integer() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        if (m_instead) {
            m_instead();
            m_happened = true;
            // Leaves the commit waiting until the destructor sets m_stop. Then the code goes on
            // below and ends the backend in this case too, which brings the commit to its end as
            // stored.
            while (!m_stop)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        watcher.query(Sql("SELECT pg_terminate_backend(?)", {pid}));
        m_happened = true;
        // Termination is only a signal, so this waits until the backend has left the list. It does
        // not look at m_stop, so the destructor's join lasts as long.
        while (watcher.value(Sql("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?", {pid})).integer() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return;
    }
}

AnswerLoss::~AnswerLoss() {
    m_stop = true;
    m_watch.join();
    // After a loss the session is gone with its setting, and with a trigger the setting belonged
    // to one transaction. Only a session set to wait that lost nothing is left to reset.
    if (m_happened || !m_trigger.isEmpty())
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
    // Matches the key only at the start or after a semicolon, which \1 puts back: "Port=5;UID=a"
    // becomes "Port=5;UID=login_...". A location without the key stays as it is.
    m_location.replace(QRegularExpression("(^|;)UID=[^;]*"), "\\1UID=" + m_name);
    m_location.replace(QRegularExpression("(^|;)PWD=[^;]*"), "\\1PWD=" + password);
    m_way = std::make_unique<SilentServer>(m_location);
    m_location = m_way->location();
}

OwnLogin::~OwnLogin() {
    try {
        admit();
        m_admin.query(Sql("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE usename = ?", {m_name}));
        // Has to come before DROP OWNED, which would otherwise drop the tables themselves. After
        // it, that statement is left with the role's privileges, and a role with either cannot be
        // dropped.
        m_admin.execute(Sql(QString("REASSIGN OWNED BY %1 TO CURRENT_USER").arg(m_name)));
        m_admin.execute(Sql(QString("DROP OWNED BY %1").arg(m_name)));
        m_admin.execute(Sql(QString("DROP ROLE %1").arg(m_name)));
    } catch (const std::exception&) {
        // The throwaway server goes with its roles anyway.
    }
}

void OwnLogin::refuse() {
    m_way->refuse();
}

void OwnLogin::admit() {
    m_way->answer();
}

void OwnLogin::cut() {
    m_way->cut();
}

const LostCommit lostCommits[4] = {
    {"stored", true, false},
    {"stored, the server not to be asked", true, true},
    {"closed at its commit, the server not to be asked", false, true},
    {"still in progress on the server, which answers", true, false, true},
};

const QString outcomeNotKnown = "Veza s bazom podataka prekinuta je upravo pri snimanju, a poslužitelj još nije "
                                "dostupan pa se ne zna jesu li podaci snimljeni.";

const QString outcomeNotYetKnown = "Veza s bazom podataka prekinuta je upravo pri snimanju, a poslužitelj to snimanje "
                                   "još nije dovršio, pa se još ne zna jesu li podaci snimljeni.";

// Has a meaning only where leftUnknown() holds; for the plain "stored" case it still returns a
// text.
const QString& LostCommit::outcome() const {
    return inProgress ? outcomeNotYetKnown : outcomeNotKnown;
}

QStringList LostCommit::logged() const {
    if (inProgress)
        return {"lock timeout", outcomeNotYetKnown};
    return {"server closed the connection unexpectedly", outcomeNotKnown};
}

CommitLoss::CommitLoss(Database& database, Database& admin, const QString& location, const QString& table,
                       const LostCommit& how, OwnLogin& login) {
    // Asked first, because the case in progress is marked as stored too and would otherwise have
    // its backend ended at once. The function keeps a reference to the login, which must outlive
    // this object.
    if (how.inProgress)
        m_loss.emplace(database, location, table, [&login] { login.cut(); });
    else if (how.stored)
        m_loss.emplace(database, location, table);
    else
        m_ends.emplace(admin, table, Ending{.atCommit = true, .closing = true});
    // Refused only after the loss is set up, since its watch has to connect first, perhaps by this
    // same way.
    if (how.unasked)
        login.refuse();
}

bool CommitLoss::happened() {
    // The constructor fills exactly one of the two, so without a loss there is a ServerEnds to
    // ask.
    return m_loss ? m_loss->happened() : m_ends->ended() == 1;
}

} // namespace vestar
