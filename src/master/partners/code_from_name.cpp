/*
 * Makes a row's code from its name by asking the database about one candidate after another until
 * one is free.
 */
#include "master/partners/code_from_name.h"

#include "data/database/db.h"
#include "platform/diagnostics/error.h"

namespace vestar {

void giveCodeFromName(Cursor& cursor, const Table& table, const Text& code, const Text& name) {
    if (!cursor.hasRow() || !cursor[code].isEmpty())
        return;
    constexpr int highestSuffix = 999;
    const QString base = cursor[name].trimmed().replace(' ', '_');
    // The row itself must not count as a holder of the code.
    const Sql otherRow = !equals(table.uq_id, cursor[table.uq_id]);
    for (int suffix = 0; suffix <= highestSuffix; ++suffix) {
        // "Ana Co" gives "Ana_Co" at suffix 0, then "Ana_Co_1".
        const QString candidate = suffix == 0 ? base : base + '_' + QString::number(suffix);
        if (!select(table).where(equals(code, candidate) && otherRow).exists(db()))
            return cursor.set(code, candidate);
    }
    throw Error(QString("Sve šifre za naziv \"%1\" već su zauzete. Promijenite naziv.").arg(cursor[name].trimmed()));
}

} // namespace vestar
