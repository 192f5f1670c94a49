#include "g2b/exchange/submission.h"

#include "data/database/db.h"
#include "framework/context/app.h"
#include "g2b/exchange/card_setup.h"
#include "g2b/exchange/failure.h"
#include "g2b/exchange/hand_over.h"
#include "g2b/exchange/service_client.h"
#include "g2b/exchange/work_files.h"
#include "g2b/writing/envelope.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/net/https.h"
#include "platform/sql/select.h"
#include "platform/values/format.h"
#include "platform/xml/xml_document.h"

namespace vestar {
namespace {

using namespace std::chrono_literals;

/// Holds, in one step and in the one order of every holder, the header rows of the document that a press decided on,
/// of those that it decided on with it, and `more`. Whether the document's own row was there; true where it has none.
bool holdDecided(const DecidedOn& decided, std::vector<RowOf> more = {}) {
    if (decided.alongside)
        std::ranges::move(decided.alongside(), std::back_inserter(more));
    if (decided.head)
        more.push_back({decided.head, decided.id});
    const std::vector<RowOf> held = lockRowsInOrder(db(), std::move(more));
    return !decided.head || std::ranges::any_of(held, [&](const RowOf& row) {
        return row.table == decided.head && row.id == decided.id;
    });
}

const char* const askFirst = "Prije ponovnog slanja učitajte odgovore carine.";

/// What this program stored before it left and then did not send, since its commit's answer was lost and the server
/// could not be asked whether it stood: marked as not sent before the next press decides (settleUnsent()).
struct Unsent {
    const Table* head = nullptr;
    qint64 id = 0;
    QString commitMark; ///< by which the store is found
    std::function<void()> mark;
};

std::vector<Unsent>& unsentHere() {
    static std::vector<Unsent> unsent;
    return unsent;
}

/// Test mode also signs with a certificate that is out of date.
QString signedText(const QString& document) {
    const Identity signer = cardIdentity(CardRole::Signer);
    const Certificate& certificate = signer.certificate();
    if (!app().testMode && (now() < certificate.effectiveDate() || now() > certificate.expiryDate()))
        throw Error("Potpisni certifikat na kartici nije važeći.");
    return signEnvelope(document, signer);
}

bool fail(const QString& what, const QString& why) {
    prompts().clearNotice();
    tell((what + '\n' + why).trimmed(), Question::Icon::Stop, "G2B");
    return false;
}

/// One sending of one document.
class Dispatch {
public:
    /// Does all that can fail without the document leaving.
    explicit Dispatch(G2bSend& send)
        : m_send(send), m_envelope(signedEnvelope(send)), m_service(cardIdentity(CardRole::Client), send.appId) {
        // Until the service is known not to have been reached, customs may hold the document.
        m_send.left = true;
        if (const QString guid = messageGuid({{g2bmsg.doctype, m_envelope.text("b2g:Content/b2g:DocType")},
                                              {g2bmsg.tradermsgid, m_envelope.text("RequestHeader/TraderMsgId")}});
            !m_send.repeat && !guid.isEmpty())
            m_send.decided.unsent = [guid] { takeBackUnsent(guid); };
        m_send.overtaken = !storeAsDecided(m_send.decided, [&] { store(); });
        if (m_send.overtaken)
            m_send.left = false;
    }

    bool run() {
        const QString broken = failureOf([&] { post(); });
        const QString unstored = failureOf([&] {
            if (store() == Stored::Before && !m_send.docUuid.isEmpty())
                acknowledge();
        });
        // The server ended the last try of the store so that others could go on, whatever the step made of it: the
        // operator has nothing to repeat, since the document has reached customs.
        const bool endedForAnother = !unstored.isEmpty() && db().endedForAnother() > m_lastTry;

        if (!m_send.sent) {
            keepTemporaryCopy("Send_resp_.xml", broken);
            if (!m_send.left)
                return fail("Dokument nije poslan u G2B sustav.", broken);
            return fail("Dokument nije poslan u G2B sustav ili odgovor nije stigao.", broken + '\n' + askFirst);
        }
        if (m_reply.kind == ServiceReply::Kind::Fault)
            return fail("G2B sustav je odbio dokument.", m_reply.faultText());
        if (!m_send.accepted)
            return fail("G2B sustav nije potvrdio primitak dokumenta.", askFirst);
        if (endedForAnother)
            return fail("G2B sustav je zaprimio dokument, ali potvrda nije spremljena jer su drugi korisnici u isto "
                        "vrijeme radili s istim podacima. Ne šaljite ga ponovno.",
                        {});
        if (!unstored.isEmpty())
            return fail("G2B sustav je zaprimio dokument, ali potvrda nije spremljena. Ne šaljite ga ponovno.",
                        unstored);
        // Until the next notice, so that the operator sees it after the list or the editor is read again.
        notify(QString("Slanje dokumenta u G2B sustav završeno: poruka %1 poslana je %2 i G2B sustav ju je zaprimio.")
                   .arg(m_envelope.text("b2g:Content/b2g:DocType").section('-', 0, 0), displayMoment(now())));
        return true;
    }

private:
    /// Customs refuses a document whose signature does not hold, so none leaves that it would refuse.
    static XmlElement signedEnvelope(const G2bSend& send) {
        const XmlElement envelope = XmlDocument::fromText(send.document, "G2B dokument").root();
        if (!send.isSigned)
            throw Error("Dokument nije potpisan.");
        verifyEnvelope(send.document, cardIdentity(CardRole::Signer).certificate());
        return envelope;
    }

    void post() {
        keepTemporaryCopy("Send_req_.xml", m_send.document);
        QString raw;
        try {
            raw = m_service.sendDocument(m_send.document);
        } catch (const Undelivered&) {
            m_send.left = false;
            throw;
        }
        keepTemporaryCopy("Send_resp_.xml", raw);
        m_send.sent = true;
        m_reply = ServiceReply::classify(raw);
        if (m_reply.kind == ServiceReply::Kind::Document) {
            m_send.docUuid = XmlDocument::fromText(m_reply.text, "Odgovor").root().text("ResponseHeader/DocUuid");
            m_send.accepted = true;
        }
    }

    /// Stores the document as things stand, in place of its earlier row that no confirmation had reached. The row
    /// keeps its place among the stored messages: a repeat is the message that may have reached the service then, so
    /// a reply stored since may still be its answer.
    Stored store() const {
        return handOver(m_send.appId, [&](MessageProcessor& processor) {
            m_lastTry = db().endedForAnother();
            SentDocument sent{.reqMsg = m_send.document,
                              .respMsg = m_reply.text,
                              .corId = m_send.docGuid,
                              .docObjId = m_send.docObjId,
                              .version = m_send.version,
                              .appId = m_send.appId,
                              .isSigned = m_send.isSigned,
                              .sent = m_send.left,
                              .accepted = m_send.accepted};
            // Every document that the store holds, before any row of its messages, as every holder takes them: the
            // press's own, those that it decided on with it, and those whose status the outcome moves.
            holdDecided(m_send.decided, processor.documentsOfSent(sent));
            if (const QString id = m_envelope.text("RequestHeader/TraderMsgId"); !id.isEmpty()) {
                const Sql earlier =
                    equals(g2bmsg.tradermsgid, id) && isBlank(g2bmsg.docuuid) && equals(g2bmsg.accepted, false);
                if (const std::optional<Record> first = select(g2bmsg)
                                                            .columns({g2bmsg.uq_id, g2bmsg.docversion})
                                                            .where(earlier)
                                                            .orderBy(g2bmsg.uq_id)
                                                            .first(db())) {
                    sent.place = (*first)[g2bmsg.uq_id];
                    // A repeat was made of the document as it was when it first left.
                    if (sent.version.isNull())
                        sent.version = (*first)[g2bmsg.docversion];
                    deleteRows(db(), g2bmsg, earlier && notEquals(g2bmsg.uq_id, sent.place));
                }
            }
            return processor.procG2bSentDocument(sent);
        });
    }

    void acknowledge() const {
        if (!attempt([&] { m_service.acknowledge(m_send.docUuid); }))
            dropCard();
    }

    G2bSend& m_send;
    XmlElement m_envelope;
    ServiceClient m_service;
    ServiceReply m_reply;
    /// What the server had ended when the last try of the store began (Database::endedForAnother()).
    mutable int m_lastTry = 0;
};

} // namespace

bool g2bSignDocument(G2bSend& send) {
    notify("Potpisujem dokument");
    keepTemporaryCopy("Sign_req_.xml", send.document);
    const QString failure = failureOf([&] { send.document = signedText(send.document); });
    send.isSigned = failure.isEmpty();
    if (!send.isSigned) {
        // The card may have been pulled out, and then its session never works again.
        dropCard();
        notify("Potpisivanje dokumenta nije uspjelo \n" + failure, 5s);
        return false;
    }
    keepTemporaryCopy("Sign_resp_.xml", send.document);
    notify("Potpisivanje dokumenta završeno ", 1s);
    return true;
}

bool g2bSendDocument(G2bSend& send) {
    notify(QString("Slanje dokumenta u G2B sustav u toku") +
           (app().testMode ? " (Test okolina) " : "(Produkcijska okolina)"));
    send.left = send.sent = send.accepted = false;
    send.docUuid.clear();

    send.overtaken = false;

    std::optional<Dispatch> dispatch;
    const QString failure = failureOf([&] { dispatch.emplace(send); });
    if (send.overtaken) {
        prompts().clearNotice();
        return false;
    }
    return dispatch ? dispatch->run() : fail("Dokument nije poslan u G2B sustav.", failure);
}

bool storeAsDecided(const DecidedOn& decided, const std::function<void()>& store) {
    try {
        return inTransaction(db(), [&] {
            // A document deleted meanwhile holds nothing that the decision could read again.
            if (!holdDecided(decided))
                throw Error("Dokument je u međuvremenu obrisao drugi korisnik.");
            if (decided.unchanged && !decided.unchanged())
                return false;
            store();
            return true;
        });
    } catch (const DatabaseError& error) {
        if (error.lostAnswer() != LostAnswer::Unknown)
            throw;
        // Nothing has left, and the server could not be asked whether the store stood: the next press looks first.
        if (decided.unsent && !error.mark().isEmpty())
            unsentHere().push_back({decided.head, decided.id, error.mark(), decided.unsent});
        throw Error(
            "Veza s bazom podataka prekinuta je pri spremanju zapisa o slanju, pa ništa nije poslano i slanje se "
            "može ponoviti.",
            Error::database, error.details());
    }
}

void settleUnsent() {
    std::vector<Unsent>& unsent = unsentHere();
    while (!unsent.empty()) {
        const Unsent& first = unsent.front();
        switch (lookForMark(db(), first.commitMark)) {
        case StepFound::Unknown:
            throw Error("Baza podataka još nije dostupna, pa se ne može provjeriti zapis o ranijem slanju koje nije "
                        "obavljeno. Pokušajte ponovno kad baza bude dostupna.");
        case StepFound::InProgress:
            throw Error("Još se ne zna je li spremljen zapis o ranijem slanju koje nije obavljeno: baza podataka to "
                        "spremanje još nije dovršila. Pokušajte ponovno malo kasnije.");
        case StepFound::Stood:
            inTransaction(db(), [&] {
                holdDecided({first.head, first.id});
                first.mark();
            });
            break;
        case StepFound::NotStored: break;
        }
        unsent.erase(unsent.begin());
    }
}

} // namespace vestar
