#include "g2b/viewer/samples.h"

#include "data/database/db.h"
#include "g2b/exchange/hand_over.h"
#include "g2b/writing/envelope.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/resources.h"
#include "platform/files/files.h"
#include "platform/xml/xml_writer.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace vestar {
namespace {

/// A declaration that the sample replies answer.
struct Declared {
    CustomsApplication application;
    QString kind;
    QString lrn;
    QString msgId;
    QString traderMsgId;
    QString docUuid;
    QString docGuid = {};
};

const Declared declarations[] = {
    {transitApplication, "CC015B", "4718205936326ZG0000901", "JS1041", "7C1E52A4-90B3-4D6F-8A27-3E5B64D0F918",
     "0d6a41f2-83be-4c57-b19a-52e7c8f30a64", sampleConversationGuid},
    {importApplication, "CC415A", "4718205936326ZG0000902", "JS1042", "1B94D7E0-5C28-4A3F-9D61-80F2A5C7E413",
     "6e20b9c5-47d1-4f8a-a3c6-19d5e0b7f282"},
    {entrySummaryApplication, "CC315A", "4718205936326ZG0000905", "JS1045", "E5A30F81-2D6C-47B9-B054-C9137A8D62FE",
     "a7c35e18-f092-4b6d-8e47-d3016b9c52af"},
};

QString documentOf(const Declared& declared, const QString& traderMsgId) {
    return genG2bMsg({declared.application, declared.kind, traderMsgId, declared.lrn}, [&](XmlWriter& xml) {
        xml.group(declared.kind, [&] {
            xml.group("TechnicalHeader", [&] {
                xml.addTag("DateOfPreparation", "2026-03-02").addTag("TimeOfPreparation", "09:30:00");
                xml.addTag("MessageIdentification", declared.msgId).addTag("MessageType", declared.kind);
            });
            xml.group("BusinessHeader", [&] { xml.addTag("ReferenceNumber", declared.lrn); });
        });
    });
}

/// With a `refusal`, as a try that the service did not take.
void storeSent(const Declared& declared, const QString& refusal = {}) {
    const bool accepted = refusal.isEmpty();
    const QString traderMsgId = accepted ? declared.traderMsgId : newTraderMsgId();
    const SentDocument sent{.reqMsg = documentOf(declared, traderMsgId),
                            .respMsg = refusal,
                            .corId = declared.docGuid,
                            .docObjId = {{g2bmsg.cguid, sampleConversationGuid}},
                            .appId = declared.application.appId,
                            .isSigned = true,
                            .sent = true,
                            .accepted = accepted};
    handOver(sent.appId, [&](MessageProcessor& processor) { return processor.procG2bSentDocument(sent); });
    // Filed under the conversation's id, which its message tree shows, but of no document, since no declaration has
    // that id: the message of a document that is not there is one of a deleted document, and so are its replies.
    updateRows(db(), g2bmsg,
               {{g2bmsg.locrefnum, declared.lrn},
                {g2bmsg.docuuid, accepted ? declared.docUuid : ""},
                {g2bmsg.pcguid, QString()}},
               equals(g2bmsg.tradermsgid, traderMsgId));
}

void storeReceived(const QString& kind, const QString& document, const QString& corId) {
    const auto store = [&](MessageProcessor& processor) { return processor.procG2bRecvMsg(document, corId); };
    if (handOver(getAppId(document, kind), store) == Stored::No)
        throw Error(QString("Ogledna poruka \"%1\" nije spremljena.").arg(kind));
}

void storeReply(const QString& kind) {
    const QString document = sampleMessage(kind);
    const QString appId = getAppId(document, kind);
    const auto answered = std::ranges::find_if(declarations, [&](auto& one) { return one.application.appId == appId; });
    storeReceived(kind, document, answered == std::end(declarations) ? QString() : answered->docUuid);
}

/// "yyyyMMddHHmm" of a message's date and time of preparation, in either form that customs write them. One without
/// comes after all that have one, as the documents that customs attach to a declaration once it has moved.
QString preparedAt(const QString& document) {
    static const QRegularExpression date(R"(<(?:\w+:)?(?:DateOfPreparation|DatOfPreMES9)>(\d{4}-\d\d-\d\d|\d{6})<)");
    static const QRegularExpression time(R"(<(?:\w+:)?(?:TimeOfPreparation|TimOfPreMES10)>(\d\d):?(\d\d))");
    const QString day = date.match(document).captured(1).remove('-');
    if (day.isEmpty())
        return "~";
    const QRegularExpressionMatch at = time.match(document);
    return (day.size() == 6 ? "20" + day : day) + at.captured(1) + at.captured(2);
}

} // namespace

QString sampleMessage(const QString& kind, const Replacements& replacements) {
    QString document = QString::fromUtf8(readFile(resourcePath("sample/messages/" + kind + ".xml")));
    for (const QString& name : replacements.keys()) {
        const QRegularExpressionMatch element = QRegularExpression("<(?:\\w+:)?" + name + ">([^<]*)").match(document);
        if (!element.hasMatch())
            throw Error(kind + " has no element " + name);
        document.replace(element.capturedStart(1), element.capturedLength(1), xmlSupst(replacements[name]));
    }
    return document;
}

void receiveSampleMessage(const QString& kind, const Replacements& replacements) {
    storeReceived(kind, sampleMessage(kind, replacements), {});
}

void addSampleMessages() {
    storeSent(declarations[0], "<Error><Code>E003</Code><Msg>Potpis dokumenta nije valjan.</Msg></Error>");
    for (const Declared& declared : declarations)
        storeSent(declared);
    // In the order in which customs prepared them, as the office would have received them.
    std::vector<std::pair<QString, QString>> replies;
    for (const QFileInfo& file :
         QDir(resourcePath("sample/messages")).entryInfoList({"*.xml"}, QDir::Files, QDir::Name))
        replies.emplace_back(preparedAt(sampleMessage(file.baseName())), file.baseName());
    std::ranges::stable_sort(replies, {}, &std::pair<QString, QString>::first);
    for (const auto& [prepared, kind] : replies)
        storeReply(kind);
}

} // namespace vestar
