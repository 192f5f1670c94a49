#include "invoicing/invoices/tables.h"

namespace vestar {

InvHead::InvHead() : Table("invhead") {
    // Holds all that numbering asks of a sequence's year, so that it reads no invoice to learn which numbers are held.
    addIndex({{&fltgroup, &ouaccntcode, &docdate, &docrefnum}});
}

const InvHead invhead;
const InvItem invitem;

} // namespace vestar
