#include "invoicing/receipts/tables.h"

#include "data/numbering/document_numbers.h"

namespace vestar {

RcpHead::RcpHead() : Table("rcphead") {
    addIndex({{&fltgroup, &ouaccntcode}});
    // The highest numbers of a year, of the group, and of the group and business unit.
    addIndex(sequenceIndex(*this, {&fltgroup}, docdate, docrefnum));
    addIndex(sequenceIndex(*this, {&fltgroup, &ouaccntcode}, docdate, docrefnum));
}

const RcpHead rcphead;
const RcpItem rcpitem;

} // namespace vestar
