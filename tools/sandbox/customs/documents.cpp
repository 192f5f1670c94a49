/*
 * Builds the XML that the service sends: SOAP envelopes and faults, and the B2G documents that
 * carry an answer or a receipt. answerDocument() wraps writeMessage(), which opens the customs
 * message, writes its technical header and lets the Answer's body add the rest. The caller's
 * functions run while the enclosing tags are open, so they must close what they open. mrnFor()
 * stands apart and derives an MRN from an LRN.
 */
#include "sandbox/customs/documents.h"

#include "platform/environment/clock.h"

#include <QCryptographicHash>

namespace vestar::sandbox {
namespace {

/// The program knows elements by their prefixes, so the namespaces need not be the authority's.
QString uri(const QString& name) {
    return "urn:vestar:sandbox:" + name;
}

QString b2gDocument(const std::function<void(XmlWriter&)>& content) {
    XmlWriter xml;
    return xml.group("b2g:B2GDocument", {{"xmlns:b2g", uri("b2g")}}, [&] { content(xml); }).text();
}

void writeMessage(XmlWriter& xml, const Answer& answer, const Submission& to, const QString& identification) {
    const QString& kind = answer.kind;
    // The default namespace and the prefix named after the kind share one URI, so the unprefixed
    // names that a body writes belong to the same namespace as the root.
    xml.openTag(kind + ':' + kind, {{"xmlns", uri(kind)}, {"xmlns:" + kind, uri(kind)}, {"xmlns:ct", uri("types")}});
    xml.group("TechnicalHeader", [&] {
        xml.addTag("ct:MessageSender", to.appId).addTag("ct:MessageRecipient", to.traderId);
        xml.addTag("ct:DateOfPreparation", today()).addTag("ct:TimeOfPreparation", now().toString("HH:mm:ss"));
        xml.addTag("ct:InterchangeControlReference", identification).addTag("ct:TestIndicator", true);
        xml.addTag("ct:MessageIdentification", identification).addTag("ct:MessageType", kind);
        if (answer.quotesOriginal)
            xml.addTag("ct:OriginalMessageIdentification", to.message.text("TechnicalHeader/MessageIdentification"));
    });
    answer.body(xml, to);
    xml.closeTag();
}

QString docTypeSuffix(const QString& appId) {
    static const QMap<QString, QString> suffixes{{"NAIA.HR", "-MSG.HRAIS"}, {"ISA.HR", "-MSG.INST"}};
    // An application that is not in the map gets the last suffix: CC029B for "NTA.HR" becomes
    // "CC029B-MSG.NCTS", while CC429A for "NAIA.HR" becomes "CC429A-MSG.HRAIS".
    return suffixes.value(appId, "-MSG.NCTS");
}

/// ISO 6346: letters count from 10 and skip the multiples of 11.
int checkDigit(const QString& text) {
    int sum = 0;
    for (int i = 0; i < text.size(); ++i) {
        const int letter = text[i].unicode() - 'A';
        // Position i weighs 2 to the power i, and a remainder of 10 becomes 0. For "25HR" the
        // values 2, 5, 18 and 29 give 2 + 10 + 72 + 232 = 316, which leaves 8 when divided by 11.
        // The formula holds for digits and capital letters.
        sum += (text[i].isDigit() ? text[i].digitValue() : 10 + letter + (letter + 9) / 10) << i;
    }
    return sum % 11 % 10;
}

} // namespace

QString answerDocument(const Answer& answer, const Submission& to, const QString& docUuid) {
    return b2gDocument([&](XmlWriter& xml) {
        xml.group("b2g:RequestHeader", [&] {
            xml.addTag("b2g:AppId", to.appId).addTag("b2g:TraderId", to.traderId).addTag("b2g:DocUuid", docUuid);
        });
        xml.group("b2g:Content", [&] {
            xml.addTag("b2g:DocType", answer.kind + docTypeSuffix(to.appId));
            xml.addTag("b2g:MimeType", "application/xml").addTag("b2g:Description", answer.kind + ' ' + to.mrn);
            xml.group("b2g:Data", {{"encoding", "EMBEDDED"}}, [&] { writeMessage(xml, answer, to, docUuid.left(13)); });
        });
    });
}

QString receiptDocument(const Submission& submission) {
    const XmlElement sent = XmlDocument::fromBytes(submission.document).root();
    return b2gDocument([&](XmlWriter& xml) {
        xml.group("b2g:RequestHeader", [&] {
            // The sender's request header is given back under the "b2g" prefix, whatever prefix it
            // came with; the service's own id goes into the response header.
            for (const XmlElement& element : sent.children("RequestHeader/*"))
                xml.addTag("b2g:" + element.localName(), element.text());
        });
        xml.group("b2g:ResponseHeader",
                  [&] { xml.addTag("b2g:DocUuid", submission.docUuid).addTag("b2g:ReceiveTimestamp", now()); });
        xml.group("b2g:Content", [&] { xml.addTag("b2g:DocType", sent.text("Content/DocType")); });
    });
}

QByteArray soapEnvelope(const std::function<void(XmlWriter&)>& body) {
    XmlWriter xml;
    xml.declaration().openTag("env:Envelope",
                              {{"xmlns:env", "http://www.w3.org/2003/05/soap-envelope"}, {"xmlns:types", uri("soap")}});
    // When `body` throws, the half-written envelope is discarded with the local writer, and
    // serve() starts a new one for the fault.
    return xml.group("env:Body", [&] { body(xml); }).closeTag().toUtf8();
}

QByteArray soapFault(const QString& reason) {
    return soapEnvelope([&](XmlWriter& xml) {
        xml.openTag("env:Fault");
        xml.group("env:Code", [&] { xml.addTag("env:Value", "env:Sender"); });
        xml.group("env:Reason", [&] { xml.addTag("env:Text", reason, {{"xml:lang", "hr"}}); });
        xml.closeTag();
    });
}

QString mrnFor(const QString& lrn) {
    // Twelve hex digits are 48 bits, which fit a quint64. The remainder is padded to ten digits,
    // so 42 becomes 0000000042; with two for the year and five for "HR030" the stem has 17
    // characters, and the check digit makes 18.
    const quint64 hash =
        QCryptographicHash::hash(lrn.toUtf8(), QCryptographicHash::Sha256).toHex().left(12).toULongLong(nullptr, 16);
    const QString stem = today().toString("yy") + QString("HR030%1").arg(hash % 10'000'000'000, 10, 10, QChar('0'));
    return stem + QString::number(checkDigit(stem));
}

} // namespace vestar::sandbox
