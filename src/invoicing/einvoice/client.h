#pragma once

#include "platform/diagnostics/error.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QUrl>

namespace vestar {

/// One answer of the e-invoice service: the exchange's own key and the JSON text that came back, which holds
/// `StatusId` and `ElectronicId`.
struct EInvoiceExchange {
    QString cguid;
    QByteArray respdata;
};

/// The service answered, and said why it did not take the request (saysNotTaken()).
class EInvoiceRefusal : public Error {
public:
    using Error::Error;
};

/// A client of the e-invoice service, made anew for each request. Every request carries the account; a failure, a
/// refusal included, throws Error without the password in it: EInvoiceRefusal when the service said that it did not
/// take the request, Undelivered when the request did not leave, and Error for anything else, after which the
/// service may hold what it was sent.
class EInvoiceClient {
public:
    QString usr;
    QString pwd;
    QUrl url; ///< empty: the service's production address
    bool testmode = false;

    /// Sends the document of one invoice.
    EInvoiceExchange send(const QByteArray& document) const;
    /// Asks for the status of the e-invoice that the service knows by `id`, whose last known status is `status`.
    EInvoiceExchange getStatusById(const QString& id, const QString& status) const;
    /// Asks whether the service holds an e-invoice of the `supplier`'s (an OIB) invoice of this number and issue
    /// date, and its id and status when it does, with the number, date and amount of the invoice that it found;
    /// nothing when it says that it has none.
    std::optional<EInvoiceExchange> findInvoice(const QString& supplier, const QString& number,
                                                const QDate& issued) const;

private:
    enum class Missing { Refused, Answer };
    std::optional<EInvoiceExchange> post(const QString& path, const QByteArray& body,
                                         Missing missing = Missing::Refused) const;
};

/// Throws Error when the host's setting is unset.
QUrl eInvoiceServiceAddress(bool test);

} // namespace vestar
