#include "g2b/processors/processor.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "g2b/processors/answered.h"
#include "g2b/processors/status.h"
#include "platform/environment/clock.h"

namespace vestar {
namespace {

/// The service names the office by its OIB, or by its EORI, which is "HR" and the OIB. A message that names no
/// trader, or names one that merely holds the OIB, is not taken for the office's.
bool isOwn(const B2gMessage& message) {
    const QString oib = app().company.oib.trimmed();
    const QString trader = message.row[g2bmsg.traderid].trimmed();
    return !oib.isEmpty() && (trader == oib || trader == "HR" + oib);
}

bool answersOwnDocument(const ReceivedKinds& kind, const B2gMessage& message) {
    return !kind.answers.isEmpty() && !message.mrn().isEmpty() &&
           isFound(dbGetDataByFieldValue(kind.answers, "movrefnum", message.mrn()));
}

QString readG2bMsgCode(const QString& docType) {
    const QString code = docType.left(5).replace("CC", "IE");
    return select(g2bmsgcodes).columns({g2bmsgcodes.naziv}).where(equals(g2bmsgcodes.sifra, code)).value(db()).text();
}

/// A reply belongs to the office's message that it answers. One that names no document takes that message's numbers,
/// as if it had named them: the document then gets its status, its number and the reply among its messages.
std::optional<Record> linkToAnsweredMessage(B2gMessage& message) {
    std::optional<Record> answered = messageAnsweredBy(message.row);
    if (!answered)
        return answered;
    if (message.lrn().isEmpty() && message.mrn().isEmpty()) {
        message.take(g2bmsg.locrefnum, (*answered)[g2bmsg.locrefnum].trimmed());
        message.take(g2bmsg.movrefnum, (*answered)[g2bmsg.movrefnum].trimmed());
    }
    message.setIfEmpty(g2bmsg.pcguid, (*answered)[g2bmsg.pcguid].trimmed());
    return answered;
}

/// The `cguid` of the office's document that a message belongs to, into `pcguid`: a sent one's is its correlation, a
/// reply's that of the message it answers, else that of the declaration of its MRN. Whatever numbers the rows carry,
/// the document's list then finds each of its messages, and the reply changes the document that it concerns.
void linkToDocument(B2gMessage& message, const ApplicationRules& application, bool sent) {
    if (!message.row[g2bmsg.pcguid].isEmpty())
        return;
    if (sent) {
        message.row.set(g2bmsg.pcguid, message.row[g2bmsg.corid]);
        return;
    }
    if (const QString answered = message.row[g2bmsg.corid]; !answered.isEmpty()) {
        message.row.set(g2bmsg.pcguid, select(g2bmsg)
                                           .columns({g2bmsg.pcguid})
                                           .where(equals(g2bmsg.docuuid, answered) && !isBlank(g2bmsg.pcguid))
                                           .orderByDescending(g2bmsg.uq_id)
                                           .value(db())
                                           .text());
    }
    if (message.row[g2bmsg.pcguid].isEmpty() && !message.mrn().isEmpty() && !application.declarations.isEmpty()) {
        const Record declaration = dbGetDataByFieldValue(application.declarations, "movrefnum", message.mrn());
        if (isFound(declaration))
            message.row.set(g2bmsg.pcguid, declaration.value("cguid").text());
    }
}

/// In place of the row `place` that stored the same message before, if one is given (see rewrite2Db()).
Stored store(B2gMessage& message, qint64 place = 0) {
    // A message without a technical header, as the Intrastat form and its answers, is of the kind that its envelope
    // names, "IR001A" of "IR001A-MSG.INST", so that every notice and view names it alike.
    message.setIfEmpty(g2bmsg.msgtype, message.kind);
    return rewrite2Db(place, message.row.set(g2bmsg.msgname, readG2bMsgCode(message.row[g2bmsg.doctype])));
}

/// Another trader's message is kept, so that its source lets go of it, but it names none of the office's documents
/// and moves nothing.
Stored storeAside(B2gMessage& message, qint64 place = 0) {
    message.row.set(g2bmsg.g2bstatus, otherTrader).set(g2bmsg.locrefnum, QString()).set(g2bmsg.movrefnum, QString());
    return store(message, place);
}

void readSent(B2gMessage& message, const SentKinds& kind) {
    message.take(g2bmsg.tradermsgid, message.envelope.text("RequestHeader/TraderMsgId"));
    // An error message finds the document that it answers by its identification.
    readIdentification(message);
    if (kind.read)
        kind.read(message);
}

bool movesStatusWhenAccepted(const B2gMessage& message, const SentKinds& kind) {
    using enum SentKinds::MovesStatus;
    return kind.movesStatus == Always || (kind.movesStatus == WithMrn && !message.mrn().isEmpty());
}

class Processor : public MessageProcessor {
public:
    explicit Processor(const ApplicationRules& application) : m_application(application) {}

    Stored procG2bSentMsg(const QString& document) override {
        B2gMessage message(document);
        if (!message.envelope)
            return Stored::No;
        const SentKinds& kind = m_application.sentKind(message.kind);
        readSent(message, kind);
        if (!isOwn(message))
            return storeAside(message);
        message.row.set(g2bmsg.g2bstatus, sentByTheClient);
        const bool linked = m_application.linkSentFile && m_application.linkSentFile(message);
        fileUnderDocument(message, kind);
        linkToDocument(message, m_application, true);
        if (linked)
            holdDocumentsOf(m_application, message);

        const Stored stored = store(message);
        if (stored != Stored::No && linked)
            writeStatus(m_application, message);
        return stored;
    }

    Stored procG2bRespMsg(const QString& document) override {
        B2gMessage response(document);
        return storeResponse(response);
    }

    Stored procG2bRecvMsg(const QString& document, const QString& corId) override {
        B2gMessage message(document);
        if (message.isResponse())
            return storeResponse(message);
        if (!message.envelope)
            return Stored::No;

        const ReceivedKinds& kind = m_application.receivedKind(message.kind);
        readReceived(message, kind, corId);
        if (!isOwn(message))
            return storeAside(message);
        if (kind.link)
            kind.link(message);
        // The document that the reply names tells which of the office's messages it may answer.
        linkToDocument(message, m_application, false);
        const std::optional<Record> answered = linkToAnsweredMessage(message);
        // Named by its LRN alone, it belongs to the document whose message under that LRN it may answer, or to none;
        // a refusal may tell which.
        const bool byLrnAlone = message.row[g2bmsg.pcguid].isEmpty();
        const bool refusal = m_application.refuses(message.row[g2bmsg.doctype]);
        holdDocumentsOf(m_application, message, kind.allocatesIn, byLrnAlone || refusal);
        const DocumentUnderLrn underLrn = byLrnAlone ? documentUnderLrnOf(message.row) : DocumentUnderLrn();
        message.setIfEmpty(g2bmsg.pcguid, underLrn.document);
        const bool ofNoDocument = underLrn.sent && underLrn.document.isEmpty();

        const Stored stored = store(message);
        if (stored == Stored::No)
            return stored;
        if (answered)
            learnIdFrom(message.row, *answered);
        // Kept for no document when the only ones that it may be of were deleted.
        Found placed = ofNoDocument && underLrn.deleted && underLrn.documents == 0 ? Found::Deleted : Found::Nothing;
        if (!ofNoDocument) {
            if (!kind.allocatesIn.isEmpty())
                placed = writeAllocatedNumber(m_application, kind.allocatesIn, message);
            placed = std::max(placed, writeStatus(m_application, message));
        }
        if (placed == Found::Nothing && answersOwnDocument(kind, message))
            placed = Found::Document;
        // Marked for the operator, until a later read finds its document.
        writeExchangeStatus(message.row, placed == Found::Document  ? QString()
                                         : placed == Found::Deleted ? deletedDocument
                                                                    : noDocument);
        // Refused, a message no longer holds a reply kept between it and another, also when its document is gone.
        if (placed != Found::Nothing && refusal)
            freeRepliesKeptUnder(m_application.appId, message.lrn());
        return stored;
    }

    std::vector<RowOf> documentsOfSent(const SentDocument& sent) override {
        B2gMessage message(sent.reqMsg);
        if (!readSentDocument(message, sent) || !movesStatus(message, sent))
            return {};
        return documentsOf(m_application, message);
    }

    Stored procG2bSentDocument(const SentDocument& sent) override {
        B2gMessage message(sent.reqMsg);
        if (!readSentDocument(message, sent))
            return storeAside(message, sent.place);
        const bool moves = movesStatus(message, sent);
        if (moves)
            holdDocumentsOf(m_application, message);

        const Stored stored = store(message, sent.place);
        if (stored != Stored::No && moves)
            writeStatus(m_application, message);
        return stored;
    }

private:
    static Stored storeResponse(B2gMessage& response) {
        if (!response.isResponse())
            return Stored::No;
        if (isOwn(response))
            return writeResp2Db(responseColumns(response));
        response.row.merge(responseColumns(response));
        return storeAside(response);
    }

    /// Fills in the office's message with what came of it, and links it to its document. False for a message that is
    /// not the office's own, which is stored aside.
    bool readSentDocument(B2gMessage& message, const SentDocument& sent) const {
        const B2gMessage response(sent.respMsg);
        if (!message.envelope)
            message.kind = response.kind;

        const SentKinds& kind = m_application.sentKind(message.kind);
        readSent(message, kind);
        readOwnDocument(message, kind, sent);
        // What it was made of, which a change saved since it was made has left behind.
        if (!sent.version.isNull())
            message.row.set(g2bmsg.docversion, sent.version.integer());
        message.row.set(g2bmsg.sent, sent.sent)
            .set(g2bmsg.accepted, sent.accepted)
            .set(g2bmsg.respcode, sent.accepted ? "ZAPRIMLJEN" : "ODBIJEN")
            .set(g2bmsg.respdata, sent.respMsg)
            .merge(responseColumns(response));
        message.setIfEmpty(g2bmsg.msgsend, message.row[g2bmsg.traderid]);
        message.setIfEmpty(g2bmsg.msgrcp, message.row[g2bmsg.appid]);
        if (!isOwn(message))
            return false;
        linkToDocument(message, m_application, true);
        return true;
    }

    bool movesStatus(const B2gMessage& message, const SentDocument& sent) const {
        return sent.accepted && movesStatusWhenAccepted(message, m_application.sentKind(message.kind));
    }

    void readReceived(B2gMessage& message, const ReceivedKinds& kind, const QString& corId) const {
        message.take(g2bmsg.docuuid, message.envelope.text("RequestHeader/DocUuid"));
        message.row.merge(
            {{g2bmsg.corid, corId}, {g2bmsg.signed_, true}, {g2bmsg.sent, true}, {g2bmsg.accepted, true}});
        // The service stamps only what it receives from the office.
        message.row.set(g2bmsg.rcvtstmp, now());
        if (kind.read)
            kind.read(message);
        message.setIfEmpty(g2bmsg.msgsend, message.row[g2bmsg.appid]);
        message.setIfEmpty(g2bmsg.msgsend, m_application.appId);
        message.setIfEmpty(g2bmsg.msgrcp, message.row[g2bmsg.traderid]);
    }

    /// What the desktop client sent is the office's message of its document, as one that the program sent is: it is
    /// filed under the document's `cguid`, found by the numbers that the message gives.
    void fileUnderDocument(B2gMessage& message, const SentKinds& kind) const {
        if (message.lrn().isEmpty() && message.mrn().isEmpty())
            readReferences(message);
        if (kind.source.isEmpty() || !message.row[g2bmsg.corid].isEmpty())
            return;
        const bool byLrn =
            !message.lrn().isEmpty() && kind.takes != SentKinds::Takes::Nothing && kind.takes != SentKinds::Takes::Mrn;
        if (!byLrn && message.mrn().isEmpty())
            return;
        const Record document = byLrn ? dbGetDataByFieldValue(kind.source, m_application.reference, message.lrn())
                                      : dbGetDataByFieldValue(kind.source, "movrefnum", message.mrn());
        if (isFound(document))
            message.take(g2bmsg.corid, document.value(kind.correlation).text().trimmed());
    }

    void readOwnDocument(B2gMessage& message, const SentKinds& kind, const SentDocument& sent) const {
        if (kind.source.isEmpty()) {
            // Read from no document of the office's, it is still known by the one that it was made of.
            message.take(g2bmsg.corid, sent.corId);
            return;
        }
        const Record document = dbGetDataByObjId(kind.source, sent.docObjId);
        const auto field = [&](const char* name) { return document.value(name).text().trimmed(); };

        using enum SentKinds::Takes;
        if (kind.takes == Lrn || kind.takes == Both)
            message.take(g2bmsg.locrefnum, field(m_application.reference));
        if (kind.takes == Mrn || kind.takes == Both)
            message.take(g2bmsg.movrefnum, field("movrefnum"));
        message.take(g2bmsg.corid, isFound(document) ? field(kind.correlation) : sent.corId);
    }

    const ApplicationRules& m_application;
};

} // namespace

std::unique_ptr<MessageProcessor> makeMsgProcessor(const QString& appId) {
    const ApplicationRules* application = findApplication(appId);
    return application ? std::make_unique<Processor>(*application) : nullptr;
}

} // namespace vestar
