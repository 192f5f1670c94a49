#include "g2b/tables.h"

namespace vestar {

G2bMsg::G2bMsg() : Table("g2bmsg") {
    // A message's `cguid` is derived from its identity, so this index is what refuses a second copy.
    addIndex({{&cguid, &doctype}, true});
    // Given a choice of single columns, an engine may search among all messages of one kind, or all without an MRN.
    // Each of these also serves a search by its first column alone.
    addIndex({{&docuuid, &doctype}});
    addIndex({{&tradermsgid, &doctype}});
    addIndex({{&movrefnum, &doctype}});
    addIndex({{&locrefnum, &movrefnum}});
}

const G2bMsg g2bmsg;
const G2bMsgCodes g2bmsgcodes;

} // namespace vestar
