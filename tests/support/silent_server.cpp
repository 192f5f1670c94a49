#include "support/silent_server.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

namespace vestar {
namespace {

// Passes each connection on to the server in two threads, one a direction, holds each new one unanswered while the
// file of silence stands, and closes each new one at once while the file of refusal stands. The file of the cut ends
// the connections that it carries, on the workstation's side alone, and goes. Frozen by a line "freeze" on its input,
// it passes nothing on, what it still gets being lost, and closes nothing, and the machine drops every packet of its
// connections both ways (a table of nftables' own, named for its port), so that neither the program nor the server
// hears anything more, not even the acknowledgements of their kernels: as when the server's machine loses its power or
// its network. "freeze WORD" freezes so as the program sends what holds that word, which is lost. "thaw" lets
// everything through again. It answers each line.
const char* const way = R"(
import os, socket, subprocess, sys, threading, time
target, silence, refusal, cutting = int(sys.argv[1]), sys.argv[2], sys.argv[3], sys.argv[4]
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(50)
port = listener.getsockname()[1]
print(port, flush=True)
held, legs, carried = [], [], []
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
thawed = threading.Event()
thawed.set()
table = "vestar_frozen_%d" % port
watched = [None]
def freezeSoon():
    # The packets stop once what was sent before is acknowledged.
    threading.Event().wait(0.2)
    done = freeze()
    if done.returncode != 0:
        print("failed: " + done.stderr.strip(), file=sys.stderr, flush=True)
def carry(source, sink, answers):
    try:
        while True:
            data = source.recv(65536)
            if not data or os.path.exists(silence):
                break
            if not answers and watched[0] and watched[0] in data:
                watched[0] = None
                thawed.clear()
                threading.Thread(target=freezeSoon, daemon=True).start()
            # Lost with the network.
            if not thawed.is_set():
                continue
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass
def freeze():
    rules = ["tcp dport %d drop" % port, "tcp sport %d drop" % port]
    for leg in legs:
        rules += ["tcp sport %d tcp dport %d drop" % (leg, target), "tcp sport %d tcp dport %d drop" % (target, leg)]
    text = "table inet %s {\n chain input {\n type filter hook input priority -300\n %s\n }\n}\n" % (
        table, "\n ".join(rules))
    done = subprocess.run(["nft", "-f", "-"], input=text, text=True, capture_output=True)
    if done.returncode == 0:
        thawed.clear()
    return done
def thaw():
    done = subprocess.run(["nft", "delete", "table", "inet", table], text=True, capture_output=True)
    thawed.set()
    return done
def orders():
    for line in sys.stdin:
        order = line.split()
        try:
            if order[0] == "freeze" and len(order) > 1:
                watched[0] = order[1].encode()
                print("ok", flush=True)
                continue
            done = freeze() if order[0] == "freeze" else thaw()
            print("ok" if done.returncode == 0 else "failed: " + done.stderr.strip(), flush=True)
        except OSError as error:
            print("failed: %s" % error, flush=True)
    subprocess.run(["nft", "delete", "table", "inet", table], capture_output=True)
    os._exit(0)
threading.Thread(target=orders, daemon=True).start()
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
    legs.append(server.getsockname()[1])
    threading.Thread(target=carry, args=(client, server, False), daemon=True).start()
    threading.Thread(target=carry, args=(server, client, True), daemon=True).start()
)";

} // namespace

SilentServer::SilentServer(const QString& location)
    : m_silence(QDir::temp().filePath("silence-" + QUuid::createUuid().toString(QUuid::Id128))),
      m_refusal(m_silence + "-refusal"), m_cut(m_silence + "-cut") {
    static const QRegularExpression port("(^|;)PORT=(\\d+)");
    const QString target = port.match(location).captured(2);
    m_way.start("python3", {"-c", way, target, m_silence, m_refusal, m_cut});
    m_port = QString::fromLatin1(line());
    if (m_port.isEmpty())
        ADD_FAILURE() << "The way to the server did not start: " << m_way.readAllStandardError().toStdString();
    m_location = location;
    m_location.replace(port, "\\1PORT=" + m_port);
}

SilentServer::~SilentServer() {
    // Its input closed, it takes its table of nftables away and ends.
    m_way.closeWriteChannel();
    if (!m_way.waitForFinished(5000))
        m_way.kill();
    m_way.waitForFinished();
    answer();
    // A way that ended while frozen left its table behind.
    if (m_frozen)
        QProcess::execute("nft", {"delete", "table", "inet", "vestar_frozen_" + m_port});
}

QByteArray SilentServer::line() {
    QElapsedTimer clock;
    clock.start();
    while (!m_way.canReadLine() && m_way.state() != QProcess::NotRunning && clock.elapsed() < 10000)
        m_way.waitForReadyRead(100);
    return m_way.readLine().trimmed();
}

void SilentServer::order(const QByteArray& order) {
    m_way.write(order + '\n');
    if (const QByteArray answer = line(); answer != "ok")
        throw std::runtime_error("The way to the server did not " + order.toStdString() + ": " + answer.toStdString() +
                                 m_way.readAllStandardError().toStdString());
}

void SilentServer::freeze(const QByteArray& at) {
    m_frozen = true;
    order(at.isEmpty() ? QByteArray("freeze") : "freeze " + at);
}

void SilentServer::thaw() {
    order("thaw");
    m_frozen = false;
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
