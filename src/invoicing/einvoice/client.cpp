/*
 * Turns each question to the e-invoice service into a JSON body with the account in it, posts it
 * over HTTPS and sorts the answer. The three public requests differ in path and fields and share
 * post(), which decides between a result, "no such invoice" and an exception. The methods are
 * const and keep nothing between requests, so the account and address must be set before the call.
 */
#include "invoicing/einvoice/client.h"

#include "platform/diagnostics/error.h"
#include "platform/net/https.h"
#include "platform/settings/settings.h"
#include "platform/values/guid.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vestar {

EInvoiceExchange EInvoiceClient::send(const QByteArray& document) const {
    // The XML travels as a JSON string, so the document has to be UTF-8; QJsonDocument does the
    // escaping.
    const QJsonObject body{{"Username", usr}, {"Password", pwd}, {"File", QString::fromUtf8(document)}};
    // value() cannot fail here: without Missing::Answer, post() either returns an exchange or
    // throws.
    return post("/eracun/slanje", QJsonDocument(body).toJson(QJsonDocument::Compact)).value();
}

EInvoiceExchange EInvoiceClient::getStatusById(const QString& id, const QString& status) const {
    const QJsonObject body{{"Username", usr}, {"Password", pwd}, {"ElectronicId", id}, {"StatusId", status}};
    return post("/eracun/status", QJsonDocument(body).toJson(QJsonDocument::Compact)).value();
}

std::optional<EInvoiceExchange> EInvoiceClient::findInvoice(const QString& supplier, const QString& number,
                                                            const QDate& issued) const {
    const QJsonObject body{{"Username", usr},
                           {"Password", pwd},
                           {"SupplierID", supplier},
                           {"InvoiceNumber", number},
                           {"IssueDate", issued.toString(Qt::ISODate)}};
    return post("/eracun/status-po-broju", QJsonDocument(body).toJson(QJsonDocument::Compact), Missing::Answer);
}

std::optional<EInvoiceExchange> EInvoiceClient::post(const QString& path, const QByteArray& body,
                                                     Missing missing) const {
    QUrl address = url.isEmpty() ? eInvoiceServiceAddress(false) : url;
    // Replaces whatever path the address had, so a path configured in url has no effect.
    address.setPath(path);
    const HttpMessage response =
        httpsPost({.url = address,
                   .body = body,
                   .headers = {{"content-type", "application/json; charset=utf-8"}},
                   .authoritiesFile = setting("einvoice.authorities"),
                   .timeLimit = std::chrono::seconds(settingNumber("einvoice.timelimit", 60))});
    // Must come before the general check below, which would turn a 404 into an exception for
    // findInvoice() too.
    if (response.status() == 404 && missing == Missing::Answer)
        return std::nullopt;
    // Any status but 200 counts as a failure, other 2xx codes included.
    if (response.status() != 200) {
        // Keeps at most the first 2000 bytes of the answer, so a long error page does not fill the
        // details.
        const QStringList details{QString::fromUtf8(response.body.left(2000))};
        // A body that is not a JSON object yields an undefined value here, which leaves the reason
        // empty instead of failing.
        const QJsonValue message = QJsonDocument::fromJson(response.body).object().value("Message");
        // Only the service's own words say why it took nothing; a page or an empty answer says nothing of it.
        const QString reason = message.isString() ? message.toString().trimmed() : QString();
        if (saysNotTaken(response.status(), reason))
            throw EInvoiceRefusal(
                QString("Servis eRačuna je odbio zahtjev (HTTP %1): %2").arg(response.status()).arg(reason),
                Error::general, details);
        // Reached when the answer does not settle whether the request was taken, so a caller must
        // not treat it as a refusal.
        throw Error(QString("Servis eRačuna nije potvrdio zahtjev (HTTP %1).").arg(response.status()), Error::general,
                    details);
    }
    return EInvoiceExchange{getGuid(), response.body};
}

// Test and production differ in the host setting alone; the port setting is shared, with 443 as
// its default.
QUrl eInvoiceServiceAddress(bool test) {
    return serviceAddress("eRačuna", test ? "einvoice.testhost" : "einvoice.host", "einvoice.port", 443);
}

} // namespace vestar
