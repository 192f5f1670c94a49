#include "invoicing/receipts/tables.h"

#include "data/numbering/document_numbers.h"

namespace vestar {

RcpHead::RcpHead() : Table("rcphead") {
    addIndex({{&fltgroup, &ouaccntcode}});
    // The newest and the highest numbers of a year, of the group, and of the group and business unit.
    addIndex(newestIndex(*this, {&fltgroup}, docdate));
    addIndex(newestIndex(*this, {&fltgroup, &ouaccntcode}, docdate));
    addIndex(sequenceIndex(*this, {&fltgroup}, docdate, docrefnum));
    addIndex(sequenceIndex(*this, {&fltgroup, &ouaccntcode}, docdate, docrefnum));
}

const RcpHead rcphead;
const RcpItem rcpitem;

} // namespace vestar
