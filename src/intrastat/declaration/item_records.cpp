/*
 * Checks the units of imported items against a customs table held in memory, and shapes loose
 * values into complete item records. `Cn8Units` reads the table once when made, so later checks
 * need no database.
 */
#include "intrastat/declaration/item_records.h"

#include "data/database/db.h"
#include "intrastat/import/cn8_units.h"
#include "platform/cursor/cursor.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/select.h"

namespace vestar {

const CurInstItem curinstitem;

Cn8Units::Cn8Units() {
    try {
        for (const Record& row : select(cn8_jmj).orderBy(cn8_jmj.tarbr).rows(db())) {
            // The first row of a code wins; later rows with the same code are ignored.
            if (!m_units.contains(row[cn8_jmj.tarbr]))
                m_units.insert(row[cn8_jmj.tarbr], row[cn8_jmj.jmj].trimmed());
        }
    } catch (const Error& error) {
        logError(error);
        // Drops what was read before the failure, so that all codes are treated alike instead of
        // some being confirmed.
        m_units.clear();
    }
}

void Cn8Units::check(Record& item, BlankUnit blank) const {
    const auto found = m_units.find(item[curinstitem.cn8code]);
    const QString own = item[curinstitem.cn8meacode].trimmed();
    if (found == m_units.end()) {
        item.set(curinstitem.cn8meacode, unconfirmedUnit);
        return;
    }
    if (found->isEmpty())
        item.set(curinstitem.cn8meacode, "");
    else if (own.isEmpty()) {
        item.set(curinstitem.cn8meacode, *found);
        if (blank == BlankUnit::keepsQuantity)
            return;
    } else if (own != *found)
        item.set(curinstitem.cn8meacode, unconfirmedUnit);
    else
        return;
    item.set(curinstitem.cn8quantity, Decimal(0));
}

Record itemRecord(const Record& values) {
    Record item;
    // Walks the layout, not the input, so every column is present and unknown names are dropped.
    for (const DeclaredColumn* column : curinstitem.declaredColumns())
        item.set(column->name, column->fit(values.value(column->name, column->blank())));
    return item;
}

Record importData(const Cursor& items) {
    QList<Record> records;
    for (const Record& row : items.rows())
        records << itemRecord(row);
    return {{"items", records}};
}

} // namespace vestar
