#include "sandbox/inspection/sanitary_service.h"

#include "platform/settings/settings.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_writer.h"

namespace vestar::sandbox {
namespace {

QByteArray answerText(const QString& number, const QList<std::pair<QString, QString>>& errors) {
    XmlWriter xml;
    xml.declaration().group("odgovor", [&] {
        xml.addTag("idzahtjeva", number);
        xml.addTag("imagreske", errors.isEmpty() ? "false" : "true");
        xml.group("listagresaka", [&] {
            for (const auto& [code, text] : errors)
                xml.group("greska", [&] { xml.addTag("kod", code).addTag("opis", text); });
        });
    });
    return xml.toUtf8();
}

} // namespace

SanitaryService::SanitaryService(const Credentials& credentials)
    : m_credentials(credentials), m_server(credentials, HttpsServer::Clients::Anyone,
                                           [this](const HttpMessage& request) { return serve(request); }) {}

void SanitaryService::writeSettings() const {
    setSetting("gsi.host", "127.0.0.1");
    setSetting("gsi.port", QString::number(m_server.port()));
    setSetting("gsi.authorities", m_credentials.authorityFile());
}

Reply SanitaryService::serve(const HttpMessage& message) {
    const QByteArray path = message.startLine.split(' ').value(1);
    received.append({path, message.headers.value("authorization"), message.body});
    if (path != testPath && path != productionPath)
        return {"Nepoznata adresa", 404};
    if (!user.isEmpty() &&
        message.headers.value("authorization") != "Basic " + (user + ':' + password).toUtf8().toBase64())
        return {"Neispravan korisnik ili lozinka", 401};
    // A request that is not even XML is refused as the service would.
    XmlDocument::fromBytes(message.body, "zahtjev");

    switch (answer) {
    case Answer::Accept: return {answerText(QString("GSI-%1").arg(++m_lastNumber, 6, 10, QChar('0')), {})};
    case Answer::Refuse:
        return {answerText({}, {{"E101", "Nepoznat tarifni broj"}, {"E205", "Uvoznik nije upisan u registar"}})};
    case Answer::Fail: return {"Internal Server Error", 500};
    case Answer::Silent: return {.manner = Reply::Manner::Stall};
    case Answer::Given: return {given, givenStatus};
    }
    return {};
}

} // namespace vestar::sandbox
