/*
 * Looks a row up in the open work area by one column's value, with `uq_id` deciding among several.
 */
#include "data/database/sample_rows.h"

#include "data/database/db.h"
#include "platform/sql/select.h"

namespace vestar {

Record registeredRow(const Table& table, const Text& column, const QString& value) {
    if (const auto row = select(table).where(equals(column, value)).orderBy(table.uq_id).first(db()))
        return *row;
    throw Error(QString("Ogledni podatak \"%1\" nije u tablici %2.").arg(value, table.layoutName()));
}

} // namespace vestar
