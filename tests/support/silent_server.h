#pragma once

#include <QProcess>
#include <QString>

namespace vestar {

/// On PostgreSQL, a way to the test's server that can fall silent, as a server whose machine has gone: a new
/// connection is taken and never answered, so that it waits the driver's whole time for a login, and a connection
/// open before ends at its next statement. Or it refuses, as a server that is still down: each new connection is
/// closed at once, and those open go on. Until then, and again once it answers, it passes everything on.
///
///     SilentServer silent(location());
///     Office office{{.location = silent.location()}};
///     silent.fallSilent();
class SilentServer {
public:
    explicit SilentServer(const QString& location);
    ~SilentServer();
    Q_DISABLE_COPY_MOVE(SilentServer)

    /// `location` through this way.
    const QString& location() const { return m_location; }
    void fallSilent();
    void refuse();
    /// Ends at once each connection that it carries, as a network that fails: the workstation's side hears that it
    /// went, and the server goes on with what it was sent. Safe from any thread.
    void cut();
    void answer();

private:
    QProcess m_way;
    QString m_silence; ///< a file that stands while it is silent
    QString m_refusal; ///< a file that stands while it refuses
    QString m_cut;     ///< a file that stands until the connections are cut
    QString m_location;
};

} // namespace vestar
