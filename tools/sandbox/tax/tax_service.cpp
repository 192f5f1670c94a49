#include "sandbox/tax/tax_service.h"

#include "platform/environment/clock.h"
#include "platform/settings/settings.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_writer.h"
#include "sandbox/signature_check.h"

#include <QFileInfo>
#include <QUuid>

namespace vestar::sandbox {
namespace {

const QString certificateName = "FISKAL 1";

QByteArray inEnvelope(const XmlWriter& content) {
    return R"(<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>)" + content.toUtf8() +
           "</soap:Body></soap:Envelope>";
}

/// The first mandatory element that is missing or empty.
QString missingElement(const XmlElement& request) {
    const QStringList ofInvoice{"Oib", "DatVrijeme", "BrOznRac", "OznPosPr", "OznNapUr", "NacinPlac", "ZastKod"};
    const QStringList ofPremises{"Oib", "OznPoslProstora", "AdresniPodatak", "RadnoVrijeme", "DatumPocetkaPrimjene"};
    for (const QString& name : request.is("RacunZahtjev") ? ofInvoice : ofPremises) {
        if (request.find(name).text().isEmpty())
            return name;
    }
    return {};
}

void addError(XmlWriter& xml, const QString& code, const QString& text) {
    xml.openTag("tns:Greske").openTag("tns:Greska");
    xml.addTag("tns:SifraGreske", code).addTag("tns:PorukaGreske", text);
    xml.closeTag().closeTag();
}

} // namespace

TaxService::TaxService(const Credentials& credentials)
    : m_credentials(credentials), m_server(credentials, HttpsServer::Clients::Anyone,
                                           [this](const HttpMessage& request) { return serve(request); }) {}

void TaxService::writeSettings() const {
    setSetting("fiscal.testhost", "127.0.0.1");
    setSetting("fiscal.port", QString::number(m_server.port()));
    setSetting("fiscal.authorities", m_credentials.authorityFile());
    setSetting("fiscal.certstore", QFileInfo(m_credentials.signingFile(certificateName)).absolutePath());
    setSetting("fiscal.certname", certificateName);
    setSecret("fiscal.certpassword", Credentials::filePassword);
}

Reply TaxService::serve(const HttpMessage& message) {
    const XmlElement request = XmlDocument::fromBytes(message.body).root().required("Body/*");
    if (arriving)
        arriving(request.localName());
    if (request.is("EchoRequest"))
        return {inEnvelope(XmlWriter().addTag("EchoResponse", request.text(), {{"xmlns", request.namespaceUri()}}))};

    received.append({message.startLine.split(' ').value(1), message.body});
    Reply reply = nextReply ? *std::exchange(nextReply, {}) : answer(request, message.body);
    reply.after = std::max(reply.after, answerAfter);
    return reply;
}

Reply TaxService::answer(const XmlElement& request, const QByteArray& envelope) {
    XmlWriter xml;
    xml.openTag("tns:" + request.localName().replace("Zahtjev", "Odgovor"), {{"xmlns:tns", request.namespaceUri()}});
    xml.group("tns:Zaglavlje", [&] {
        xml.addTag("tns:IdPoruke", request.text("Zaglavlje/IdPoruke"));
        xml.addTag("tns:DatumVrijeme", now().toString("dd.MM.yyyy'T'HH:mm:ss"));
    });
    if (!hasValidSignature(envelope, {request.localName()}, m_credentials))
        addError(xml, "s004", "Neispravan digitalni potpis.");
    else if (const QString missing = missingElement(request); !missing.isEmpty())
        addError(xml, "s001", QString("Poruka nije u skladu s XML shemom: nedostaje %1.").arg(missing));
    else if (request.is("RacunZahtjev"))
        xml.addTag("tns:Jir", jirs.emplaceBack(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    return {inEnvelope(xml.closeTag())};
}

} // namespace vestar::sandbox
