#include "sandbox/https_server.h"

#include "platform/diagnostics/error.h"
#include "platform/files/files.h"

#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTimer>

#include <openssl/evp.h>

namespace vestar::sandbox {

HttpsServer::HttpsServer(const Credentials& credentials, Clients clients, Handler handler, quint16 port)
    : m_handler(std::move(handler)) {
    const Identity identity = credentials.serverIdentity();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(identity.certificate().toDer(), QSsl::Der));
    // QSslKey frees the handle that it is given.
    EVP_PKEY_up_ref(identity.key());
    tls.setPrivateKey(QSslKey(Qt::HANDLE(identity.key())));
    tls.setCaCertificates(QSslCertificate::fromData(readFile(credentials.authorityFile())));
    tls.setPeerVerifyMode(clients == Clients::Anyone ? QSslSocket::VerifyNone : QSslSocket::VerifyPeer);
    m_server.setSslConfiguration(tls);

    QObject::connect(&m_server, &QTcpServer::pendingConnectionAvailable, &m_server,
                     [this] { serve(m_server.nextPendingConnection()); });
    if (!m_server.listen(QHostAddress::LocalHost, port))
        throw Error(m_server.errorString());
}

void HttpsServer::serve(QTcpSocket* socket) {
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received = QByteArray()]() mutable {
        const std::optional<Reply> reply = replyTo(received += socket->readAll());
        if (!reply || reply->manner == Reply::Manner::Stall)
            return;
        const auto give = [socket, reply = *reply] {
            if (reply.manner == Reply::Manner::Answer) {
                const HttpMessage response{"HTTP/1.1 " + QByteArray::number(reply.status) + " Sandbox",
                                           {{"content-type", "text/xml; charset=utf-8"}},
                                           reply.body};
                socket->write(response.toBytes());
            }
            socket->disconnectFromHost();
        };
        if (reply->after.count() > 0)
            QTimer::singleShot(reply->after, socket, give);
        else
            give();
    });
}

std::optional<Reply> HttpsServer::replyTo(const QByteArray& received) const {
    try {
        const std::optional<HttpMessage> request = HttpMessage::parse(received, false);
        return request ? std::optional(m_handler(*request)) : std::nullopt;
    } catch (const Error& error) {
        return Reply{error.what(), 500};
    }
}

} // namespace vestar::sandbox
