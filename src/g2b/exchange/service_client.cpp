#include "g2b/exchange/service_client.h"

#include "framework/context/app.h"
#include "g2b/exchange/work_files.h"
#include "g2b/writing/envelope.h"
#include "platform/diagnostics/error.h"
#include "platform/net/https.h"
#include "platform/settings/settings.h"
#include "platform/values/guid.h"
#include "platform/xml/xml_document.h"

namespace vestar {
namespace {

/// The first such element as a document of its own; "" when it is missing or never closed.
QString cutOut(const QString& text, const QString& element) {
    const QString endTag = "</" + element + '>';
    const qsizetype start = text.indexOf('<' + element);
    const qsizetype end = start < 0 ? -1 : text.indexOf(endTag, start);
    return end < 0 ? QString() : R"(<?xml version="1.0" encoding="UTF-8"?>)" + text.mid(start, end - start) + endTag;
}

QUrl serviceUrl() {
    const Configuration& config = app().config;
    QUrl url;
    url.setScheme(config.text("g2b.service.protocol").toLower());
    url.setHost(config.text("g2b.service.host"));
    url.setPort(config.text("g2b.service.port").toInt());
    url.setPath(config.text("g2b.service.path"));
    return url;
}

Error unexpected(const QString& problem, const QString& raw) {
    return Error((problem + ' ' + ServiceReply::classify(raw).faultText()).trimmed(), Error::outsideComponent,
                 {raw.left(500), "G2B"});
}

/// The service's id that a B2G document carries in its request header; "" for one that carries none, and for text
/// that is no XML, which the reader that stores it then refuses.
QString ownIdOf(const QString& document) {
    try {
        return XmlDocument::fromText(document).root().text("RequestHeader/DocUuid");
    } catch (const ParseError&) {
        return {};
    }
}

} // namespace

ServiceReply ServiceReply::classify(const QString& raw) {
    const bool isFault = raw.contains("<env:Body><env:Fault>");
    const QString inner = cutOut(raw, isFault ? "env:Envelope" : "b2g:B2GDocument");
    if (inner.isEmpty())
        return {Kind::Other, raw};
    return {isFault ? Kind::Fault : Kind::Document, inner};
}

QString ServiceReply::faultText() const {
    try {
        return kind == Kind::Fault ? XmlDocument::fromText(text).root().text("Body/Fault/Reason") : QString();
    } catch (const ParseError&) {
        return {};
    }
}

ServiceClient::ServiceClient(Identity identity, QString appId)
    : m_identity(std::move(identity)), m_appId(std::move(appId)) {
    if (serviceUrl().host().isEmpty())
        throw Error("Adresa G2B servisa nije upisana u postavke (g2b.host, g2b.testhost).");
}

QString ServiceClient::sendDocument(const QString& signedDocument) const {
    // In base 64, so that the signed bytes arrive as they are.
    return call("sendDocument", {{"Document", signedDocument.toUtf8()}});
}

QList<InboxEntry> ServiceClient::listMsgBox(const QString& corId, Listing listing) const {
    const QString raw = call("listMsgBox", {{"CorId", corId}, {"AckStatus", listing == Listing::All ? "A" : "N"}});
    const QString envelope = cutOut(raw, "env:Envelope");
    const XmlElement list = envelope.isEmpty() ? XmlElement()
                                               : XmlDocument::fromText(envelope, "Lista primljenih poruka")
                                                     .find("env:Body/types:listMsgBoxResponse/MsgList");
    if (!list)
        throw unexpected("G2B servis nije vratio listu poruka.", raw);

    // The items of each entry in one pass: a listing may hold thousands.
    QList<InboxEntry> entries;
    for (const XmlElement& entry : list.children()) {
        InboxEntry listed;
        for (const XmlElement& item : entry.children()) {
            const QString name = item.localName();
            if (name == "DocUuid" && listed.docUuid.isEmpty())
                listed.docUuid = item.text();
            else if (name == "CorId" && listed.corId.isEmpty())
                listed.corId = item.text();
        }
        entries.append(listed);
    }
    return entries;
}

QString ServiceClient::getDocument(const QString& docUuid) const {
    const QString raw = call("getDocument", {{"DocUuid", docUuid}});
    keepTemporaryCopy("RESP_" + getGuid() + ".TXT", raw);
    const ServiceReply reply = ServiceReply::classify(raw);
    if (reply.kind != ServiceReply::Kind::Document)
        throw unexpected(QString("G2B servis nije vratio dokument %1.").arg(docUuid), raw);
    // Another answer's document is not this one's, however sound it looks: stored and acknowledged under this id, it
    // would be taken for the same answer given again when it comes under its own, which would then be let go unstored.
    if (const QString carried = ownIdOf(reply.text); !carried.isEmpty() && carried != docUuid.trimmed())
        throw Error(QString("G2B servis je za dokument %1 vratio dokument %2.").arg(docUuid, carried),
                    Error::outsideComponent, {raw.left(500), "G2B"});
    return reply.text;
}

void ServiceClient::acknowledge(const QString& docUuid) const {
    keepWorkFile("ack_resp.txt", call("acknowledge", {{"DocUuid", docUuid}}));
}

QString ServiceClient::call(const QString& operation, const Record& arguments) const {
    XmlWriter xml;
    xml.declaration().openTag("env:Envelope", {{"xmlns:env", "http://www.w3.org/2003/05/soap-envelope"}});
    xml.openTag("env:Body").group("types:" + operation, {{"xmlns:types", customsNamespace("/b2g/types")}}, [&] {
        xml.addTag("TraderId", app().config.text("g2b.TraderId"));
        xml.addTag("AppId", m_appId);
        xml.addTag("TraderAppId", app().config.text("g2b.TraderAppId"));
        for (const QString& name : arguments.names())
            xml.addTag(name, arguments.at(name));
    });
    xml.closeTag().closeTag();

    return decodeXml(httpsPost({.url = serviceUrl(),
                                .body = xml.toUtf8(),
                                .headers = {{"content-type", "application/soap+xml; charset=utf-8"}},
                                .identity = m_identity,
                                .authoritiesFile = setting("g2b.authorities"),
                                .timeLimit = std::chrono::seconds(settingNumber("g2b.timelimit", 60))})
                         .body);
}

} // namespace vestar
