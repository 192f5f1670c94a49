#include "support/silent_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

namespace vestar {
namespace {

// Passes each connection on to the server in two threads, one a direction, holds each new one unanswered while the
// file of silence stands, and closes each new one at once while the file of refusal stands. The file of the cut ends
// the connections that it carries, on the workstation's side alone, and goes.
const char* const way = R"(
import os, socket, sys, threading, time
target, silence, refusal, cutting = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(50)
print(listener.getsockname()[1], flush=True)
held = []
carried = []
carrying = threading.Lock()
def cut():
    while True:
        if os.path.exists(cutting):
            with carrying:
                ending = carried[:]
                carried.clear()
            for client in ending:
                try:
                    client.shutdown(socket.SHUT_RDWR)
                except OSError:
                    pass
            os.remove(cutting)
        time.sleep(0.005)
threading.Thread(target=cut, daemon=True).start()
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
    if os.path.exists(refusal):
        client.close()
        continue
    server = socket.create_connection(("127.0.0.1", target))
    with carrying:
        carried.append(client)
    threading.Thread(target=carry, args=(client, server), daemon=True).start()
    threading.Thread(target=carry, args=(server, client), daemon=True).start()
)";

} // namespace

SilentServer::SilentServer(const QString& location)
    : m_silence(QDir::temp().filePath("silence-" + QUuid::createUuid().toString(QUuid::Id128))),
      m_refusal(m_silence + "-refusal"), m_cut(m_silence + "-cut") {
    static const QRegularExpression port("(^|;)PORT=(\\d+)");
    const QString target = port.match(location).captured(2);
    m_way.start("python3", {"-c", way, target, m_silence, m_refusal, m_cut});
    if (!m_way.waitForReadyRead(10000))
        ADD_FAILURE() << "The way to the server did not start: " << m_way.readAllStandardError().toStdString();
    m_location = location;
    m_location.replace(port, "\\1PORT=" + QString::fromLatin1(m_way.readLine().trimmed()));
}

SilentServer::~SilentServer() {
    m_way.kill();
    m_way.waitForFinished();
    answer();
}

void SilentServer::fallSilent() {
    QFile(m_silence).open(QIODevice::WriteOnly);
}

void SilentServer::refuse() {
    QFile(m_refusal).open(QIODevice::WriteOnly);
}

void SilentServer::cut() {
    QFile(m_cut).open(QIODevice::WriteOnly);
    QDeadlineTimer deadline(5000);
    while (QFile::exists(m_cut) && !deadline.hasExpired())
        QThread::msleep(5);
}

void SilentServer::answer() {
    QFile::remove(m_silence);
    QFile::remove(m_refusal);
}

} // namespace vestar
