/*
 * Finds a request kind by its trimmed, case-sensitive code and defines the two shared table
 * objects.
 */
#include "inspection/sanitary/tables.h"

namespace vestar {

const SanitaryKind* sanitaryKind(const QString& code) {
    for (const SanitaryKind& kind : sanitaryKinds) {
        if (code.trimmed() == kind.code)
            return &kind;
    }
    return nullptr;
}

const GdSanHead gdsanhead;
const GdSanItem gdsanitem;

} // namespace vestar
