#pragma once

#include <QProcess>
#include <QString>

namespace vestar {

/// On PostgreSQL, a way to the test's server that can fall silent, as a server whose machine has gone: a new
/// connection is taken and never answered, so that it waits the driver's whole time for a login, and a connection
/// open before ends at its next statement. Or it refuses, as a server that is still down: each new connection is
/// closed at once, and those open go on. Until then, and again once it answers, it passes everything on.
///
/// Or it freezes: nothing passes either way, no packet is answered, not even by the kernels at either end, and nothing
/// is closed, as when the server's machine loses its power or its network while connections are open. Only the
/// connections' own limits find that. Thawed, everything passes again. (The packets are dropped by a table of
/// nftables' own, so the test runs as root.)
///
///     SilentServer silent(location());
///     Office office{{.location = silent.location()}};
///     silent.fallSilent();   // or: silent.freeze();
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
    /// At once, or as the program sends the next statement that holds `at` (a word of its text, such as "COMMIT"),
    /// which the server never gets.
    void freeze(const QByteArray& at = {});
    void thaw();

private:
    /// Gives the way an order and waits for its answer.
    void order(const QByteArray& order);
    /// The way's next line, waited for.
    QByteArray line();

    QProcess m_way;
    QString m_silence; ///< a file that stands while it is silent
    QString m_refusal; ///< a file that stands while it refuses
    QString m_cut;     ///< a file that stands until the connections are cut
    QString m_location;
    QString m_port; ///< of the way
    bool m_frozen = false;
};

} // namespace vestar
