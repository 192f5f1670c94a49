/*
 * Defines the shared table objects and two checks on their codes.
 */
#include "transit/declaration/tables.h"

namespace vestar {

GdHead::GdHead() : Table("gdhead") {
    addIndex({{&decldate, &locrefnum}});
}

const GdHead gdhead;
const GdItem gditem;

bool isUnderCarnet(const Record& head) {
    return head[gdhead.typeofdecl].trimmed() == tirDeclaration;
}

// The match is exact: "VR" is bulk, "vr" is not.
bool isBulk(const QString& packagesKind) {
    static const QStringList bulkKinds{"VQ", "VG", "VL", "VY", "VR", "VO"};
    return bulkKinds.contains(packagesKind);
}

} // namespace vestar
