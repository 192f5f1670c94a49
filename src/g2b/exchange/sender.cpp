#include "g2b/exchange/sender.h"

#include "g2b/exchange/client_folders.h"
#include "g2b/exchange/g2b_data.h"
#include "g2b/exchange/submission.h"
#include "g2b/tables.h"
#include "platform/environment/clock.h"
#include "platform/files/files.h"

namespace vestar {
namespace {

std::shared_ptr<G2bData> gateway(const QString& appId) {
    const auto data = makeController<G2bData>();
    data->setAppScope(appId);
    return data;
}

/// Eight digits of the time, and never the same twice in a run.
QString draftStem() {
    static qint64 last = 0;
    last = std::max(last + 1, now().toSecsSinceEpoch());
    return QString::number(last).right(8);
}

} // namespace

Controller& storedDocument(Controller& owner, const SourceRef& source) {
    if (!owner.cursor(source).hasRow())
        throw Error("Nije odabran dokument.");
    const Component reader = owner.links().obtain("export");
    if (!reader || !reader->dataRead(source, owner.getObjId(source)) || !reader->cursor(source).hasRow())
        throw Error("Dokument nije pronađen u bazi: još nije snimljen ili je obrisan.");
    return *reader;
}

OutgoingMessage composeMessage(Controller& owner, const MessageChoice& choice, const SourceRef& source) {
    Controller& writer = storedDocument(owner, source);
    OutgoingMessage message{choice, {}, writer.cursor(source).value("cguid").text(), writer.getObjId(source)};
    Record options{{"format", "G2B"},
                   {"scheme", choice.scheme},
                   {"TraderMsgId", newTraderMsgId()},
                   {"Content_Description", message.description()}};
    message.document = writer.getData(DataRequest::fromRecord(options.merge(choice.further))).value("data").text();
    if (message.document.isEmpty())
        throw Error(QString("Poruka %1 nije izrađena.").arg(choice.scheme));
    return message;
}

SendOutcome sendG2b(const OutgoingMessage& message) {
    G2bSend send{message.document, message.choice.application.appId, message.docGuid, message.docObjId};
    const auto data = gateway(send.appId);
    if (!data->execTask("SIGNDOCUMENT", {}, &send))
        return SendOutcome::NotSigned;
    data->execTask("SENDDOCUMENT", {}, &send);
    if (!send.sent)
        return SendOutcome::NotSent;
    return send.accepted ? SendOutcome::Accepted : SendOutcome::Refused;
}

QString writeG2bDraft(const OutgoingMessage& message, DraftName naming) {
    // The reference is typed by the operator.
    static const QRegularExpression unfitForName(R"([^\p{L}\p{Nd}])");
    const QString document = message.choice.prefix + message.choice.reference.trimmed().replace(unfitForName, "_");
    const QString name = document + (naming == DraftName::Stamped ? "__" + draftStem() : QString()) + ".g2b";

    QDir folder = clientFolder("drafts");
    writeFile(folder.filePath(name), message.document.toUtf8());
    for (const QString& earlier : folder.entryList({document + "__????????.g2b"}, QDir::Files)) {
        if (earlier != name && !folder.remove(earlier))
            throw Error(QString("Raniji nacrt '%1' ne može se obrisati.").arg(folder.filePath(earlier)));
    }
    return folder.filePath(name);
}

bool fetchG2bMessages(const CustomsApplication& application) {
    return gateway(application.appId)->execTask("G2BTODB_MANUAL");
}

bool fetchG2bReplies(const QStringList& docUuids, const QString& appId) {
    const auto data = gateway(appId);
    return std::ranges::all_of(docUuids, [&](const QString& docUuid) {
        return docUuid.trimmed().isEmpty() || data->execTask("G2BTREE", {{g2bmsg.docuuid, docUuid}});
    });
}

QStringList docUuidsOf(const Cursor& messages, const QStringList& kinds) {
    QStringList ids;
    for (const Record& message : messages.rows()) {
        if (kinds.contains(message[g2bmsg.doctype]))
            ids << message[g2bmsg.docuuid];
    }
    return ids;
}

} // namespace vestar
