#pragma once

#include "sandbox/https_server.h"

#include <QJsonObject>

namespace vestar::sandbox {

/// Stands in for the e-invoice service. It keeps every invoice that it is sent, gives each an id and the status
/// `sentStatus`, later answers a status query by that id, or by the supplier's OIB and the invoice's own number and
/// issue date, with the status that the test has set, and can refuse or lose what it is sent, or fail after it kept it.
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
    /// Given, once, in place of the answer to the next invoice that it keeps.
    std::optional<Reply> afterKeeping;
    /// While set, the next invoice that it is sent is not kept, and the connection drops without an answer.
    bool lose = false;
    /// Hears each request by its path before it is answered.
    std::function<void(const QByteArray& path)> arriving;
    /// While set, any other account is refused.
    QString user;
    QString password;

private:
    Reply serve(const HttpMessage& request);

    Credentials m_credentials;
    HttpsServer m_server;
    int m_lastId = 811;
    QMap<int, int> m_statuses;
    QMap<int, QJsonObject> m_invoices; ///< by id: the `InvoiceNumber`, `IssueDate` and `PayableAmount` of each
    QMap<int, QString> m_suppliers;    ///< by id: the `SupplierID` that each came with
};

} // namespace vestar::sandbox
