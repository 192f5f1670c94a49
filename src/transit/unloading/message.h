#pragma once

#include "transit/unloading/tables.h"

namespace vestar {

class XmlWriter;

/// One side of an item that customs is told about.
struct ReportedGoods {
    Record item; ///< a row of `gdunlitem`
    Side side;

    const UnloadedGoods& columns() const { return side == Side::Declared ? gdunlitem.declared : gdunlitem.found; }
};

/// Each numbered item that is not as declared: what was declared, unless nothing was, and then what was found. None,
/// whatever the items say, while the header says that all is as declared.
QList<ReportedGoods> reportedGoods(const Record& head, const QList<Record>& items);

/// What follows the technical header of a CC044A, from stored rows of `gdunlhead` and `gdunlitem`.
void genCc044a(XmlWriter& xml, const Record& head, const QList<Record>& items);

} // namespace vestar
