#include "g2b/processors/answered.h"

#include "data/database/db.h"
#include "framework/procedures/data_access.h"
#include "g2b/exchange/message_store.h"
#include "g2b/exchange/service_client.h"
#include "g2b/processors/application.h"
#include "g2b/processors/status.h"

#include <QSet>

#include <algorithm>

namespace vestar {
namespace {

/// Where the reply stands among the stored messages: its own `uq_id`, or none while it is not stored yet.
std::optional<qint64> placeOf(const Record& reply) {
    if (const qint64 id = reply[g2bmsg.uq_id]; id > 0)
        return id;
    const QString docUuid = reply[g2bmsg.docuuid].trimmed();
    if (docUuid.isEmpty())
        return std::nullopt;
    const Value stored =
        select(g2bmsg)
            .columns({g2bmsg.uq_id})
            .where(equals(g2bmsg.docuuid, docUuid) && equals(g2bmsg.doctype, g2bmsg.doctype.fit(reply[g2bmsg.doctype])))
            .orderBy(g2bmsg.uq_id)
            .value(db());
    return stored.isNull() ? std::nullopt : std::optional(stored.integer());
}

QList<Term> answeredColumns() {
    return {g2bmsg.uq_id, g2bmsg.doctype, g2bmsg.docuuid, g2bmsg.locrefnum, g2bmsg.movrefnum, g2bmsg.pcguid};
}

/// The service lists a reply under the id of the message that it answers; the office's own message of that id, when
/// the office has learned it.
std::optional<Record> messageOfId(const QString& docUuid) {
    return select(g2bmsg)
        .columns(answeredColumns())
        .where(equals(g2bmsg.docuuid, docUuid) && mayHaveReachedTheService())
        .orderByDescending(g2bmsg.uq_id)
        .first(db());
}

/// The ids that the office knows: those of its messages, from their receipts, and those of what came from the service.
Select knownIds() {
    return select(g2bmsg).columns({g2bmsg.docuuid}).where(!isBlank(g2bmsg.docuuid));
}

bool knownId(const QString& docUuid) {
    return select(g2bmsg).columns({g2bmsg.uq_id}).where(equals(g2bmsg.docuuid, docUuid)).first(db()).has_value();
}

bool isAside(const Record& reply) {
    return reply[g2bmsg.g2bstatus] == otherTrader;
}

/// The messages of `among` that a reply may answer: a reply that names a document answers only a message of that
/// document. Each of its names is an alternative of its own, so that an engine finds each through its index and never
/// searches among all messages of their kinds.
Sql ofTheDocumentOf(const Record& reply, const Sql& among) {
    QList<Sql> names;
    for (const Text* column : {&g2bmsg.locrefnum, &g2bmsg.movrefnum, &g2bmsg.pcguid}) {
        if (const QString name = reply[*column].trimmed(); !name.isEmpty())
            names << (among && equals(*column, name));
    }
    return names.isEmpty() ? among : anyOf(names);
}

/// Calls `each` with the values a share at a time, so that no statement binds more values than an engine takes.
template <class Each>
void inShares(const QList<Value>& values, Each each) {
    constexpr qsizetype share = 500;
    for (qsizetype from = 0; from < values.size(); from += share)
        each(values.mid(from, share));
}

/// Of the office's `messages`, those that customs refused by a reply other than the one at `place`, whenever the office
/// read it: customs answers a message that it refused with nothing else. A reply names a message by its id, its
/// identification or its `TraderMsgId` (see answersOf()); one under an id that the office never learned names such a
/// message only when it answers it, as messageAnsweredBy() says. The replies of all of them are read at once, each
/// name through its own index.
QSet<qint64> refusedByCustoms(const ApplicationRules& rules, const QList<Record>& messages,
                              std::optional<qint64> place) {
    const std::pair<const Text*, const Text*> names[] = {{&g2bmsg.docuuid, &g2bmsg.corid},
                                                         {&g2bmsg.msgid, &g2bmsg.origmsgid},
                                                         {&g2bmsg.tradermsgid, &g2bmsg.tradermsgid}};
    QSet<QString> refusing[std::size(names)];
    for (std::size_t name = 0; name < std::size(names); ++name) {
        QList<Value> values;
        for (const Record& message : messages) {
            if (const QString value = message[*names[name].first].trimmed();
                !value.isEmpty() && !message[g2bmsg.docuuid].trimmed().isEmpty())
                values << value;
        }
        const Text& column = *names[name].second;
        inShares(values, [&](const QList<Value>& share) {
            Sql replies = !sentByTheOffice() && isIn(column, share);
            if (place)
                replies = replies && notEquals(g2bmsg.uq_id, *place);
            for (const Record& reply : select(g2bmsg).columns({column, g2bmsg.doctype}).where(replies).rows(db())) {
                if (rules.refuses(reply[g2bmsg.doctype].trimmed()))
                    refusing[name].insert(reply[column].trimmed());
            }
        });
    }
    QSet<qint64> refused;
    for (const Record& message : messages) {
        if (message[g2bmsg.docuuid].trimmed().isEmpty())
            continue;
        for (std::size_t name = 0; name < std::size(names); ++name) {
            if (const QString value = message[*names[name].first].trimmed();
                !value.isEmpty() && refusing[name].contains(value))
                refused.insert(message[g2bmsg.uq_id]);
        }
    }
    return refused;
}

/// Which of the office's messages a reply may answer: those whose id the office never learned, when the reply came
/// under an id that it does not know, or any of them, when the reply names its document by its LRN alone.
enum class Among { UnknownIds, AnyIds };

/// The office's messages that a reply may answer, oldest first: see messageAnsweredBy() and documentUnderLrnOf().
QList<Record> candidatesOf(const ApplicationRules& rules, const Record& reply, Among among = Among::UnknownIds) {
    const QStringList answered = rules.answeredKinds(reply[g2bmsg.doctype]);
    if (answered.isEmpty())
        return {};
    Sql candidates = equals(g2bmsg.appid, reply[g2bmsg.appid]) && mayHaveReachedTheService() && ofKinds(answered) &&
                     (among == Among::UnknownIds ? isBlank(g2bmsg.docuuid) : !isBlank(g2bmsg.pcguid));
    const std::optional<qint64> place = placeOf(reply);
    if (place)
        candidates = candidates && lessThan(g2bmsg.uq_id, *place);
    candidates = ofTheDocumentOf(reply, candidates);
    QList<Term> columns = answeredColumns();
    columns << g2bmsg.respdata << g2bmsg.msgid << g2bmsg.tradermsgid;
    const QList<Record> sent = select(g2bmsg).columns(columns).where(candidates).orderBy(g2bmsg.uq_id).rows(db());
    const QSet<qint64> refused = refusedByCustoms(rules, sent, place);
    QList<Record> messages;
    for (const Record& message : sent) {
        if (!refusedWithFault(message) && !refused.contains(message[g2bmsg.uq_id]))
            messages << message;
    }
    return messages;
}

/// As `doctype` holds them.
QList<Value> storedKinds(const QStringList& kinds) {
    QList<Value> doctypes;
    for (const QString& kind : kinds)
        doctypes << g2bmsg.doctype.fit(kind);
    return doctypes;
}

} // namespace

Sql mayHaveReachedTheService() {
    return (!isBlank(g2bmsg.respcode) && equals(g2bmsg.sent, true)) || equals(g2bmsg.g2bstatus, sentByTheClient);
}

Sql sentByTheOffice() {
    return !isBlank(g2bmsg.respcode) || equals(g2bmsg.g2bstatus, sentByTheClient);
}

bool refusedWithFault(const Record& sent) {
    return ServiceReply::classify(sent[g2bmsg.respdata]).kind == ServiceReply::Kind::Fault;
}

Sql ofKinds(const QStringList& kinds) {
    return isIn(unindexed(db().dialect(), g2bmsg.doctype), storedKinds(kinds));
}

bool isOfKinds(const Record& message, const QStringList& kinds) {
    return storedKinds(kinds).contains(g2bmsg.doctype.fit(message.at(g2bmsg.doctype.name)));
}

std::optional<Record> messageAnsweredBy(const Record& reply) {
    const ApplicationRules* rules = findApplication(reply[g2bmsg.appid].trimmed());
    const QString corId = reply[g2bmsg.corid].trimmed();
    if (!rules || corId.isEmpty() || isAside(reply))
        return std::nullopt;
    if (knownId(corId))
        return messageOfId(corId);
    const QList<Record> candidates = candidatesOf(*rules, reply);
    if (candidates.size() != 1)
        return std::nullopt;
    return candidates.first();
}

DocumentUnderLrn documentUnderLrnOf(const Record& reply) {
    const ApplicationRules* rules = findApplication(reply[g2bmsg.appid].trimmed());
    const QString lrn = reply[g2bmsg.locrefnum].trimmed();
    if (!rules || lrn.isEmpty() || isAside(reply))
        return {};
    const QStringList answered = rules->answeredKinds(reply[g2bmsg.doctype]);
    if (answered.isEmpty())
        return {};
    DocumentUnderLrn found;
    found.sent = select(g2bmsg)
                     .columns({g2bmsg.uq_id})
                     .where(equals(g2bmsg.locrefnum, lrn) && equals(g2bmsg.appid, reply[g2bmsg.appid]) &&
                            mayHaveReachedTheService() && ofKinds(answered) && !isBlank(g2bmsg.pcguid))
                     .first(db())
                     .has_value();
    if (!found.sent)
        return found;
    const QString& source = rules->declarationsOf(reply[g2bmsg.msgtype].trimmed());
    QSet<QString> documents;
    for (const Record& message : candidatesOf(*rules, reply, Among::AnyIds))
        documents << message[g2bmsg.pcguid].trimmed();
    // A deleted document holds no reply: its messages leave the reply to the others'. Which are still there is read
    // of all of them at once.
    if (!source.isEmpty()) {
        QSet<QString> there;
        if (const Table* header = headerOf(source)) {
            inShares(QList<Value>(documents.begin(), documents.end()), [&](const QList<Value>& share) {
                for (const Record& document :
                     select(*header).columns({header->cguid}).where(isIn(header->cguid, share)).rows(db()))
                    there << document[header->cguid].trimmed();
            });
        } else {
            for (const QString& document : documents) {
                if (isFound(dbGetDataByFieldValue(source, "cguid", document)))
                    there << document;
            }
        }
        found.deleted = there.size() < documents.size();
        documents = there;
    }
    found.documents = int(documents.size());
    if (documents.size() == 1)
        found.document = *documents.begin();
    return found;
}

void freeRepliesKeptUnder(const QString& appId, const QString& lrn) {
    if (!lrn.isEmpty())
        updateRows(db(), g2bmsg, {{g2bmsg.g2bstatus, freedReply}},
                   equals(g2bmsg.locrefnum, lrn) && equals(g2bmsg.appid, appId) &&
                       equals(unindexed(db().dialect(), g2bmsg.g2bstatus), noDocument) && !sentByTheOffice());
}

Sql answersOf(const Record& sent, const QList<Record>& unknown) {
    Sql answers;
    if (const QString id = sent[g2bmsg.docuuid].trimmed(); !id.isEmpty()) {
        answers = equals(g2bmsg.corid, id);
    } else {
        QList<Value> ids;
        for (const Record& reply : unknown)
            ids << reply[g2bmsg.uq_id];
        answers = isIn(g2bmsg.uq_id, ids);
    }
    if (const QString identification = sent[g2bmsg.msgid].trimmed(); !identification.isEmpty())
        answers = answers || equals(g2bmsg.origmsgid, identification);
    if (const QString id = sent[g2bmsg.tradermsgid].trimmed(); !id.isEmpty())
        answers = answers || equals(g2bmsg.tradermsgid, id);
    return !sentByTheOffice() && answers;
}

RepliesUnderUnknownIds repliesUnderUnknownIds(const Record& sent) {
    const ApplicationRules* rules = findApplication(sent[g2bmsg.appid].trimmed());
    const QStringList kinds = rules ? rules->answersOf(sent[g2bmsg.doctype]) : QStringList();
    if (kinds.isEmpty())
        return {};
    RepliesUnderUnknownIds replies;
    for (const Record& reply :
         select(g2bmsg)
             .columns({g2bmsg.uq_id, g2bmsg.appid, g2bmsg.doctype, g2bmsg.msgtype, g2bmsg.corid, g2bmsg.docuuid,
                       g2bmsg.locrefnum, g2bmsg.movrefnum, g2bmsg.pcguid, g2bmsg.g2bstatus})
             .where(!sentByTheOffice() && equals(g2bmsg.appid, sent[g2bmsg.appid]) &&
                    greaterThan(g2bmsg.uq_id, sent[g2bmsg.uq_id]) && ofKinds(kinds) &&
                    (isBlank(g2bmsg.g2bstatus) || notEquals(g2bmsg.g2bstatus, otherTrader)) && !isBlank(g2bmsg.corid) &&
                    !isInResult(g2bmsg.corid, knownIds().sql(db().dialect())))
             .orderBy(g2bmsg.uq_id)
             .rows(db())) {
        const QList<Record> candidates = candidatesOf(*rules, reply);
        if (std::ranges::find(candidates, sent[g2bmsg.uq_id],
                              [](const Record& message) { return message[g2bmsg.uq_id]; }) != candidates.end())
            (candidates.size() == 1 ? replies.answers : replies.mayAnswer) << reply;
    }
    return replies;
}

void learnIdFrom(const Record& reply, const Record& answered) {
    if (answered[g2bmsg.docuuid].trimmed().isEmpty())
        updateRows(db(), g2bmsg, {{g2bmsg.docuuid, reply[g2bmsg.corid].trimmed()}, {g2bmsg.accepted, true}},
                   equals(g2bmsg.uq_id, answered[g2bmsg.uq_id]) && isBlank(g2bmsg.docuuid));
}

} // namespace vestar
