#include "support/silent_server.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include <gtest/gtest.h>

namespace vestar {
namespace {

// Passes each connection on to the server in two threads, one a direction, and holds each new one unanswered while
// the file of silence stands.
const char* const way = R"(
import os, socket, sys, threading
target, silence = int(sys.argv[1]), sys.argv[2]
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(50)
print(listener.getsockname()[1], flush=True)
held = []
def carry(source, sink):
    try:
        while True:
            data = source.recv(65536)
            if not data or os.path.exists(silence):
                break
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
while True:
    client, _ = listener.accept()
    if os.path.exists(silence):
        held.append(client)
        continue
    server = socket.create_connection(("127.0.0.1", target))
    threading.Thread(target=carry, args=(client, server), daemon=True).start()
    threading.Thread(target=carry, args=(server, client), daemon=True).start()
)";

} // namespace

SilentServer::SilentServer(const QString& location)
    : m_silence(QDir::temp().filePath("silence-" + QUuid::createUuid().toString(QUuid::Id128))) {
    static const QRegularExpression port("(^|;)PORT=(\\d+)");
    const QString target = port.match(location).captured(2);
    m_way.start("python3", {"-c", way, target, m_silence});
    if (!m_way.waitForReadyRead(10000))
        ADD_FAILURE() << "The way to the server did not start: " << m_way.readAllStandardError().toStdString();
    m_location = location;
    m_location.replace(port, "\\1PORT=" + QString::fromLatin1(m_way.readLine().trimmed()));
}

SilentServer::~SilentServer() {
    m_way.kill();
    m_way.waitForFinished();
    QFile::remove(m_silence);
}

void SilentServer::fallSilent() {
    QFile(m_silence).open(QIODevice::WriteOnly);
}

void SilentServer::answer() {
    QFile::remove(m_silence);
}

} // namespace vestar
