#include "g2b/exchange/sender.h"

#include "data/database/db.h"
#include "data/model/model.h"
#include "framework/tree/task.h"
#include "g2b/exchange/client_folders.h"
#include "g2b/exchange/failure.h"
#include "g2b/exchange/g2b_data.h"
#include "g2b/exchange/submission.h"
#include "g2b/processors/answered.h"
#include "g2b/processors/application.h"
#include "g2b/processors/message.h"
#include "g2b/processors/status.h"
#include "g2b/tables.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/values/format.h"
#include "platform/xml/xml_document.h"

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

enum class Reference { Its, Any };

/// The messages that the office sends for the document of `message`: of its LRN or MRN (or of any that it had),
/// filed under its `cguid`, and of its own kinds, so that a declaration's last message is never its fulfilment's,
/// which shares all three.
Sql ownMessagesOf(const OutgoingMessage& message, Reference reference = Reference::Its) {
    const ApplicationRules* rules = findApplication(message.choice.application.appId);
    const Sql kinds = rules ? ofKinds(rules->familyOf(message.choice.scheme)) : Sql();
    return (reference == Reference::Any ? Sql() : ofDocument(message)) && mayHaveReachedTheService() &&
           (message.docGuid.isEmpty() ? Sql() : equals(g2bmsg.corid, message.docGuid)) && kinds;
}

/// The kinds of the answersOf() a message, oldest first.
QStringList answersTo(const Record& sent, const QList<Record>& unknown) {
    QStringList kinds;
    for (const Record& answer : select(g2bmsg)
                                    .columns({g2bmsg.msgtype, g2bmsg.doctype})
                                    .where(answersOf(sent, unknown))
                                    .orderBy(g2bmsg.uq_id)
                                    .rows(db()))
        kinds << kindOf(answer);
    return kinds;
}

/// Whether customs granted the cancellation that the office asked for by `sent`: a decision that answers it says so.
/// One that refuses it leaves the declaration as it stood.
bool cancellationGranted(const Record& sent, const ApplicationRules& rules) {
    const QList<Record> unknown =
        isEmpty(sent[g2bmsg.docuuid]) ? repliesUnderUnknownIds(sent).answers : QList<Record>();
    return std::ranges::any_of(
        select(g2bmsg)
            .columns({g2bmsg.g2bdata})
            .where(answersOf(sent, unknown) && ofKinds({rules.cancellationDecision}))
            .rows(db()),
        [](const Record& decision) { return grantsCancellation(B2gMessage(decision[g2bmsg.g2bdata])); });
}

/// The program stores its message before it leaves; the desktop client's went when customs received it, or, without
/// the receipt, when the client wrote it into its sent folder (see readSentFiles()).
QDateTime wentAt(const Record& row) {
    if (row[g2bmsg.g2bstatus] == sentByTheClient && !isEmpty(row[g2bmsg.rcvtstmp]))
        return row[g2bmsg.rcvtstmp];
    return row[g2bmsg.crtstamp];
}

/// What the office knows of one of its messages to customs.
LastSent standingOf(const Record& row, const OutgoingMessage& message) {
    const ApplicationRules* rules = findApplication(message.choice.application.appId);
    const RepliesUnderUnknownIds unknown =
        isEmpty(row[g2bmsg.docuuid]) ? repliesUnderUnknownIds(row) : RepliesUnderUnknownIds();
    const QStringList answers = answersTo(row, unknown.answers);
    QStringList mayBe;
    for (const Record& reply : unknown.mayAnswer)
        mayBe << kindOf(reply);
    const LastSent::Stands stands = !answers.isEmpty() ? LastSent::Stands::Answered
                                    : row[g2bmsg.accepted] || !isEmpty(row[g2bmsg.docuuid])
                                        ? LastSent::Stands::Awaited
                                        : LastSent::Stands::MayHaveLeft;
    QStringList refusals;
    if (rules)
        std::ranges::copy_if(answers, std::back_inserter(refusals),
                             [&](const QString& kind) { return rules->refuses(kind); });
    const QString lrn = row[g2bmsg.locrefnum].trimmed();
    return LastSent{.stands = stands,
                    .kind = kindOf(row),
                    .went = wentAt(row),
                    .answers = answers.join(", "),
                    .refusals = refusals.join(", "),
                    .mayBeAnswers = mayBe.join(", "),
                    .docUuid = row[g2bmsg.docuuid].trimmed(),
                    .document = row[g2bmsg.g2bdata],
                    .content = messageContent(row[g2bmsg.g2bdata]),
                    .answerAwaited = !rules || !rules->answersNothing(kindOf(row)),
                    .reference = lrn.isEmpty() ? row[g2bmsg.movrefnum].trimmed() : lrn,
                    .row = row[g2bmsg.uq_id]};
}

/// The rows of the document's own messages, newest first, of these kinds (all when none is named). One that customs
/// refused with a fault it does not hold. What customs said to each is read only for those that a press weighs.
QList<Record> ownMessages(const OutgoingMessage& message, const QStringList& kinds = {},
                          Reference reference = Reference::Its) {
    QList<Record> rows =
        select(g2bmsg)
            .columns({g2bmsg.uq_id, g2bmsg.appid, g2bmsg.msgtype, g2bmsg.doctype, g2bmsg.accepted, g2bmsg.docuuid,
                      g2bmsg.msgid, g2bmsg.tradermsgid, g2bmsg.respdata, g2bmsg.crtstamp, g2bmsg.rcvtstmp,
                      g2bmsg.g2bstatus, g2bmsg.g2bdata, g2bmsg.locrefnum, g2bmsg.movrefnum})
            .where(ownMessagesOf(message, reference) && (kinds.isEmpty() ? Sql() : ofKinds(kinds)))
            .orderByDescending(g2bmsg.uq_id)
            .rows(db());
    rows.removeIf(refusedWithFault);
    return rows;
}

/// The newest message of the document under another LRN than it has now that customs may hold (it may have left,
/// customs took it, or answered it and refused nothing), of those sent since the last under its LRN now.
std::optional<LastSent> underAnotherReference(const OutgoingMessage& message) {
    if (message.docGuid.isEmpty() || message.lrn.isEmpty())
        return std::nullopt;
    QStringList weighed;
    for (const Record& row : select(g2bmsg)
                                 .columns({g2bmsg.locrefnum, g2bmsg.movrefnum, g2bmsg.respdata})
                                 .where(ownMessagesOf(message, Reference::Any))
                                 .orderByDescending(g2bmsg.uq_id)
                                 .rows(db())) {
        if (refusedWithFault(row))
            continue;
        const QString lrn = row[g2bmsg.locrefnum].trimmed();
        const QString mrn = row[g2bmsg.movrefnum].trimmed();
        if (lrn.isEmpty() || lrn == message.lrn || (!message.mrn.isEmpty() && mrn == message.mrn))
            break;
        if (weighed.contains(lrn))
            continue;
        weighed << lrn;
        // Its answers are those of the LRN that it went under.
        OutgoingMessage under = message;
        under.lrn = lrn;
        under.mrn = mrn;
        const QList<Record> messages = ownMessages(under);
        if (messages.empty())
            continue;
        if (const LastSent newest = standingOf(messages.front(), under);
            newest.stands != LastSent::Stands::Answered || newest.refusals.isEmpty())
            return newest;
    }
    return std::nullopt;
}

/// The messages of the kinds of `message` that may have reached customs under its LRN or MRN, of any document.
Sql underItsReference(const OutgoingMessage& message, const ApplicationRules& rules) {
    return ofDocument(message) && mayHaveReachedTheService() && !isBlank(g2bmsg.corid) &&
           ofKinds(rules.familyOf(message.choice.scheme));
}

/// The newest message that customs may hold (as above) of another document under the LRN or MRN of this one, of the
/// same kinds: a copy of a declaration under its LRN, a second arrival notification of its movement.
std::optional<OtherHolder> anotherDocumentsMessage(const OutgoingMessage& message) {
    const ApplicationRules* rules = findApplication(message.choice.application.appId);
    if (message.docGuid.isEmpty() || !rules)
        return std::nullopt;
    QStringList weighed;
    for (const Record& row : select(g2bmsg)
                                 .columns({g2bmsg.corid, g2bmsg.locrefnum, g2bmsg.movrefnum, g2bmsg.respdata})
                                 .where(underItsReference(message, *rules) && notEquals(g2bmsg.corid, message.docGuid))
                                 .orderByDescending(g2bmsg.uq_id)
                                 .rows(db())) {
        const QString document = row[g2bmsg.corid].trimmed();
        if (refusedWithFault(row) || weighed.contains(document))
            continue;
        weighed << document;
        OutgoingMessage other = message;
        other.docGuid = document;
        other.lrn = row[g2bmsg.locrefnum].trimmed();
        other.mrn = row[g2bmsg.movrefnum].trimmed();
        const QList<Record> messages = ownMessages(other);
        if (messages.empty())
            continue;
        LastSent newest = standingOf(messages.front(), other);
        if (newest.stands == LastSent::Stands::Answered && !newest.refusals.isEmpty())
            continue;
        const bool sameLrn = !message.lrn.isEmpty() && other.lrn == message.lrn;
        newest.reference = sameLrn ? message.lrn : message.mrn;
        return OtherHolder{OtherHolder::Whose::Another, std::move(newest), sameLrn ? "LRN" : "MRN"};
    }
    return std::nullopt;
}

/// Whether two readings of a message stand alike for a decision: the same row, standing as it did with the same
/// answers and refusals; or none of both. When it went is not weighed.
bool standsAlike(const LastSent* one, const LastSent* another) {
    if (!one || !another)
        return !one && !another;
    return one->row == another->row && one->kind == another->kind && one->stands == another->stands &&
           one->answers == another->answers && one->refusals == another->refusals;
}

bool holdsAlike(const std::optional<OtherHolder>& one, const std::optional<OtherHolder>& another) {
    if (!one || !another)
        return !one && !another;
    return one->whose == another->whose && standsAlike(&one->sent, &another->sent);
}

/// The other documents whose messages a decision on `message` reads: every document of its table under its LRN or
/// MRN, and every one whose messages of its kinds went under them, whatever its numbers are now, which
/// anotherHolder() weighs; the declaration under whose `cguid` its messages are filed, whose cancellation stops
/// them too (a fulfilment of conditions'), which the writer of that cancellation holds; and the declarations of the
/// movement that its MRN names, whose cancellation the operator is asked about (an arrival notification's).
std::vector<RowOf> weighedDocuments(const OutgoingMessage& message) {
    std::vector<RowOf> rows;
    const auto hold = [&](const Table& table, const Sql& condition) {
        for (const Record& row : select(table).columns({table.uq_id}).where(condition).rows(db()))
            rows.push_back({&table, row[table.uq_id]});
    };
    const ApplicationRules* rules = findApplication(message.choice.application.appId);
    if (message.head && rules && (!message.lrn.isEmpty() || !message.mrn.isEmpty())) {
        const Table& head = *message.head;
        QList<Sql> under;
        const auto byNumber = [&](const char* column, const QString& number) {
            if (const DeclaredColumn* field = number.isEmpty() ? nullptr : head.findColumn(column))
                under << equals(*field, number);
        };
        byNumber("locrefnum", message.lrn);
        byNumber("movrefnum", message.mrn);
        QList<Value> documents;
        for (const Record& row :
             select(g2bmsg).columns({g2bmsg.corid}).where(underItsReference(message, *rules)).rows(db())) {
            if (!documents.contains(row[g2bmsg.corid]))
                documents << row[g2bmsg.corid];
        }
        if (!documents.isEmpty())
            under << isIn(head.cguid, documents);
        if (!under.isEmpty())
            hold(head, anyOf(under));
    }
    if (const Table* declarations = rules ? headerOf(rules->declarations) : nullptr) {
        QList<Sql> of;
        if (!message.docGuid.isEmpty())
            of << equals(declarations->cguid, message.docGuid);
        // And the declarations of the movement that it names, under whose lock customs' decision to cancel that
        // movement is stored, which stops the message until the operator says otherwise.
        if (const DeclaredColumn* movement = message.mrn.isEmpty() ? nullptr : declarations->findColumn("movrefnum"))
            of << equals(*movement, message.mrn);
        if (!of.isEmpty())
            hold(*declarations, anyOf(of));
    }
    return rows;
}

/// A message by which customs may already hold the document that would go: its own under another LRN, or another
/// document's under its LRN or MRN.
std::optional<OtherHolder> anotherHolder(const OutgoingMessage& message) {
    if (std::optional<LastSent> own = underAnotherReference(message))
        return OtherHolder{OtherHolder::Whose::ThisUnderAnotherLrn, std::move(*own)};
    return anotherDocumentsMessage(message);
}

/// The document's messages, under every LRN that it had, that customs may still answer, with what it said to each:
/// each that may have reached it and that it did not refuse, however long ago it went. Whatever customs says to any of
/// them may change what a press decides: the MRN of the declaration after a message that customs does not answer, or
/// the refusal of an amendment after a cancellation was asked for.
QList<LastSent> answerable(const OutgoingMessage& message) {
    QList<LastSent> messages;
    for (const Record& row : ownMessages(message, {}, message.docGuid.isEmpty() ? Reference::Its : Reference::Any)) {
        if (LastSent sent = standingOf(row, message); sent.refusals.isEmpty())
            messages << std::move(sent);
    }
    return messages;
}

/// The ids of the answerable() messages; "" for one whose id the office never learned.
QStringList answerableIds(const OutgoingMessage& message) {
    QStringList ids;
    for (const LastSent& sent : answerable(message)) {
        if (!ids.contains(sent.docUuid))
            ids << sent.docUuid;
    }
    return ids;
}

/// Whether one of the answerable() messages of a kind that customs answers still awaits its answer.
bool answerAwaited(const OutgoingMessage& message) {
    return std::ranges::any_of(answerable(message), [](const LastSent& sent) {
        return sent.stands != LastSent::Stands::Answered && sent.answerAwaited;
    });
}

/// The newest of customs' decisions among `decisions` that grants a cancellation, as the decision itself: it has no
/// answers, and went when the office stored it.
std::optional<LastSent> grantingDecision(const Sql& decisions, const ApplicationRules& rules) {
    for (const Record& decision : select(g2bmsg)
                                      .columns({g2bmsg.uq_id, g2bmsg.msgtype, g2bmsg.doctype, g2bmsg.g2bdata,
                                                g2bmsg.crtstamp, g2bmsg.locrefnum, g2bmsg.movrefnum})
                                      .where(decisions && ofKinds({rules.cancellationDecision}) && !sentByTheOffice())
                                      .orderByDescending(g2bmsg.uq_id)
                                      .rows(db())) {
        if (!grantsCancellation(B2gMessage(decision[g2bmsg.g2bdata])))
            continue;
        const QString lrn = decision[g2bmsg.locrefnum].trimmed();
        const QString mrn = decision[g2bmsg.movrefnum].trimmed();
        return LastSent{.kind = kindOf(decision),
                        .went = decision[g2bmsg.crtstamp],
                        .document = decision[g2bmsg.g2bdata],
                        .answerAwaited = false,
                        .reference = mrn.isEmpty() ? lrn : mrn,
                        .row = decision[g2bmsg.uq_id]};
    }
    return std::nullopt;
}

/// The document's cancellation that customs granted, by the decision that its rules name: the answer to the office's
/// request, or a decision filed under the document by which customs cancelled it of its own accord. It is the
/// cancellation of every message filed under the document, also of one that is not of its kinds: a declaration's
/// fulfilment of conditions, which may carry only the MRN where the cancellation was stored under the LRN, goes no
/// more than the declaration once customs cancelled it.
std::optional<LastSent> grantedCancellation(const OutgoingMessage& message) {
    const ApplicationRules* rules = findApplication(message.choice.application.appId);
    if (!rules || rules->cancellationDecision.isEmpty())
        return std::nullopt;
    const QStringList family = rules->familyOf(message.choice.scheme);
    for (const auto& [kind, answers] : rules->answeredBy) {
        if (!answers.contains(rules->cancellationDecision))
            continue;
        OutgoingMessage cancellation = message;
        cancellation.choice.scheme = kind;
        const bool ownKinds = std::ranges::any_of(family, [&](const QString& each) { return each.left(5) == kind; });
        for (const Record& row :
             ownMessages(cancellation, {}, ownKinds || message.docGuid.isEmpty() ? Reference::Its : Reference::Any)) {
            if (cancellationGranted(row, *rules))
                return standingOf(row, message);
        }
    }
    return grantingDecision(message.docGuid.isEmpty() ? ofDocument(message) : equals(g2bmsg.pcguid, message.docGuid),
                            *rules);
}

/// The cancellation that customs granted of the movement whose MRN the message names, where that is not the
/// document's own: the arrival notification of a movement whose declaration customs cancelled.
std::optional<LastSent> cancelledMovement(const OutgoingMessage& message) {
    const ApplicationRules* rules = findApplication(message.choice.application.appId);
    if (!rules || rules->cancellationDecision.isEmpty() || message.mrn.isEmpty())
        return std::nullopt;
    return grantingDecision(equals(g2bmsg.movrefnum, message.mrn), *rules);
}

/// What a press weighs of the message that the document now needs.
Pending pendingOf(const OutgoingMessage& message) {
    return Pending{message.choice.scheme,
                   messageContent(message.document),
                   message.choice.againWhenChanged,
                   message.weighed,
                   message.mrn,
                   message.registration,
                   message.lrn,
                   message.choice.amends};
}

/// What each kind of the document's own messages stands at: the newest of each, and the cancellation that customs
/// granted.
Standing standingOfDocument(const OutgoingMessage& message) {
    Standing standing;
    QStringList seen;
    for (const Record& row : ownMessages(message)) {
        if (const QString kind = kindOf(row).left(5); !seen.contains(kind)) {
            seen << kind;
            standing.newest << standingOf(row, message);
        }
    }
    standing.cancelled = grantedCancellation(message);
    if (!standing.cancelled)
        standing.movementCancelled = cancelledMovement(message);
    return standing;
}

/// The newest of the document's own messages of these kinds that customs holds: it took it, with or without the
/// receipt reaching the office (it answered it), and did not refuse it.
std::optional<HeldMessage> newestHeld(const OutgoingMessage& message, const QStringList& kinds) {
    for (const Record& row : ownMessages(message, kinds)) {
        if (const LastSent sent = standingOf(row, message);
            sent.stands != LastSent::Stands::MayHaveLeft && sent.refusals.isEmpty())
            return HeldMessage{sent.kind, sent.went, sent.content, sent.answers};
    }
    return std::nullopt;
}

/// Told where what would go is what the service holds: whatever was changed since is not part of the message, or is
/// as it was.
void tellHeld(const MessageRoad& road, const QString& before, const QString& held) {
    const QString service = road.service.toLower();
    tell(QString(
             "%1%2\nOno što je u dokumentu promijenjeno, a poruka to ne nosi, %3 ne dobiva nijednom porukom, pa to ne "
             "treba slati.\nAko %3 treba dobiti još nešto, ispravite to u dokumentu, snimite ga i pošaljite ponovno.")
             .arg(before.isEmpty() ? QString() : before + '\n', held, service),
         Question::Icon::Information, road.title);
}

/// Only the operator knows whether the service said it never got the message. Then the very document it may hold
/// goes again, so that the service meets a repeat of what it knows and not a second declaration.
bool repeatConfirmed(const MessageRoad& road, const LastSent& last) {
    const QString later =
        road.fetch ? "\nUčitajte odgovore kasnije gumbom \"Obnovi prikaz\" ili provjerite kod carine." : QString();
    // A reply that may be its own is not taken for it, lest it settle the wrong document.
    const QString unclear =
        last.mayBeAnswers.isEmpty()
            ? QString("%1 još nije odgovorila na poruku %2 poslanu %3, pa se ne zna je li je zaprimila.")
                  .arg(road.service, last.kind, displayMoment(last.went))
            : QString("%1 je poslala odgovor %4 koji je možda odgovor na poruku %2 poslanu %3, a možda na drugu poruku "
                      "čija potvrda primitka nije stigla, pa nije pridružen nijednoj od njih i ne zna se je li %5 "
                      "zaprimila ovu poruku. Odgovor se vidi među G2B porukama.")
                  .arg(road.service, last.kind, displayMoment(last.went), last.mayBeAnswers, road.service.toLower());
    const Question question{
        .text = QString("%1 Da ne bi stigla dvaput, poruka nije ponovno poslana.%2\n\nAko je %3 potvrdila da poruku "
                        "nije zaprimila, poslati joj istu poruku još jednom?")
                    .arg(unclear, later, road.service.toLower()),
        .title = road.title,
        .buttons = {" Ne ", " Da "},
        .icon = Question::Icon::Warning,
        .defaultButton = 0};
    return prompts().ask(question) == 1;
}

/// What customs would hold twice, of a document whose message of this kind goes while customs may hold another.
QString heldTwice(const QString& kind, const QString& reference) {
    if (reference == "LRN")
        return "dokument pod tim LRN-om";
    if (kind.startsWith("CC007"))
        return "obavijest o dolasku tog prijevoza";
    if (kind.startsWith("CC044"))
        return "napomene o istovaru tog prijevoza";
    return QString("dokument pod tim %1-om").arg(reference);
}

/// Customs may already hold the document that would go: this one under the LRN that it had then, or another one
/// under the same LRN or MRN. The message would be a second document to customs, and only the operator can say that
/// it should go all the same.
bool anotherHolderConfirmed(const MessageRoad& road, const OtherHolder& holder, const Pending& next) {
    const QString service = road.service.toLower();
    const LastSent& other = holder.sent;
    const QString& label = holder.shared;
    const QString subject = heldTwice(next.kind, label);
    const QString went = holder.whose == OtherHolder::Whose::ThisUnderAnotherLrn
                             ? QString("Poruka %1 ovog dokumenta poslana je %2 pod LRN-om %3")
                                   .arg(other.kind, displayMoment(other.went), other.reference)
                             : QString("Poruka %1 drugog dokumenta s istim %2-om %3 poslana je %4")
                                   .arg(other.kind, label, other.reference, displayMoment(other.went));
    const QString holds =
        other.stands == LastSent::Stands::MayHaveLeft
            ? QString("%1, a %2 nije potvrdila da ju je zaprimila, pa možda već ima %3.").arg(went, service, subject)
        : other.stands == LastSent::Stands::Awaited
            ? QString("%1 i %2 ju je zaprimila, pa ima %3.").arg(went, service, subject)
            : QString("%1 i na nju je stigao odgovor: %2, pa %3 ima %4.").arg(went, other.answers, service, subject);
    const QString ask = holder.whose == OtherHolder::Whose::ThisUnderAnotherLrn
                            ? QString("Pošalje li se sada pod LRN-om %1, %2 bi mogla imati isti dokument dvaput.\n\n"
                                      "Poslati ga ipak pod LRN-om %1?")
                                  .arg(next.reference, service)
                            : QString("Pošalje li se i ovaj dokument, %1 bi mogla imati %2 dvaput.\n\nPoslati ga ipak?")
                                  .arg(service, subject);
    const Question question{.text = holds + '\n' + ask,
                            .title = road.title,
                            .buttons = {" Ne ", " Da "},
                            .icon = Question::Icon::Warning,
                            .defaultButton = 0};
    return prompts().ask(question) == 1;
}

/// The service cancelled the movement that the message names: only the operator can say that it should go all the
/// same.
bool cancelledMovementConfirmed(const MessageRoad& road, const LastSent& decision, const Pending& next) {
    const Question question{
        .text = QString("%1 je porukom %2 primljenom %3 poništila deklaraciju s MRN-om %4.\nPoruka %5 odnosi se na "
                        "tu deklaraciju.\n\nPoslati je ipak?")
                    .arg(road.service, decision.kind, displayMoment(decision.went), decision.reference, next.kind),
        .title = road.title,
        .buttons = {" Ne ", " Da "},
        .icon = Question::Icon::Warning,
        .defaultButton = 0};
    return prompts().ask(question) == 1;
}

} // namespace

std::optional<LastSent> heldUnanswered(const CustomsApplication& application, const QString& scheme,
                                       const QString& docGuid) {
    if (docGuid.isEmpty())
        return std::nullopt;
    const OutgoingMessage message{.choice = {application, scheme}, .docGuid = docGuid};
    for (LastSent& sent : answerable(message)) {
        if (sent.stands != LastSent::Stands::Answered && sent.answerAwaited)
            return std::move(sent);
    }
    return std::nullopt;
}

QString messageContent(const QString& document) {
    QString content;
    const std::function<void(const XmlElement&)> walk = [&](const XmlElement& element) {
        if (element.localName() == "TechnicalHeader")
            return;
        content += '<' + element.localName() + '>';
        const QList<XmlElement> children = element.children();
        if (children.isEmpty())
            content += element.text();
        for (const XmlElement& child : children)
            walk(child);
        content += "</>";
    };
    try {
        for (const XmlElement& message :
             XmlDocument::fromText(document, "poruka").root().children("b2g:Content/b2g:Data/*"))
            walk(message);
    } catch (const ParseError&) {
        return {};
    }
    return content;
}

const LastSent* Standing::of(const QString& kind) const {
    const auto found =
        std::ranges::find_if(newest, [&](const LastSent& sent) { return sent.kind.left(5) == kind.left(5); });
    return found == newest.end() ? nullptr : &*found;
}

bool Standing::decidesAlike(const Standing& other, const QStringList& kinds) const {
    const auto alike = standsAlike;
    const auto cancellation = [](const std::optional<LastSent>& of) { return of ? &*of : nullptr; };
    return alike(cancellation(cancelled), cancellation(other.cancelled)) &&
           alike(cancellation(movementCancelled), cancellation(other.movementCancelled)) &&
           std::ranges::all_of(kinds, [&](const QString& kind) { return alike(of(kind), other.of(kind)); });
}

Clearance clearToSend(const MessageRoad& road, const std::function<std::optional<Pending>()>& pending) {
    // What this program knows that it did not send is never taken for what may have left.
    settleUnsent();
    Standing standing = road.standing();
    std::optional<Pending> next = pending();
    if (!next)
        return {Clearance::Leaves::Nothing};
    const auto unanswered = [&] {
        return std::ranges::any_of(next->dependsOn(), [&](const QString& kind) {
            const LastSent* sent = standing.of(kind);
            return sent && sent->stands != LastSent::Stands::Answered;
        });
    };
    if (road.fetch && (unanswered() || (road.awaited && road.awaited()))) {
        // Answers that could not be read are not answers awaited: nothing goes, and the operator was told why.
        if (!road.fetch())
            return {Clearance::Leaves::Nothing};
        standing = road.standing();
        // What came may change the message: an MRN makes an amendment of it, a refusal names what to mend.
        next = pending();
        if (!next)
            return {Clearance::Leaves::Nothing};
    }
    if (const std::optional<LastSent>& cancellation = standing.cancelled) {
        const QString how = cancellation->answers.isEmpty()
                                ? QString("%1 je sama poništila dokument porukom %2 primljenom %3.")
                                      .arg(road.service, cancellation->kind, displayMoment(cancellation->went))
                                : QString("Poruka %1 poslana je %2 i %3 je odgovorom %4 poništila dokument.")
                                      .arg(cancellation->kind, displayMoment(cancellation->went),
                                           road.service.toLower(), cancellation->answers);
        tell(how + "\nPoništenom dokumentu ništa se više ne šalje, pa poruka nije poslana.",
             Question::Icon::Information, road.title);
        return {Clearance::Leaves::Nothing};
    }
    // Whatever would go of a cancelled movement, a repeat too, the operator says first.
    const auto ofCancelledMovement = [&] {
        return standing.movementCancelled && !cancelledMovementConfirmed(road, *standing.movementCancelled, *next);
    };
    for (const QString& kind : next->dependsOn()) {
        if (const LastSent* sent = standing.of(kind); sent && sent->stands == LastSent::Stands::MayHaveLeft) {
            if (!repeatConfirmed(road, *sent) || ofCancelledMovement())
                return {Clearance::Leaves::Nothing};
            return {Clearance::Leaves::Earlier, *sent};
        }
    }
    const auto goes = [&]() -> Clearance {
        if (ofCancelledMovement())
            return {Clearance::Leaves::Nothing};
        const std::optional<OtherHolder> other = road.anotherHolder ? road.anotherHolder() : std::nullopt;
        if (other && !anotherHolderConfirmed(road, *other, *next))
            return {Clearance::Leaves::Nothing};
        return {};
    };
    // The answer to a message of its kind comes first, whether or not the document was changed since, and whatever
    // went after it.
    const LastSent* own = standing.of(next->kind);
    const bool same = own && next->content == own->content;
    if (own && own->stands == LastSent::Stands::Awaited) {
        if (own->answerAwaited && (same || !next->againWhenChanged)) {
            const QString later = road.fetch ? " Kad odgovor stigne, učitajte ga tipkama Ctrl+R ili ponovnim "
                                               "pritiskom na ovaj gumb: poruka se neće poslati dvaput."
                                             : QString();
            tell(QString("Poruka %1 poslana je %2. %3 je zaprimila poruku, a njezin odgovor još se čeka.\nPoruka nije "
                         "ponovno poslana.%4")
                     .arg(own->kind, displayMoment(own->went), road.service, later),
                 Question::Icon::Information, road.title);
            return {Clearance::Leaves::Nothing};
        }
        if (!own->answerAwaited && same) {
            tell(QString("Poruka %1 poslana je %2 i %3 ju je zaprimila. Na poruke te vrste %3 ne odgovara, pa se "
                         "odgovor ne čeka.\nIsta poruka ne šalje se ponovno.")
                     .arg(own->kind, displayMoment(own->went), road.service.toLower()),
                 Question::Icon::Information, road.title);
            return {Clearance::Leaves::Nothing};
        }
    }
    const std::optional<HeldMessage> held =
        next->weighed.isEmpty() || !road.held ? std::nullopt : road.held(next->weighed.keys());
    if (held && !held->content.isEmpty() && next->weighed.value(held->kind) == held->content) {
        if (held->kind.left(5) == next->kind.left(5)) {
            tellHeld(road, {},
                     QString("Izmjena nije poslana jer %2 već ima sve što bi izmjena nosila: to je poslano porukom %1, "
                             "koju je %2 zaprimila %3.")
                         .arg(held->kind, road.service.toLower(), displayMoment(held->went)));
        } else {
            // Nothing was amended yet: what customs holds is the first message itself.
            const QString number = next->number.isEmpty() ? QString() : " i dodijelila deklaraciji MRN " + next->number;
            tell(QString("%1 je zaprimila poruku %2 poslanu %3%4. Od tada se u deklaraciji nije promijenilo ništa od "
                         "onoga što %5 dobiva, pa ništa nije poslano.")
                     .arg(road.service, held->kind, displayMoment(held->went), number, road.service.toLower()),
                 Question::Icon::Information, road.title);
        }
        return {Clearance::Leaves::Nothing};
    }
    if (!own || own->stands != LastSent::Stands::Answered || !same)
        return goes();
    // A refusal of its kind stands until the document is changed.
    if (!own->refusals.isEmpty()) {
        const QString holds = held ? QString("%1 i dalje ima dokument kakav je bio u poruci %2 poslanoj %3.")
                                         .arg(road.service, held->kind, displayMoment(held->went))
                                   : QString("%1 taj dokument nema.").arg(road.service);
        tell(QString("Poruka %1 poslana je %2 i %3 ju je odbila odgovorom %4. %5\nIsta poruka ne šalje se ponovno. "
                     "Razlog odbijanja naveden je u odgovoru %4 među G2B porukama dokumenta: ispravite dokument "
                     "prema njemu i pošaljite ga opet.")
                 .arg(own->kind, displayMoment(own->went), road.service.toLower(), own->refusals, holds),
             Question::Icon::Warning, road.title);
    } else if (road.toldUnchanged) {
        road.toldUnchanged(*own);
    } else if (!next->registration.isEmpty()) {
        tell(QString("%1 je zaprimila poruku %2 poslanu %3 i registrirala obrazac pod brojem %4. Od tada se u "
                     "obrascu nije promijenilo ništa od onoga što %5 dobiva, pa ništa nije poslano.")
                 .arg(road.service, own->kind, displayMoment(own->went), next->registration, road.service.toLower()),
             Question::Icon::Information, road.title);
    } else {
        tellHeld(road,
                 QString("Poruka %1 poslana je %2 i na nju je stigao odgovor: %3.")
                     .arg(own->kind, displayMoment(own->went), own->answers),
                 QString("Sve što bi poruka nosila isto je kao kad je poslana, pa %1 to već ima i ista poruka ne šalje "
                         "se ponovno.")
                     .arg(road.service.toLower()));
    }
    return {Clearance::Leaves::Nothing};
}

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
                            stored.value("movrefnum").text().trimmed(),
                            stored.value("docversion")};
    message.head = dynamic_cast<const Table*>(writer.dataSource(source).description().layout);
    message.headId = stored.value("uq_id").integer();
    const auto made = [&](const QString& scheme) {
        Record options{{"format", "G2B"},
                       {"scheme", scheme},
                       {"TraderMsgId", newTraderMsgId()},
                       {"Content_Description", message.description()}};
        const QString document =
            writer.getData(DataRequest::fromRecord(options.merge(choice.further))).value("data").text();
        if (document.isEmpty())
            throw Error(QString("Poruka %1 nije izrađena.").arg(scheme));
        return document;
    };
    message.document = made(choice.scheme);
    // Of the same read, so that both say what the document says now.
    if (!choice.amends.isEmpty())
        message.weighed = {{choice.scheme, messageContent(message.document)},
                           {choice.amends, messageContent(made(choice.amends))}};
    return message;
}

SendOutcome sendG2b(const Composer& compose) {
    while (true) {
        std::optional<OutgoingMessage> message;
        Clearance cleared;
        // What the decision read, and of which message: under the lock it is read again of the same.
        OutgoingMessage readOf;
        Standing read;
        // Whether the decision weighed another holder of the document, and which it found.
        bool holderWeighed = false;
        std::optional<OtherHolder> holder;
        const auto decide = [&] {
            // What the desktop client sent or fetched counts as much as what the program did, refreshed or not.
            readSentFiles(SentFiles::All);
            readReceivedFiles();
            message = compose();
            if (!message)
                return;
            const OutgoingMessage first = *message;
            bool fetched = false;
            const MessageRoad road{
                .service = "Carina",
                .standing =
                    [&] {
                        readOf = *message;
                        read = standingOfDocument(readOf);
                        return read;
                    },
                .fetch =
                    [&] {
                        fetched = true;
                        const QStringList ids = answerableIds(first);
                        return gateway(first.choice.application.appId)->execTask("G2BANSWERS", {}, &ids);
                    },
                .awaited = [&] { return answerAwaited(first); },
                .held = [&](const QStringList& kinds) { return newestHeld(*message, kinds); },
                .anotherHolder =
                    [&] {
                        holderWeighed = true;
                        holder = anotherHolder(*message);
                        return holder;
                    }};
            cleared = clearToSend(road, [&]() -> std::optional<Pending> {
                // What came may change the message: an MRN makes an amendment of it, a refusal names what to mend.
                if (fetched)
                    message = compose();
                if (!message)
                    return std::nullopt;
                return pendingOf(*message);
            });
        };
        // The server's absence that an earlier step of the press told is not told again.
        bool toldBefore = false;
        const QString failure = failureOf([&] {
            try {
                decide();
            } catch (const std::exception& error) {
                toldBefore = toldAlready(error);
                throw;
            }
        });
        if (!failure.isEmpty()) {
            if (!toldBefore)
                tell("Dokument nije poslan u G2B sustav.\n" + failure, Question::Icon::Stop, "G2B");
            return SendOutcome::NotSent;
        }
        if (!message || cleared.leaves == Clearance::Leaves::Nothing)
            return SendOutcome::Withheld;
        const OutgoingMessage decided = *message;
        G2bSend send{message->document, message->choice.application.appId, message->docGuid, message->docObjId,
                     message->version};
        // Another press's message of these kinds, or a repeat of one, or an answer, stored since changes what the
        // decision weighed; so does another document's message under its LRN or movement, whose press waits for the
        // same rows.
        const QStringList kinds = pendingOf(decided).dependsOn();
        send.decided = {decided.head, decided.headId,
                        [&] {
                            return standingOfDocument(readOf).decidesAlike(read, kinds) &&
                                   (!holderWeighed || holdsAlike(anotherHolder(decided), holder));
                        },
                        [&] { return weighedDocuments(decided); }};
        const auto data = gateway(send.appId);
        if (cleared.leaves == Clearance::Leaves::Earlier) {
            // Signed when it first left; signing it anew would make it another message.
            send.document = cleared.earlier.document;
            send.version = Value();
            send.isSigned = true;
            send.repeat = true;
        } else if (!data->execTask("SIGNDOCUMENT", {}, &send)) {
            return SendOutcome::NotSigned;
        }
        data->execTask("SENDDOCUMENT", {}, &send);
        // What this press decided on changed since it decided: decide again from what now stands.
        if (send.overtaken)
            continue;
        if (!send.sent)
            return SendOutcome::NotSent;
        return send.accepted ? SendOutcome::Accepted : SendOutcome::Refused;
    }
}

SendOutcome sendG2b(const OutgoingMessage& message) {
    return sendG2b([&] { return std::optional(message); });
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

bool fetchG2bMessages(const CustomsApplication& application, bool* databaseOutOfReach) {
    const auto data = gateway(application.appId);
    const bool fetched = data->execTask("G2BTODB_MANUAL");
    if (databaseOutOfReach)
        *databaseOutOfReach = !fetched && data->lastRefusalKind() == DatabaseError::Kind::Unreachable;
    return fetched;
}

bool fetchG2bReplies(const QStringList& docUuids, const QString& appId) {
    const QStringList* ids = &docUuids;
    return gateway(appId)->execTask("G2BTREE", {}, ids);
}

QStringList docUuidsOf(const Cursor& messages, const QStringList& kinds) {
    QStringList ids;
    for (const Record& message : messages.rows()) {
        if (isOfKinds(message, kinds))
            ids << message[g2bmsg.docuuid];
    }
    return ids;
}

} // namespace vestar
