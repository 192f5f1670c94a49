#pragma once

#include "sandbox/https_server.h"

#include <QJsonObject>

namespace vestar::sandbox {

/// Stands in for the e-invoice service. It keeps every invoice that it is sent, gives each an id and the status
/// `sentStatus`, later answers a status query with the status that the test has set, and can refuse.
class EInvoiceService {
public:
    struct Request {
        QByteArray path;
        QJsonObject fields; ///< as they came, the document in `File`
    };

    explicit EInvoiceService(const Credentials& credentials);

    /// Points the working folder's settings at this service, as the test and the production service.
    void writeSettings() const;

    /// What the service now says of the e-invoice with this id.
    void setStatus(int electronicId, int status) { m_statuses[electronicId] = status; }

    QList<Request> received;
    QList<QByteArray> documents; ///< of the invoices that it accepted
    int sentStatus = 30;
    /// While set, the next request is answered with status 500.
    bool refuse = false;
    /// Given, once, in place of the next answer.
    std::optional<Reply> nextReply;
    /// While set, any other account is refused.
    QString user;
    QString password;

private:
    Reply serve(const HttpMessage& request);

    Credentials m_credentials;
    HttpsServer m_server;
    int m_lastId = 811;
    QMap<int, int> m_statuses;
};

} // namespace vestar::sandbox
