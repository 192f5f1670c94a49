#pragma once

#include "platform/sql/database.h"
#include "support/server_ends.h"
#include "support/silent_server.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

namespace vestar {

/// On PostgreSQL, has the server store the next commit of `database` that writes and lose its answer, as a server
/// does whose connection ends as it acknowledges the commit. The commit is written and then waits for a standby
/// that is not there: `scripts/test` starts its server naming one (`synchronous_standby_names`) with every session's
/// commit local, and this one alone is set to wait for it. A watch of its own, through `location`, ends the
/// waiting backend (pg_terminate_backend()). Once, and gone with the object, which sets the session back where it
/// still stands; its next connection commits as every other.
///
/// With `writing`, the commit is instead that of the first transaction of this connection that writes a row of that
/// table, however many commits come before it: a trigger of the object's own sets that transaction alone to wait
/// (set_config(..., true)), for this connection's backend only, so that the next connection commits as every other.
///
///     AnswerLoss loss(db(), location());
///     editor.press("cmdsave");
///     EXPECT_TRUE(loss.happened());
///
///     AnswerLoss mark(db(), location(), "gdhead"); // the declaration's mark after the invoice's save
class AnswerLoss {
public:
    ///
    /// With `instead`, the watch runs it in place of ending the backend, which goes on waiting, its commit still in
    /// progress, until the object is gone (SilentServer::cut(), for the connection to go meanwhile).
    AnswerLoss(Database& database, const QString& location, const QString& writing = {},
               std::function<void()> instead = {});
    ~AnswerLoss();
    Q_DISABLE_COPY_MOVE(AnswerLoss)

    /// Whether a commit was stored and its connection ended before its answer.
    bool happened() const { return m_happened; }

private:
    void watchWith(Database& watcher, const Value& pid);
    /// Drops the trigger of `writing`, where there is one.
    void dropTrigger(Database& database) const;

    Database& m_database;
    QString m_table;   ///< `writing`, in lower case
    QString m_trigger; ///< the name of its trigger and of the trigger's function
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_happened = false;
    std::function<void()> m_instead;
    std::thread m_watch;
};

/// On PostgreSQL, a login of a test's own, on a way of its own to the server (SilentServer), which the test can have
/// refuse every new connection as a server that is still down does: those open stay. Made through `admin`, with its
/// rows left to the login of `admin` once it is gone.
///
///     OwnLogin login(*observer, location());
///     Office office{{.location = login.location()}};
///     login.refuse();
class OwnLogin {
public:
    OwnLogin(Database& admin, const QString& location);
    ~OwnLogin();
    Q_DISABLE_COPY_MOVE(OwnLogin)

    /// `location` with this login.
    const QString& location() const { return m_location; }
    void refuse();
    void admit();
    /// Ends at once each connection open on this way (SilentServer::cut()); new ones are taken as ever.
    void cut();

private:
    Database& m_admin;
    QString m_name;
    QString m_location;
    std::unique_ptr<SilentServer> m_way;
};

/// How a step's commit loses its answer, in a table of cases.
struct LostCommit {
    const char* name;
    bool stored;  ///< the server stores the commit, else it closes the connection before
    bool unasked; ///< new connections are refused meanwhile, as while the server is still down
    /// the server keeps the commit in progress while it answers every connection, past the wait of the look for its
    /// mark, and ends it (stored) once the loss is gone
    bool inProgress = false;

    /// Whether the step is left not known to stand, as the operator is told (outcome()).
    bool leftUnknown() const { return unasked || inProgress; }
    /// What the operator is told of it where it is left not known.
    const QString& outcome() const;
    /// What the error log holds of it then, the words told among it.
    QStringList logged() const;
};

/// Stored; stored, the server not to be asked; closed at its commit, the server not to be asked; still in progress on
/// the server while it answers, then stored.
extern const LostCommit lostCommits[4];

/// What the operator is told of a step whose commit's answer was lost while the server cannot be asked.
extern const QString outcomeNotKnown;
/// What the operator is told of a step whose commit the server was still storing when the look had waited its time.
extern const QString outcomeNotYetKnown;

/// The answer lost, as `how` says, of the commit of the first transaction of `database` that writes `table` (an update,
/// where it is not stored, which `admin` has the server close the connection at), with new connections refused through
/// `login` where it says so. Let in again with admit(). A commit held in progress has its connection cut on `login`'s
/// way, and ends as the object goes.
class CommitLoss {
public:
    CommitLoss(Database& database, Database& admin, const QString& location, const QString& table,
               const LostCommit& how, OwnLogin& login);
    Q_DISABLE_COPY_MOVE(CommitLoss)

    bool happened();

private:
    std::optional<AnswerLoss> m_loss;
    std::optional<ServerEnds> m_ends;
};

} // namespace vestar
