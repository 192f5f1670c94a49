#include "platform/net/https.h"

#include "platform/diagnostics/error.h"
#include "platform/files/files.h"

#include <QEventLoop>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

// Written on a socket because QNetworkAccessManager sends a request again when a connection drops before the answer.

namespace vestar {
namespace {

constexpr qsizetype largestResponse = 256 << 20;

QSslConfiguration tlsFor(const HttpsRequest& request) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!request.authoritiesFile.isEmpty())
        tls.setCaCertificates(QSslCertificate::fromData(readFile(request.authoritiesFile)));
    if (request.identity) {
        tls.setLocalCertificate(request.identity->certificate());
        tls.setPrivateKey(request.identity->tlsKey());
    }
    return tls;
}

QByteArray toBytes(const HttpsRequest& request) {
    const QByteArray target = request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    HttpMessage message{"POST " + (target.isEmpty() ? "/" : target) + " HTTP/1.1", request.headers, request.body};
    message.headers["host"] = request.url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1();
    return message.toBytes();
}

} // namespace

HttpMessage httpsPost(const HttpsRequest& request) {
    const QString host = request.url.host();
    if (request.url.scheme() != "https" || host.isEmpty())
        throw Error(QString("Adresa servisa '%1' nije ispravna HTTPS adresa.").arg(request.url.toDisplayString()));

    QEventLoop loop;
    QTimer limit;
    QSslSocket socket;
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QSslSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QSslSocket::stateChanged, &loop, &QEventLoop::quit);
    limit.setSingleShot(true);
    limit.start(request.timeLimit);

    // What is written waits in the socket until the server is verified.
    bool verified = false;
    QObject::connect(&socket, &QSslSocket::encrypted, &loop, [&] { verified = true; });
    socket.setSslConfiguration(tlsFor(request));
    socket.connectToHostEncrypted(host, request.url.port(443));
    socket.write(toBytes(request));

    QByteArray received;
    for (;;) {
        if (socket.bytesAvailable() > 0)
            received += socket.readAll();
        const bool closed = socket.state() == QAbstractSocket::UnconnectedState;
        if (const auto response = HttpMessage::parse(received, closed))
            return *response;
        if (closed && !verified)
            throw Undelivered(QString("Veza s poslužiteljem %1 nije uspjela.").arg(host), Error::outsideComponent,
                              {socket.errorString(), "HTTPS"});
        if (closed || received.size() > largestResponse)
            throw Error(QString("Veza s poslužiteljem %1 nije uspjela.").arg(host), Error::outsideComponent,
                        {socket.errorString(), "HTTPS"});
        if (!limit.isActive() && !verified)
            throw Undelivered(QString("Poslužitelj %1 nije odgovorio na vrijeme.").arg(host));
        if (!limit.isActive())
            throw Error(QString("Poslužitelj %1 nije odgovorio na vrijeme.").arg(host));
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

} // namespace vestar
