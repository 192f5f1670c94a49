#include "g2b/processors/processor.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "framework/procedures/data_access.h"
#include "g2b/processors/status.h"
#include "platform/environment/clock.h"

namespace vestar {
namespace {

bool isOwn(const B2gMessage& message) {
    const QString trader = message.row[g2bmsg.traderid];
    return trader.isEmpty() || trader.contains(app().company.oib.trimmed(), Qt::CaseInsensitive);
}

QString readG2bMsgCode(const QString& docType) {
    const QString code = docType.left(5).replace("CC", "IE");
    return select(g2bmsgcodes).columns({g2bmsgcodes.naziv}).where(equals(g2bmsgcodes.sifra, code)).value(db()).text();
}

Stored store(B2gMessage& message) {
    return write2Db(message.row.set(g2bmsg.msgname, readG2bMsgCode(message.row[g2bmsg.doctype])));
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
        if (!message.envelope || !isOwn(message))
            return Stored::No;
        readSent(message, m_application.sentKind(message.kind));
        message.row.set(g2bmsg.g2bstatus, "ZAPRIMLJEN");
        const bool linked = m_application.linkSentFile && m_application.linkSentFile(message);

        const Stored stored = store(message);
        if (stored != Stored::No && linked)
            writeStatus(m_application, message);
        return stored;
    }

    Stored procG2bRespMsg(const QString& document) override { return storeResponse(B2gMessage(document)); }

    Stored procG2bRecvMsg(const QString& document, const QString& corId) override {
        B2gMessage message(document);
        if (message.isResponse())
            return storeResponse(message);
        if (!message.envelope)
            return Stored::No;

        const ReceivedKinds& kind = m_application.receivedKind(message.kind);
        readReceived(message, kind, corId);
        if (!isOwn(message))
            return Stored::No;
        if (kind.link)
            kind.link(message);
        if (message.lrn().isEmpty() && message.mrn().isEmpty() && !kind.storedUnlinked)
            return Stored::No;

        const Stored stored = store(message);
        if (stored == Stored::No)
            return stored;
        if (!kind.allocatesIn.isEmpty())
            writeAllocatedNumber(m_application, kind.allocatesIn, message);
        writeStatus(m_application, message);
        return stored;
    }

    Stored procG2bSentDocument(const SentDocument& sent) override {
        B2gMessage message(sent.reqMsg);
        const B2gMessage response(sent.respMsg);
        if (!message.envelope)
            message.kind = response.kind;

        const SentKinds& kind = m_application.sentKind(message.kind);
        readSent(message, kind);
        readOwnDocument(message, kind, sent);
        message.row.set(g2bmsg.sent, sent.sent)
            .set(g2bmsg.accepted, sent.accepted)
            .set(g2bmsg.respcode, sent.accepted ? "ZAPRIMLJEN" : "ODBIJEN")
            .set(g2bmsg.respdata, sent.respMsg)
            .merge(responseColumns(response));
        message.setIfEmpty(g2bmsg.msgsend, message.row[g2bmsg.traderid]);
        message.setIfEmpty(g2bmsg.msgrcp, message.row[g2bmsg.appid]);
        if (!isOwn(message))
            return Stored::No;

        const Stored stored = store(message);
        if (stored != Stored::No && sent.accepted && movesStatusWhenAccepted(message, kind))
            writeStatus(m_application, message);
        return stored;
    }

private:
    static Stored storeResponse(const B2gMessage& response) {
        return response.isResponse() && isOwn(response) ? writeResp2Db(responseColumns(response)) : Stored::No;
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

    void readOwnDocument(B2gMessage& message, const SentKinds& kind, const SentDocument& sent) const {
        if (kind.source.isEmpty())
            return;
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
