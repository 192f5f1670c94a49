#include "support/workstation.h"

#include "data/database/db.h"
#include "platform/values/guid.h"
#include "sandbox/credentials.h"
#include "support/office.h"

#include <filesystem>

namespace vestar {

constexpr int patience = 600'000;

Workstation::Workstation(Office& office, const QStringList& job) : m_office(office) {
    const QString card = getGuid();
    std::filesystem::copy("sandbox", card.toStdString(), std::filesystem::copy_options::recursive);
    sandbox::Credentials(card).insertCard();
    setReadChannel(StandardError);
    start(QCoreApplication::applicationDirPath() + "/workstation",
          QStringList{office.options.location, sandbox::Credentials::cardPin} + job);
}

Workstation::~Workstation() {
    kill();
    waitForFinished();
}

void Workstation::runUntil(const std::function<bool()>& condition) {
    m_office.waitUntil([&] { return condition() || state() == NotRunning; }, patience);
}

void Workstation::runUntilItLogs(const std::string& text) {
    runUntil([&] { return log().find(text) != std::string::npos; });
}

namespace {

/// Inside a transaction the server gives the activity of its backends as it first read it then, so that a backend that
/// began to wait since, or connected since, is not seen.
Value activity(const Sql& statement) {
    db().query("SELECT pg_stat_clear_snapshot()");
    return db().value(statement);
}

} // namespace

bool Workstation::runUntilItWaitsForUs() {
    if (db().dialect() != Dialect::PostgreSql)
        return state() == Running;
    // Only the server's backends that this connection blocks: other tests wait for their own on the same server.
    const auto waits = [] {
        return activity("SELECT CAST(COUNT(*) AS INTEGER) FROM pg_stat_activity "
                        "WHERE pg_backend_pid() = ANY(pg_blocking_pids(pid))")
                   .integer() > 0;
    };
    runUntil(waits);
    return waits();
}

bool Workstation::runUntilItWaitsForOneWaitingForUs() {
    if (db().dialect() != Dialect::PostgreSql)
        return state() == Running;
    const auto waits = [] {
        return activity("SELECT CAST(COUNT(*) AS INTEGER) FROM pg_stat_activity waiting WHERE EXISTS (SELECT 1 FROM "
                        "pg_stat_activity holding WHERE holding.pid = ANY(pg_blocking_pids(waiting.pid)) AND "
                        "pg_backend_pid() = ANY(pg_blocking_pids(holding.pid)))")
                   .integer() > 0;
    };
    runUntil(waits);
    return waits();
}

bool Workstation::finish() {
    runUntil([] { return false; });
    return error() == UnknownError && exitCode() == 0;
}

QStringList Workstation::reported(const QString& word) {
    m_reports += readAllStandardOutput();
    QStringList found;
    for (const QString& line : m_reports.split('\n')) {
        if (line.section(' ', 0, 0) == word)
            found << line.section(' ', 1);
    }
    return found;
}

const std::string& Workstation::log() {
    return m_log += readAllStandardError().toStdString();
}

} // namespace vestar
