#include "invoicing/einvoice/client.h"

#include "platform/diagnostics/error.h"
#include "platform/net/https.h"
#include "platform/settings/settings.h"
#include "platform/values/guid.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace vestar {

EInvoiceExchange EInvoiceClient::send(const QByteArray& document) const {
    const QJsonObject body{{"Username", usr}, {"Password", pwd}, {"File", QString::fromUtf8(document)}};
    return post("/eracun/slanje", QJsonDocument(body).toJson(QJsonDocument::Compact)).value();
}

EInvoiceExchange EInvoiceClient::getStatusById(const QString& id, const QString& status) const {
    const QJsonObject body{{"Username", usr}, {"Password", pwd}, {"ElectronicId", id}, {"StatusId", status}};
    return post("/eracun/status", QJsonDocument(body).toJson(QJsonDocument::Compact)).value();
}

std::optional<EInvoiceExchange> EInvoiceClient::findByInvoiceNumber(const QString& number) const {
    const QJsonObject body{{"Username", usr}, {"Password", pwd}, {"InvoiceNumber", number}};
    return post("/eracun/status-po-broju", QJsonDocument(body).toJson(QJsonDocument::Compact), Missing::Answer);
}

std::optional<EInvoiceExchange> EInvoiceClient::post(const QString& path, const QByteArray& body,
                                                     Missing missing) const {
    QUrl address = url.isEmpty() ? eInvoiceServiceAddress(false) : url;
    address.setPath(path);
    const HttpMessage response =
        httpsPost({.url = address,
                   .body = body,
                   .headers = {{"content-type", "application/json; charset=utf-8"}},
                   .authoritiesFile = setting("einvoice.authorities"),
                   .timeLimit = std::chrono::seconds(settingNumber("einvoice.timelimit", 60))});
    if (response.status() == 404 && missing == Missing::Answer)
        return std::nullopt;
    if (response.status() != 200)
        throw EInvoiceRefusal(QString("Servis eRačuna je odbio zahtjev (HTTP %1).").arg(response.status()),
                              Error::general, {QString::fromUtf8(response.body.left(2000))});
    return EInvoiceExchange{getGuid(), response.body};
}

QUrl eInvoiceServiceAddress(bool test) {
    return serviceAddress("eRačuna", test ? "einvoice.testhost" : "einvoice.host", "einvoice.port", 443);
}

} // namespace vestar
