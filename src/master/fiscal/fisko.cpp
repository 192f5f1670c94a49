/*
 * Builds, signs and sends requests to the fiscalisation service and sorts the answers into
 * accepted, refused and failed. process() picks the invoice or the premises request; sendXml()
 * signs it, posts it in a SOAP envelope and stores the outcome in members that the accessors
 * report. An Error raised while sending is kept rather than thrown. The server address has to be
 * set first, since an empty one counts as undelivered.
 */
#include "master/fiscal/fisko.h"

#include "framework/context/app.h"
#include "platform/crypto/xml_signature.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/net/https.h"
#include "platform/settings/settings.h"
#include "platform/values/guid.h"
#include "platform/xml/xml_document.h"

namespace vestar {
namespace {

using namespace std::chrono_literals;

// setServerPath() runs the echo and waits for its outcome, so a longer limit here means a longer
// wait when the service is silent.
constexpr auto echoTimeLimit = 5s;

QString newMessageId() {
    return getGuidString().mid(1, 36).toLower();
}

HttpMessage post(const QUrl& address, const QByteArray& content, std::chrono::milliseconds timeLimit) {
    if (address.isEmpty())
        throw Undelivered("Adresa servisa za fiskalizaciju nije zadana.");
    return httpsPost({.url = address,
                      .body = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                              R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)" +
                              content + "</soap:Body></soap:Envelope>",
                      .authoritiesFile = setting("fiscal.authorities"),
                      .timeLimit = timeLimit});
}

XmlElement soapBody(const HttpMessage& response) {
    try {
        // An answer that is not XML, such as a proxy's HTML page, is reported with its HTTP status
        // instead of a parser message.
        return XmlDocument::fromBytes(response.body).root().required("Body");
    } catch (const ParseError&) {
        throw Error(QString("Odgovor servisa za fiskalizaciju nije čitljiv (HTTP %1).").arg(response.status()));
    }
}

/// Why the service did not accept the request, in its own words: its errors, else its fault's text.
QString reasonIn(const XmlElement& body) {
    QStringList reasons;
    for (const XmlElement& error : body.findAll("Greska"))
        reasons << error.text("SifraGreske") + ": " + error.text("PorukaGreske");
    if (reasons.isEmpty())
        reasons << body.text("Fault/faultstring").trimmed();
    return reasons.join('\n').trimmed();
}

/// What the operator is told of an answer that accepted nothing: the service's reason, or the status it came with.
QString refusalIn(const XmlElement& body, const QString& reason, int status) {
    // Errors named by the service come first and stand alone. Otherwise status 500 with the fault
    // text "x" gives "HTTP 500 x", and status 200 still counts as refused unless the name of the
    // body's element ends in "Odgovor". An empty result means accepted.
    if (!body.findAll("Greska").isEmpty())
        return reason;
    if (status != 200 || !body.child("*").localName().endsWith("Odgovor"))
        return QString("HTTP %1 %2").arg(status).arg(reason).trimmed();
    return {};
}

} // namespace

Fisko::Fisko() : certName(setting("fiscal.certname", "AZGVRU 9")) {}

void Fisko::setServerPath(const QUrl& address) {
    m_serverPath = address;
    echoTest();
}

bool Fisko::echoTest() {
    m_lastError.reset();
    m_soapEcho.reset();
    try {
        const HttpMessage response = post(m_serverPath, fiscal::echoRequest("EchoTest"), echoTimeLimit);
        m_soapEcho = soapBody(response).required("EchoResponse").text();
    } catch (const Error& error) {
        m_lastError = error;
    }
    return m_soapEcho.has_value();
}

Identity Fisko::certificate() const {
    // An existing certFile wins and is opened with certPwd; the stored file takes its password
    // from secret() instead.
    if (QFileInfo(certFile.trimmed()).isFile())
        return Identity::fromFile(certFile.trimmed(), certPwd.trimmed());
    const QString stored = QDir(setting("fiscal.certstore", "certificates")).filePath(certName + ".p12");
    if (!QFileInfo::exists(stored))
        throw Error(QString("Fiskalni certifikat \"%1\" nije pronađen (%2).").arg(certName, stored));
    return Identity::fromFile(stored, secret("fiscal.certpassword"));
}

QString Fisko::calcZastKod() {
    try {
        racun.zastKod = fiscal::securityCode(racun, certificate());
    } catch (const Error& error) {
        m_lastError = error;
    }
    return racun.zastKod;
}

QByteArray Fisko::createXml() {
    zaglavlje.idPoruke = newMessageId();
    // The security code is written into racun, which goes into the request below, so it has to be
    // computed first.
    calcZastKod();
    return keep(fiscal::invoiceRequest(zaglavlje, racun));
}

QByteArray Fisko::posProst() {
    zaglavlje.idPoruke = newMessageId();
    return keep(fiscal::premisesRequest(zaglavlje, racun, poslovniProstor));
}

QByteArray Fisko::keep(const QByteArray& request) const {
    // What is written is the request before signing, since sendXml() signs later.
    if (!outXmlFile.isEmpty())
        writeFile(outXmlFile, request);
    return request;
}

void Fisko::sendXml(const QByteArray& request) {
    m_lastError.reset();
    m_soapJir.clear();
    m_refusal.clear();
    m_reason.clear();
    m_answerStatus = 0;
    m_left = false;
    try {
        const QByteArray signedRequest = signXml(request, {fiscal::signedId}, certificate(), Digest::Sha1);
        // Raised before the post, because a failure from here on does not by itself show that
        // nothing was sent. A certificate that fails leaves it false, an unreadable answer leaves
        // it true, and Undelivered takes it back in the handler.
        m_left = true;
        const HttpMessage response =
            post(m_serverPath, signedRequest, std::chrono::seconds(settingNumber("fiscal.timelimit", 30)));
        // Stored before the body is parsed, so an unreadable answer still has its status.
        m_answerStatus = response.status();
        const XmlElement body = soapBody(response);
        m_soapResp = decodeXml(response.body);
        m_reason = reasonIn(body);
        m_refusal = refusalIn(body, m_reason, response.status());
        m_soapJir = body.text("RacunOdgovor/Jir");
    } catch (const Error& error) {
        m_left = m_left && !dynamic_cast<const Undelivered*>(&error);
        m_lastError = error;
        waitWindow("ERR " + error.message());
    }
}

bool Fisko::saidNotTaken() const {
    // The refusal is also empty when no readable answer came, so such a request is not reported as
    // refused.
    return !m_refusal.isEmpty() && saysNotTaken(m_answerStatus, m_reason);
}

QString Fisko::process() {
    const bool isInvoice = racun.brRac.brOznRac.has_value();
    sendXml(isInvoice ? createXml() : posProst());
    return isInvoice ? m_soapJir : m_soapResp;
}

bool usesFiscalTestService() {
    const QDate productionFrom = app().company.infisfrom;
    // The comparison is strict, so production is already used on the date itself.
    return !productionFrom.isValid() || today() < productionFrom;
}

QUrl fiscalServiceAddress(bool test) {
    // Test and production differ in the host setting and the path, and share the port setting.
    return serviceAddress("za fiskalizaciju", test ? "fiscal.testhost" : "fiscal.host", "fiscal.port", 8449,
                          test ? "/FiskalizacijaServiceTest" : "/FiskalizacijaService");
}

} // namespace vestar
