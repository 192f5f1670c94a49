#include "g2b/processors/answered.h"

#include "data/database/db.h"
#include "g2b/exchange/message_store.h"
#include "g2b/processors/application.h"

namespace vestar {
namespace {

QList<Term> answeredColumns() {
    return {g2bmsg.uq_id, g2bmsg.doctype, g2bmsg.docuuid, g2bmsg.locrefnum, g2bmsg.movrefnum, g2bmsg.pcguid};
}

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

/// The service lists a reply under the id of the message that it answers; the office's own message of that id, when
/// the office has learned it.
std::optional<Record> messageOfId(const QString& docUuid) {
    return select(g2bmsg)
        .columns(answeredColumns())
        .where(equals(g2bmsg.docuuid, docUuid) && mayHaveReachedTheService())
        .orderByDescending(g2bmsg.uq_id)
        .first(db());
}

bool knownId(const QString& docUuid) {
    return select(g2bmsg).columns({g2bmsg.uq_id}).where(equals(g2bmsg.docuuid, docUuid)).first(db()).has_value();
}

} // namespace

Sql mayHaveReachedTheService() {
    return (!isBlank(g2bmsg.respcode) && equals(g2bmsg.sent, true)) || equals(g2bmsg.g2bstatus, sentByTheClient);
}

std::optional<Record> messageAnsweredBy(const Record& reply) {
    const ApplicationRules* rules = findApplication(reply[g2bmsg.appid].trimmed());
    const QString corId = reply[g2bmsg.corid].trimmed();
    if (!rules || corId.isEmpty() || !isEmpty(reply[g2bmsg.locrefnum]) || !isEmpty(reply[g2bmsg.movrefnum]) ||
        reply[g2bmsg.g2bstatus] == otherTrader)
        return std::nullopt;
    if (knownId(corId))
        return messageOfId(corId);
    Sql before = equals(g2bmsg.appid, reply[g2bmsg.appid]) && mayHaveReachedTheService() && isBlank(g2bmsg.docuuid);
    if (const std::optional<qint64> place = placeOf(reply))
        before = before && lessThan(g2bmsg.uq_id, *place);
    const std::optional<Record> last =
        select(g2bmsg).columns(answeredColumns()).where(before).orderByDescending(g2bmsg.uq_id).first(db());
    if (!last || !rules->answersOf((*last)[g2bmsg.doctype]).contains(reply[g2bmsg.doctype].left(5)))
        return std::nullopt;
    return last;
}

void learnIdFrom(const Record& reply, const Record& answered) {
    if (answered[g2bmsg.docuuid].trimmed().isEmpty())
        updateRows(db(), g2bmsg, {{g2bmsg.docuuid, reply[g2bmsg.corid].trimmed()}, {g2bmsg.accepted, true}},
                   equals(g2bmsg.uq_id, answered[g2bmsg.uq_id]) && isBlank(g2bmsg.docuuid));
}

} // namespace vestar
