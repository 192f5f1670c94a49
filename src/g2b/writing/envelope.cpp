/*
 * Builds the B2G document that carries a message to customs, and signs or verifies it. genG2bMsg
 * writes the request header from the envelope, the company and the settings, then lets the
 * caller's function write the message into the content. The resulting text goes to signEnvelope,
 * and what that returns can be checked with verifyEnvelope.
 */
#include "g2b/writing/envelope.h"

#include "data/database/counters.h"
#include "framework/context/app.h"
#include "platform/crypto/xml_signature.h"
#include "platform/diagnostics/error.h"
#include "platform/settings/settings.h"
#include "platform/values/guid.h"

namespace vestar {
namespace {

// The signature refers to the two parts by these Ids, so writing, signing and verifying have to
// use the same values.
const char* const requestHeaderId = "RequestHeaderId";
const char* const contentId = "ContentId";

void writeRequestHeader(XmlWriter& xml, const Envelope& envelope) {
    xml.group("b2g:RequestHeader", {{"Id", requestHeaderId}}, [&] {
        xml.addTag("b2g:AppId", envelope.application.appId);
        xml.addTag("b2g:TraderId", app().company.oib);
        xml.addTag("b2g:TraderAppId", app().config.text("g2b.TraderAppId"));
        xml.addTag("b2g:TraderMsgId", envelope.traderMsgId);
    });
}

void writeContent(XmlWriter& xml, const Envelope& envelope, const MessageBody& message) {
    xml.group("b2g:Content", {{"Id", contentId}}, [&] {
        // Type "CC015B" for transit becomes "CC015B-MSG.NCTS".
        xml.addTag("b2g:DocType", envelope.messageType + envelope.application.docTypeSuffix);
        xml.addTag("b2g:MimeType", "application/xml");
        xml.addTag("b2g:Description", envelope.description);
        // The body goes into the same writer, inside the open Data element, where an XML
        // declaration would make the document malformed.
        xml.group("b2g:Data", {{"encoding", "EMBEDDED"}}, [&] { message(xml); });
    });
}

} // namespace

QString customsNamespace(const QString& path) {
    return setting("g2b.namespace", "http://carina.example") + path;
}

QString b2gNamespace() {
    return customsNamespace("/b2g/v1.0.0#");
}

QString getNewIcr() {
    const qint64 number = dbCounterGetNextValue("G2BICR");
    // Zero stands for a failed draw, so no message is numbered 0.
    if (number == 0)
        throw Error("Nije moguće dodijeliti broj poruke.");
    // The number is not padded: prefix "AB " and counter 57 give "AB57".
    return app().company.ncts.g2bIcrPref.trimmed() + QString::number(number);
}

QString newTraderMsgId() {
    // Skips the leading character and keeps 36, the length of a GUID's 32 digits and four hyphens.
    return getGuidString().mid(1, 36);
}

Envelope Envelope::fromRequest(const CustomsApplication& application, const Record& options) {
    // The values follow the order of the members. The last three are all strings, so the compiler
    // would not notice a swap.
    return {application, options.at("scheme").text(), options.at("TraderMsgId").text(),
            options.at("Content_Description").text()};
}

QString genG2bMsg(const Envelope& envelope, const MessageBody& message) {
    // signEnvelope finds the ns3 declaration by its exact text, so a change to it here has to be
    // repeated there.
    const XmlWriter::Attributes namespaces{
        {"xmlns:b2g", b2gNamespace()}, {"xmlns:ns2", "http://www.w3.org/2000/09/xmldsig#"}, {"xmlns:ns3", "b2g"}};
    XmlWriter xml;
    xml.addRaw(R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)");
    xml.group("b2g:B2GDocument", namespaces, [&] {
        writeRequestHeader(xml, envelope);
        // Calling an empty std::function would throw.
        if (message)
            writeContent(xml, envelope, message);
    });
    return xml.text();
}

QString signEnvelope(const QString& document, const Identity& signer) {
    // Nothing uses this prefix, and a document that declares a relative namespace has no canonical form.
    const QByteArray signable = document.toUtf8().replace(R"( xmlns:ns3="b2g")", "");
    // The returned text lacks the ns3 declaration as well, so this text and not the input is the
    // one to keep and send.
    return QString::fromUtf8(signXml(signable, {requestHeaderId, contentId}, signer));
}

void verifyEnvelope(const QString& document, const Certificate& signer) {
    verifyXml(document.toUtf8(), {requestHeaderId, contentId}, signer);
}

} // namespace vestar
