#include "g2b/tables.h"

namespace vestar {

G2bMsg::G2bMsg() : Table("g2bmsg") {
    // A message's `cguid` is derived from its identity, so this index is what refuses a second copy.
    addIndex({{&cguid, &doctype}, true});
    // Whether a movement has a message of some kind, asked of every declaration by the reports.
    addIndex({{&movrefnum, &doctype}});
}

const G2bMsg g2bmsg;
const G2bMsgCodes g2bmsgcodes;

} // namespace vestar
