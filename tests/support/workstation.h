#pragma once

#include <QProcess>

namespace vestar {

class Office;

/// Another process in an Office's work area, with a card of its own. The test needs a Customs. It is killed when this
/// object ends. The jobs are listed in `tools/workstation/main.cpp`.
class Workstation : public QProcess {
public:
    Workstation(Office& office, const QStringList& job);
    ~Workstation() override;

    /// Lets the Office and its Customs work until the condition holds or the process has ended.
    void runUntil(const std::function<bool()>& condition);
    /// Lets it work until its notices or its error log hold this text, or it has ended.
    void runUntilItLogs(const std::string& text);
    /// On a server, lets it work until it waits for a lock that this process's open transaction holds; on SQLite,
    /// where the whole database waits for that transaction, returns at once. Whether it waits so, and not ended; on
    /// SQLite, whether it still runs.
    [[nodiscard]] bool runUntilItWaitsForUs();
    /// On a server, lets it work until it waits for a lock that another process holds while that one waits for this
    /// process's open transaction; on SQLite returns at once. Whether it waits so, as above.
    [[nodiscard]] bool runUntilItWaitsForOneWaitingForUs();
    /// True when it ended by itself and its job succeeded.
    bool finish();

    /// What follows this word in the lines that the job has reported so far.
    QStringList reported(const QString& word);
    /// Its notices and its error log so far.
    const std::string& log();

private:
    Office& m_office;
    QString m_reports;
    std::string m_log;
};

} // namespace vestar
