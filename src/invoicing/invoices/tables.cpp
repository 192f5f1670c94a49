#include "invoicing/invoices/tables.h"

#include "data/numbering/document_numbers.h"

namespace vestar {

InvHead::InvHead() : Table("invhead") {
    // Holds all that numbering asks of a sequence's year, so that it reads no invoice to learn which numbers are held.
    addIndex({{&fltgroup, &ouaccntcode, &docdate, &docrefnum}});
    // And all that it asks of a year's numbers that the tax authority reads, whatever their sequence.
    addIndex({{&docdate, &docrefnum}});
    // The highest numbers of a year, of the group and business unit, and of every invoice that the tax authority reads.
    addIndex(sequenceIndex(*this, {&fltgroup, &ouaccntcode}, docdate, docrefnum));
    addIndex(sequenceIndex(*this, {}, docdate, docrefnum));
}

const InvHead invhead;
const InvItem invitem;

} // namespace vestar
