/*
 * Puts the root element and the technical header around content that the caller supplies as a
 * function. `writeMessage` checks the type, declares the namespaces, writes the header and then
 * runs the content, so the caller's elements follow the header inside the root. The result is
 * either wrapped in an envelope, with a prefixed root, or made a document of its own, with an
 * unprefixed one.
 */
#include "transit/messages/frame.h"

#include "framework/context/app.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"

namespace vestar {
namespace {

QString transitNamespace(const QString& name) {
    return customsNamespace("/b21/ncts/ed/2009/" + name);
}

void writeTechnicalHeader(XmlWriter& xml, const QString& type) {
    // Drawn once and written twice below, so the interchange reference and the message
    // identification are equal.
    const QString reference = getNewIcr();
    // A single reading of the clock keeps date and time together; two readings could fall on
    // either side of midnight.
    const QDateTime moment = now();
    xml.group("TechnicalHeader", [&] {
        xml.addTag("ct:SyntaxIdentifier", "UNOC");
        xml.addTag("ct:SyntaxVersionNumber", "3");
        xml.addNotEmptyTag("ct:MessageSender", app().company.oib);
        xml.addTag("ct:MessageRecipient", transitApplication.appId);
        xml.addTag("ct:DateOfPreparation", moment.date());
        xml.addTag("ct:TimeOfPreparation", moment.toString("HH:mm:ss"));
        xml.addTag("ct:InterchangeControlReference", reference);
        xml.addNotEmptyTag("ct:TestIndicator", app().config.text("g2b.testindicator"));
        xml.addTag("ct:MessageIdentification", reference);
        xml.addTag("ct:MessageType", type);
    });
}

/// `prefix` is that of the root element, or "".
void writeMessage(XmlWriter& xml, const QString& type, const QString& prefix, const TransitContent& content) {
    static const QStringList types{"CC015B", "CC013B", "CC014A", "CC007A", "CC044A", "CC141A"};
    // Checked before anything is written, so an unknown type draws no reference.
    if (!types.contains(type))
        throw Error(QString("Nepoznata vrsta provozne poruke \"%1\".").arg(type));

    // The namespace ends in the type in lower case: "CC015B" gives "/b21/ncts/ed/2009/cc015b".
    const QString own = transitNamespace(type.toLower());
    XmlWriter::Attributes namespaces{{"xmlns", own}, {"xmlns:ct", transitNamespace("complexTypes")}};
    // With a prefix the same namespace is declared twice, for the root under the prefix and for
    // the unprefixed elements by default.
    if (!prefix.isEmpty())
        namespaces.push_back({"xmlns:" + prefix, own});

    xml.group(prefix.isEmpty() ? type : prefix + ':' + type, namespaces, [&] {
        writeTechnicalHeader(xml, type);
        content(xml);
    });
}

} // namespace

QString transitEnvelope(const Record& options, const TransitContent& content) {
    const Envelope envelope = Envelope::fromRequest(transitApplication, options);
    // Sent documents are read back by this prefix.
    return genG2bMsg(envelope, [&](XmlWriter& xml) { writeMessage(xml, envelope.messageType, "ns4", content); });
}

QByteArray transitMessageFile(const QString& type, const TransitContent& content) {
    XmlWriter xml;
    writeMessage(xml.declaration(), type, {}, content);
    return xml.toUtf8();
}

} // namespace vestar
