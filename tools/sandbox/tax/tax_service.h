#pragma once

#include "sandbox/https_server.h"

namespace vestar {
class XmlElement;
}

namespace vestar::sandbox {

/// Stands in for the tax authority's fiscalisation service. It accepts premises and invoices that are whole and signed
/// with a certificate of its credentials, and gives each invoice a JIR.
class TaxService {
public:
    struct Request {
        QByteArray path;
        QByteArray envelope;
    };

    explicit TaxService(const Credentials& credentials);

    /// Points the working folder's settings at this service as the test service, and at a fiscal certificate.
    void writeSettings() const;

    QList<Request> received; ///< without the echoes
    QStringList jirs;        ///< given, in their order, whether or not the answer reached the workstation
    /// Given, once, in place of the answer to the next request that is no echo.
    std::optional<Reply> nextReply;
    /// Hears each request, the echoes too, by its root element, before it is answered.
    std::function<void(const QString& request)> arriving;
    /// How long each answer to a request that is no echo waits.
    std::chrono::milliseconds answerAfter{0};

private:
    Reply serve(const HttpMessage& request);
    Reply answer(const XmlElement& request, const QByteArray& envelope);

    Credentials m_credentials;
    HttpsServer m_server;
};

} // namespace vestar::sandbox
