/*
 * Defines the table objects that the module shares and the two helpers for a declaration's items.
 * Queries and records name their columns through these objects.
 */
#include "intrastat/declaration/tables.h"

namespace vestar {

InstRates::InstRates() : Table("instrates") {
    // One rate for a currency in a month; a second one is refused with this text.
    addIndex({{&refyear, &refmonth, &currency}, true, "Za taj mjesec i tu valutu tečaj je već upisan."});
}

const InstHead insthead;
const InstItem institem;
const InstInvoiceLink instinvlink;
const InstRates instrates;

// The padding makes text order follow number order: "   9" sorts before "  10".
QString itemNumber(int number) {
    return QString::number(number).rightJustified(4, ' ');
}

// The list is built at the first call and then shared. Its pointers stay valid because `institem`
// lives as long as the program.
const QList<const Text*>& itemKeys() {
    static const QList<const Text*> keys{&institem.cn8code,        &institem.cn8meacode,   &institem.ctyorigcode,
                                         &institem.ctydispexpcode, &institem.dlvplacecode, &institem.dlvtermcode,
                                         &institem.transactcode,   &institem.transmodecode};
    return keys;
}

} // namespace vestar
