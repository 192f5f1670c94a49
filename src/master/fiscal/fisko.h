#pragma once

#include "master/fiscal/requests.h"
#include "platform/diagnostics/error.h"

#include <QUrl>

namespace vestar {

/// One request to the tax authority's fiscalisation service: fill the model, send, read the outcome.
///
///     Fisko fisko;
///     fisko.setServerPath(fiscalServiceAddress(usesFiscalTestService()));
///     fisko.zaglavlje.datumVrijeme = now();
///     fisko.racun = {...};
///     const QString jir = fisko.process();
///
/// A certificate or a service that fails is kept in lastError(); only a request file that cannot be written throws.
class Fisko {
public:
    Fisko();

    /// The certificate is `certFile` when that exists, and otherwise the workstation's one named `certName`.
    QString certName;
    QString certFile;
    QString certPwd;
    /// When it is set, each request that is built replaces this file.
    QString outXmlFile;

    fiscal::Zaglavlje zaglavlje; ///< its `idPoruke` is made anew for each request
    fiscal::Racun racun;
    fiscal::PoslovniProstor poslovniProstor;

    /// Also runs echoTest(), whose outcome stops nothing.
    void setServerPath(const QUrl& address);
    bool echoTest();

    /// Also kept in `racun.zastKod`, which stays as it was when the code cannot be made.
    QString calcZastKod();
    /// The invoice request, with its security code.
    QByteArray createXml();
    /// The business-premises request.
    QByteArray posProst();
    /// Signs and sends. When no answer comes, the operator gets the notice "ERR " and the reason, which stays until a
    /// key or a click.
    void sendXml(const QByteArray& request);
    /// Builds and sends the invoice and gives its JIR; without an invoice number, the premises and their soapResp().
    QString process();

    /// The last answer as it came.
    const QString& soapResp() const { return m_soapResp; }
    const QString& soapJir() const { return m_soapJir; }
    /// Why the service did not accept the request that it answered; "" when it did.
    const QString& refusal() const { return m_refusal; }
    /// The HTTP status of the answer to the last request; 0 when none came.
    int answerStatus() const { return m_answerStatus; }
    /// The last answer refused the request and said why (saysNotTaken()), so the service holds nothing of it. A
    /// status or a page without the service's reason says nothing of what it holds.
    bool saidNotTaken() const;
    /// Whether the last request may have left: false when it failed before it was sent, or was never delivered.
    bool requestLeft() const { return m_left; }
    const std::optional<QString>& soapEcho() const { return m_soapEcho; }
    const std::optional<Error>& lastError() const { return m_lastError; }

private:
    Identity certificate() const;
    QByteArray keep(const QByteArray& request) const;

    QUrl m_serverPath;
    QString m_soapResp;
    QString m_soapJir;
    QString m_refusal;
    QString m_reason; ///< the service's own words in the last answer
    int m_answerStatus = 0;
    bool m_left = false;
    std::optional<QString> m_soapEcho;
    std::optional<Error> m_lastError;
};

/// Until the company's `infisfrom`, and while it has none.
bool usesFiscalTestService();
/// Throws Error when the host's setting is unset.
QUrl fiscalServiceAddress(bool test);

} // namespace vestar
