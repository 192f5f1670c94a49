/*
 * Sends one POST over TLS and waits for its answer, telling a failure before the server was
 * verified apart from one after it. serviceAddress() builds an address from the settings;
 * httpsPost() connects through the network plugin, queues the request, then reads and parses in a
 * loop until an answer, a failure or the deadline ends it. The connection holds written bytes back
 * until the server is verified, which is what Undelivered rests on.
 */
#include "platform/net/https.h"

#include "platform/diagnostics/error.h"
#include "platform/environment/plugins.h"
#include "platform/files/files.h"
#include "platform/net/network_plugin.h"
#include "platform/settings/settings.h"

// Written on a socket because Qt's network access sends a request again when a connection drops before the answer.

namespace vestar {
namespace {

constexpr qsizetype largestResponse = 256 << 20;

TlsSettings tlsFor(const HttpsRequest& request) {
    TlsSettings tls{.host = request.url.host(), .port = quint16(request.url.port(443))};
    if (!request.authoritiesFile.isEmpty())
        tls.authorities = readFile(request.authoritiesFile);
    if (request.identity) {
        tls.certificate = request.identity->certificate().toDer();
        tls.key = request.identity->key();
    }
    return tls;
}

QByteArray toBytes(const HttpsRequest& request) {
    const QByteArray target = request.url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    HttpMessage message{"POST " + (target.isEmpty() ? "/" : target) + " HTTP/1.1", request.headers, request.body};
    // Set last, so it replaces a host header of the caller's; a port in the address stays, a user
    // name does not.
    message.headers["host"] = request.url.adjusted(QUrl::RemoveUserInfo).authority(QUrl::FullyEncoded).toLatin1();
    return message.toBytes();
}

} // namespace

HttpMessage httpsPost(const HttpsRequest& request) {
    const QString host = request.url.host();
    if (request.url.scheme() != "https" || host.isEmpty())
        throw Error(QString("Adresa servisa '%1' nije ispravna HTTPS adresa.").arg(request.url.toDisplayString()));

    const auto connect = pluginFunction<ConnectTls>(networkPlugin, connectTlsFunction, "veze s poslužiteljima");
    // Started before connecting, so the limit covers connecting and verification as well as the
    // answer.
    const QDeadlineTimer deadline(request.timeLimit);
    const std::unique_ptr<TlsConnection> socket(connect(tlsFor(request)));
    socket->write(toBytes(request));

    QByteArray received;
    for (;;) {
        received += socket->readAll();
        const bool closed = socket->isClosed();
        const bool verified = socket->isVerified();
        // Comes before the checks below, so an answer that is complete at the moment of closing or
        // expiry still counts.
        if (const auto response = HttpMessage::parse(received, closed))
            return *response;
        if (closed && !verified)
            throw Undelivered(QString("Veza s poslužiteljem %1 nije uspjela.").arg(host), Error::outsideComponent,
                              {socket->errorString(), "HTTPS"});
        // Once verified, the server may have acted on the request, so a close is a plain Error
        // here.
        if (closed || received.size() > largestResponse)
            throw Error(QString("Veza s poslužiteljem %1 nije uspjela.").arg(host), Error::outsideComponent,
                        {socket->errorString(), "HTTPS"});
        if (deadline.hasExpired() && !verified)
            throw Undelivered(QString("Poslužitelj %1 nije odgovorio na vrijeme.").arg(host));
        if (deadline.hasExpired())
            throw Error(QString("Poslužitelj %1 nije odgovorio na vrijeme.").arg(host));
        socket->wait(deadline);
    }
}

// A reason of blanks counts as none. So 400 with a reason gives true, while 400 without one, 302,
// 500 and 0 give false.
bool saysNotTaken(int status, const QString& reason) {
    const bool answered = status >= 200 && status < 300;
    const bool refused = status >= 400 && status < 500;
    return (answered || refused) && !reason.trimmed().isEmpty();
}

QUrl serviceAddress(const QString& service, const QString& hostKey, const QString& portKey, int defaultPort,
                    const QString& path) {
    const QString host = setting(hostKey);
    if (host.isEmpty())
        throw Undelivered(QString("Poslužitelj %1 nije zadan (postavka %2).").arg(service, hostKey));
    QUrl address;
    address.setScheme("https");
    address.setHost(host);
    address.setPort(settingNumber(portKey, defaultPort));
    address.setPath(path);
    return address;
}

} // namespace vestar
