#include "g2b/exchange/sender.h"

#include "data/database/db.h"
#include "data/model/model.h"
#include "g2b/exchange/client_folders.h"
#include "g2b/exchange/failure.h"
#include "g2b/exchange/g2b_data.h"
#include "g2b/exchange/service_client.h"
#include "g2b/exchange/submission.h"
#include "g2b/tables.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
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

/// "CC015B", or "CC015" of a message that does not say.
QString kindOf(const Record& row) {
    return isEmpty(row[g2bmsg.msgtype]) ? row[g2bmsg.doctype].trimmed() : row[g2bmsg.msgtype].trimmed();
}

Sql ofDocument(const OutgoingMessage& message) {
    if (message.lrn.isEmpty() && message.mrn.isEmpty())
        return noRows();
    return anyOf({message.lrn.isEmpty() ? Sql() : equals(g2bmsg.locrefnum, message.lrn),
                  message.mrn.isEmpty() ? Sql() : equals(g2bmsg.movrefnum, message.mrn)});
}

/// The document's newest stored message, when it is one of the office's that may have reached customs and has had
/// no reply: neither a receipt nor a refusal came, and no reply or later message was stored after it.
std::optional<Record> unanswered(const OutgoingMessage& message) {
    const std::optional<Record> newest =
        select(g2bmsg)
            .columns({g2bmsg.uq_id, g2bmsg.msgtype, g2bmsg.doctype, g2bmsg.sent, g2bmsg.accepted, g2bmsg.docuuid,
                      g2bmsg.respdata, g2bmsg.crtstamp, g2bmsg.g2bdata})
            .where(ofDocument(message))
            .orderByDescending(g2bmsg.uq_id)
            .first(db());
    if (!newest || !(*newest)[g2bmsg.sent] || (*newest)[g2bmsg.accepted] || !isEmpty((*newest)[g2bmsg.docuuid]) ||
        ServiceReply::classify((*newest)[g2bmsg.respdata]).kind == ServiceReply::Kind::Fault)
        return std::nullopt;
    return newest;
}

/// What was stored after that message, oldest first: "CC028A, CC029B".
QString storedAfter(const OutgoingMessage& message, const Record& earlier) {
    QStringList kinds;
    for (const Record& row : select(g2bmsg)
                                 .columns({g2bmsg.msgtype, g2bmsg.doctype})
                                 .where(ofDocument(message) && greaterThan(g2bmsg.uq_id, earlier[g2bmsg.uq_id]))
                                 .orderBy(g2bmsg.uq_id)
                                 .rows(db()))
        kinds << kindOf(row);
    return kinds.join(", ");
}

/// What may leave for the document.
struct Clearance {
    enum class Leaves { Message, Nothing, Earlier } leaves = Leaves::Message;
    Record earlier; ///< the stored row of the message to repeat
};

/// Only the operator knows whether customs said it never got the message. Then the very document it may hold goes
/// again, with its message id and signature, so that customs meets a repeat of what it knows and not a second
/// declaration.
bool repeatConfirmed(const Record& unanswered) {
    const Question question{
        .text = QString("Carina još nije odgovorila na poruku %1 poslanu %2, pa se ne zna je li je zaprimila. Da ne "
                        "bi stigla dvaput, poruka nije ponovno poslana.\nUčitajte odgovore kasnije gumbom \"Obnovi "
                        "prikaz\" ili provjerite kod carine.\n\nAko je carina potvrdila da poruku nije zaprimila, "
                        "poslati joj istu, već potpisanu poruku još jednom?")
                    .arg(kindOf(unanswered), unanswered[g2bmsg.crtstamp].toString("dd.MM.yyyy. 'u' HH:mm")),
        .title = "G2B",
        .buttons = {" Ne ", " Da "},
        .icon = Question::Icon::Warning,
        .defaultButton = 0};
    return prompts().ask(question) == 1;
}

/// A second copy of a message that customs may already hold would be a second declaration. Customs' replies are
/// what tell, so they are fetched; a new message goes out only when none was awaited.
Clearance clearance(const OutgoingMessage& message) {
    const std::optional<Record> earlier = unanswered(message);
    if (!earlier)
        return {};
    fetchG2bMessages(message.choice.application);
    if (const std::optional<Record> still = unanswered(message)) {
        if (!repeatConfirmed(*still))
            return {Clearance::Leaves::Nothing};
        return {Clearance::Leaves::Earlier, *still};
    }
    // The reply may change what is to be sent: an MRN makes it an amendment, a refusal names what to mend.
    tell(QString("Stigli su odgovori carine na ranije poslanu poruku %1: %2.\nPoruka nije ponovno poslana; pogledajte "
                 "odgovore i, ako je potrebno, pošaljite je ponovno.")
             .arg(kindOf(*earlier), storedAfter(message, *earlier)),
         Question::Icon::Information, "G2B");
    return {Clearance::Leaves::Nothing};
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
    return composeMessage(storedDocument(owner, source).model(), choice, source);
}

OutgoingMessage composeMessage(Model& writer, const MessageChoice& choice, const SourceRef& source) {
    const Record stored = writer.cursor(source).row();
    OutgoingMessage message{choice,
                            {},
                            stored.value("cguid").text(),
                            writer.getObjId(source),
                            stored.value("locrefnum").text().trimmed(),
                            stored.value("movrefnum").text().trimmed()};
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
    Clearance cleared;
    if (const QString failure = failureOf([&] { cleared = clearance(message); }); !failure.isEmpty()) {
        tell("Dokument nije poslan u G2B sustav.\n" + failure, Question::Icon::Stop, "G2B");
        return SendOutcome::NotSent;
    }
    if (cleared.leaves == Clearance::Leaves::Nothing)
        return SendOutcome::Withheld;
    G2bSend send{message.document, message.choice.application.appId, message.docGuid, message.docObjId};
    const auto data = gateway(send.appId);
    if (cleared.leaves == Clearance::Leaves::Earlier) {
        // Signed when it first left; signing it anew would make it another message.
        send.document = cleared.earlier[g2bmsg.g2bdata];
        send.isSigned = true;
    } else if (!data->execTask("SIGNDOCUMENT", {}, &send)) {
        return SendOutcome::NotSigned;
    }
    data->execTask("SENDDOCUMENT", {}, &send);
    if (!send.sent)
        return SendOutcome::NotSent;
    return send.accepted ? SendOutcome::Accepted : SendOutcome::Refused;
}

QString referenceInFileName(const QString& reference) {
    static const QRegularExpression unfitForName(R"([^\p{L}\p{Nd}])");
    return reference.trimmed().replace(unfitForName, "_");
}

QString writeG2bDraft(const OutgoingMessage& message, DraftName naming) {
    const QString document = message.choice.prefix + referenceInFileName(message.choice.reference);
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
    const QStringList* ids = &docUuids;
    return gateway(appId)->execTask("G2BTREE", {}, ids);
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
