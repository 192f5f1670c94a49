#include "invoicing/cash_desk/tables.h"

namespace vestar {

BlgProm::BlgProm() : Table("blgprom") {
    addIndex({{&blgcode, &ouaccntcode, &doctype}});
}

const BlgProm blgprom;

} // namespace vestar
