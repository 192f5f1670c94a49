#include "invoicing/invoices/tables.h"

namespace vestar {

InvHead::InvHead() : Table("invhead") {
    addIndex({{&fltgroup, &ouaccntcode}});
}

const InvHead invhead;
const InvItem invitem;

} // namespace vestar
