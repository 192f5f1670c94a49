// The plugin that talks to servers. It alone links Qt's network library, with its TLS backends, which the program
// loads only when a service is called or a file fetched.

#include "platform/net/network_plugin.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#include <openssl/evp.h>

namespace {

using namespace vestar;

QSslConfiguration tlsFor(const TlsSettings& settings) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // With VerifyPeer the handshake fails when the server's certificate does not verify, and
    // SocketConnection::isVerified() rests on that.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // The PEM certificates given here replace the default authorities instead of adding to them.
    // When there are none, the defaults stay in force.
    if (!settings.authorities.isEmpty())
        tls.setCaCertificates(QSslCertificate::fromData(settings.authorities));
    if (settings.key) {
        tls.setLocalCertificate(QSslCertificate(settings.certificate, QSsl::Der));
        // QSslKey frees the handle that it is given.
        EVP_PKEY_up_ref(settings.key);
        tls.setPrivateKey(QSslKey(Qt::HANDLE(settings.key)));
    }
    return tls;
}

class SocketConnection : public TlsConnection {
public:
    explicit SocketConnection(const TlsSettings& settings) {
        QObject::connect(&m_socket, &QSslSocket::encrypted, [this] { m_verified = true; });
        m_socket.setSslConfiguration(tlsFor(settings));
        // Returns at once. Connecting and the handshake go on while an event loop runs, as in
        // wait().
        m_socket.connectToHostEncrypted(settings.host, settings.port);
    }

    void write(const QByteArray& bytes) override { m_socket.write(bytes); }

    // Ends when new bytes arrive, the socket changes state or the deadline passes, without telling
    // which; the caller finds out from readAll() and isClosed(). Only new signals count, so bytes
    // that arrived earlier have to be read before waiting again.
    void wait(QDeadlineTimer deadline) override {
        QEventLoop loop;
        QTimer limit;
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&m_socket, &QSslSocket::readyRead, &loop, &QEventLoop::quit);
        QObject::connect(&m_socket, &QSslSocket::stateChanged, &loop, &QEventLoop::quit);
        limit.setSingleShot(true);
        // A deadline without end starts no timer. One that has passed gives 0 ms, so the loop
        // handles what is pending and quits.
        if (!deadline.isForever())
            limit.start(std::chrono::milliseconds(std::max<qint64>(deadline.remainingTime(), 0)));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }

    QByteArray readAll() override { return m_socket.readAll(); }
    bool isVerified() const override { return m_verified; }
    bool isClosed() const override { return m_socket.state() == QAbstractSocket::UnconnectedState; }
    QString errorString() const override { return m_socket.errorString(); }

private:
    QSslSocket m_socket;
    bool m_verified = false;
};

} // namespace

extern "C" Q_DECL_EXPORT TlsConnection* vestarConnectTls(const TlsSettings& settings) {
    return new SocketConnection(settings);
}

extern "C" Q_DECL_EXPORT bool vestarHasTls() {
    return QSslSocket::supportsSsl();
}

extern "C" Q_DECL_EXPORT void vestarFetchFile(const QUrl& url, int silenceAllowedMs, Download& result) {
    QNetworkAccessManager network;
    network.setTransferTimeout(silenceAllowedMs);
    QNetworkReply* reply = network.get(QNetworkRequest(url));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would not emit `finished` again, and the loop would never
    // end.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The reply belongs to `network` and goes with it on return, so the bytes, the error number (0
    // for none) and its text are taken out here.
    result = {reply->readAll(), int(reply->error()), reply->errorString()};
}
