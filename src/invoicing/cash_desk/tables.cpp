#include "invoicing/cash_desk/tables.h"

#include "data/numbering/document_numbers.h"

namespace vestar {

BlgProm::BlgProm() : Table("blgprom") {
    addIndex({{&blgcode, &ouaccntcode, &doctype}});
    // The newest and the highest numbers of a year of the cash desk, business unit and type.
    addIndex(newestIndex(*this, {&blgcode, &ouaccntcode, &doctype}, docdate));
    addIndex(sequenceIndex(*this, {&blgcode, &ouaccntcode, &doctype}, docdate, docrefnum));
}

const BlgProm blgprom;

} // namespace vestar
