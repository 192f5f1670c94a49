#include "own_server.h"

#include "platform/diagnostics/error.h"

namespace vestar {

OwnServer::OwnServer() {
    m_script.start(OWN_SERVER_SCRIPT, {});
    m_location = answer();
}

OwnServer::~OwnServer() {
    m_script.closeWriteChannel();
    m_script.waitForFinished();
}

void OwnServer::control(const QByteArray& command) {
    m_script.write(command + '\n');
    answer();
}

QString OwnServer::answer() {
    while (!m_script.canReadLine()) {
        if (!m_script.waitForReadyRead(120'000))
            throw Error("PostgreSQL: " + m_script.readAllStandardError());
    }
    return m_script.readLine().trimmed();
}

} // namespace vestar
