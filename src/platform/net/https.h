#pragma once

#include "platform/crypto/identity.h"
#include "platform/diagnostics/error.h"
#include "platform/net/http_message.h"

#include <QUrl>

#include <chrono>

namespace vestar {

struct HttpsRequest {
    QUrl url;
    QByteArray body;
    QMap<QByteArray, QByteArray> headers = {{"content-type", "text/xml; charset=utf-8"}};
    /// The client's certificate, for a server that asks for one.
    std::optional<Identity> identity;
    /// A PEM file of the authorities that may vouch for the server; empty means those of the system.
    QString authoritiesFile;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(60);
};

/// Thrown when a request cannot have reached the server, which was never reached or never verified.
class Undelivered : public Error {
public:
    using Error::Error;
};

/// The one list, for every service, of the answers that say that it did not take a request: its own refusal, in an
/// answer of HTTP `status` 2xx or 4xx, that gives its `reason` in its own words (never a text of the status alone).
/// Any other answer once the request has left (a redirect, which no client follows, a refusal without a reason, a
/// server's or a gateway's error) and any other failure (a time limit that ran out, a dropped connection, which give
/// `status` 0) says nothing of what the service holds, so the request may have reached it.
bool saysNotTaken(int status, const QString& reason);

/// Posts over TLS to a verified server and gives its response, whatever the status. It is sent once and never
/// repeated, since a declaration must not arrive twice. Windows keep painting meanwhile, but take no input.
/// Throws Error when no whole response came within the time limit: Undelivered when the request did not leave.
HttpMessage httpsPost(const HttpsRequest& request);

/// The HTTPS address of a service at the host that the setting `hostKey` names, on the port of `portKey` (else
/// `defaultPort`), with `path`. Throws Undelivered, which names the service and the setting, while the host is unset:
///
///     serviceAddress("za fiskalizaciju", "fiscal.testhost", "fiscal.port", 8449, "/FiskalizacijaServiceTest")
QUrl serviceAddress(const QString& service, const QString& hostKey, const QString& portKey, int defaultPort,
                    const QString& path = {});

} // namespace vestar
