#include "invoicing/receipts/tables.h"

namespace vestar {

RcpHead::RcpHead() : Table("rcphead") {
    addIndex({{&fltgroup, &ouaccntcode}});
}

const RcpHead rcphead;
const RcpItem rcpitem;

} // namespace vestar
