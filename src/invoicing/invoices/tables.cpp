#include "invoicing/invoices/tables.h"

#include "data/numbering/document_numbers.h"
#include "invoicing/invoices/fiscalisation.h"

namespace vestar {

InvHead::InvHead() : Table("invhead") {
    // Holds all that numbering asks of a sequence's year, so that it reads no invoice to learn which numbers are held.
    addIndex({{&fltgroup, &ouaccntcode, &docdate, &docrefnum}});
    // The list's order.
    addIndex({{&docdate, &docrefnum}});
    // The newest invoice of a year of the group and business unit, and its highest numbers and posting notices.
    addIndex(newestIndex(*this, {&fltgroup, &ouaccntcode}, docdate));
    addIndex(sequenceIndex(*this, {&fltgroup, &ouaccntcode}, docdate, docrefnum));
    addIndex(sequenceIndex(*this, {&fltgroup, &ouaccntcode}, docdate, okdocrefnum));
    // The invoices that the tax authority reads as a premises' sequence of a year, by their sequential numbers, which
    // the database keeps beside each number, also in the invoices that an older version writes.
    addIndex(placeIndex(*this, fispremises, docdate, fisordinal));
    keptByTheDatabase({"invhead__fisplace", {&fispremises, &fisordinal}, fiscalPlaceTerms});
}

const InvHead invhead;
const InvItem invitem;

} // namespace vestar
