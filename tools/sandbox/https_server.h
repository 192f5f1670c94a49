#pragma once

#include "platform/net/http_message.h"
#include "sandbox/credentials.h"

#include <QSslServer>

#include <functional>

namespace vestar::sandbox {

/// What a stand-in service does with one request.
struct Reply {
    enum class Manner { Answer, Stall, Drop };

    QByteArray body;
    int status = 200;
    Manner manner = Manner::Answer;
    std::chrono::milliseconds after{0}; ///< how long the answer waits
};

/// Serves on loopback from the event loop of its thread, so a test can hold it beside the program that calls it.
class HttpsServer {
public:
    using Handler = std::function<Reply(const HttpMessage& request)>;
    enum class Clients { Anyone, WithCertificate };

    /// Port 0 takes a free one. An Error that the handler throws is answered with status 500.
    HttpsServer(const Credentials& credentials, Clients clients, Handler handler, quint16 port = 0);

    quint16 port() const { return m_server.serverPort(); }

private:
    void serve(QTcpSocket* socket);
    std::optional<Reply> replyTo(const QByteArray& received) const;

    Handler m_handler;
    QSslServer m_server;
};

} // namespace vestar::sandbox
