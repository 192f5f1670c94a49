/*
 * Defines the two shared table objects and the line number format, and indexes invoices by date,
 * then number.
 */
#include "intrastat/invoices/tables.h"

namespace vestar {

InstInvHead::InstInvHead() : Table("instinvhead") {
    addIndex({{&docdate, &docrefnum}});
}

const InstInvHead instinvhead;
const InstInvItem instinvitem;

// Padding makes text order follow numeric order: "   9" sorts before "  10".
QString lineNumber(int number) {
    return QString::number(number).rightJustified(itemnumWidth, ' ');
}

} // namespace vestar
