#include "g2b/tables.h"

#include "platform/sql/conditions.h"

namespace vestar {

G2bMsg::G2bMsg() : Table("g2bmsg") {
    // A message's `cguid` is derived from its identity, so this index is what refuses a second copy.
    addIndex({{&cguid, &doctype}, true});
    // Given a choice of single columns, an engine may search among all messages of one kind, or all without an MRN.
    // Each of these also serves a search by its first column alone.
    addIndex({{&docuuid, &doctype}});
    addIndex({{&msgid, &doctype}});
    addIndex({{&tradermsgid, &doctype}});
    addIndex({{&movrefnum, &doctype}});
    addIndex({{&locrefnum, &movrefnum}});
    // Every read looks for the few replies that wait to be applied again. A status that many messages share is no
    // condition for an engine to search by (see `unindexed()`).
    addIndex({{&g2bstatus}});
}

G2bListed::G2bListed() : Table("g2blisted") {
    addIndex({{&docuuid}, true});
}

const G2bMsg g2bmsg;
const G2bMsgCodes g2bmsgcodes;
const G2bListed g2blisted;

Sql messagesOfDocument(const QString& appId, const QString& lrn, const QString& mrn, const QString& cguid) {
    const Sql byLrn = lrn.isEmpty() ? noRows() : equals(g2bmsg.locrefnum, lrn) && equals(g2bmsg.movrefnum, "");
    const Sql byMrn = mrn.isEmpty() ? noRows() : equals(g2bmsg.movrefnum, mrn);
    const Sql ofApplication = equals(g2bmsg.msgsend, appId) || equals(g2bmsg.msgrcp, appId);
    // Three plain alternatives, so that each is found through its index.
    return (ofApplication && byLrn) || (ofApplication && byMrn) || equals(g2bmsg.pcguid, cguid);
}

} // namespace vestar
