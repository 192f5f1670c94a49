/*
 * Names the register's table and indexes it by declaration date, then LRN.
 */
#include "transit/guarantee_register/tables.h"

namespace vestar {

Kontroln::Kontroln() : Table("kontroln") {
    addIndex({{&decldate, &locrefnum}});
}

const Kontroln kontroln;

} // namespace vestar
