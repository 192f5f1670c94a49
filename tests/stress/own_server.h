#pragma once

#include <QProcess>

namespace vestar {

/// A PostgreSQL server that no other test uses, so that it may be stopped.
class OwnServer {
public:
    OwnServer();
    ~OwnServer();

    const QString& location() const { return m_location; }
    /// "fast" says goodbye to its clients; "immediate" is as a power cut.
    void stop(const QByteArray& mode) { control("stop -m " + mode); }
    void start() { control("restart"); }

private:
    void control(const QByteArray& command);
    QString answer();

    QProcess m_script;
    QString m_location;
};

} // namespace vestar
