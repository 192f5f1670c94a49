/*
 * Makes the insert statement of a row and keeps the latest reusable one per thread. A call first
 * asks whether the kept statement serves the row, and then only pairs its text with the new
 * values. Otherwise the statement is built from the target's columns and, unless it holds a null,
 * takes the place of the kept one.
 */
#include "data/adapter/row_insert.h"

namespace vestar {
namespace {

/// An insert statement, and all that its text depends on.
struct Insert {
    Dialect dialect;
    QString table;
    QString keyColumn;
    std::vector<ColumnSpec> columns;
    QStringList rowNames;

    QList<int> places; ///< in the row, of the values that are bound
    QString text;

    // hasNull() must stay last: the places index this row's values correctly only once its names
    // are known to match.
    bool serves(Dialect wanted, const WriteTarget& target, const Record& row) const {
        return dialect == wanted && table == target.table && keyColumn == generatedColumn(target) &&
               columns == target.columns && rowNames == row.names() && !hasNull(row);
    }

    /// A null is not bound but written into the text, which then serves no other row.
    bool hasNull(const Record& row) const {
        return std::ranges::any_of(places, [&](int place) { return row.values()[place].isNull(); });
    }

    // The values follow the order of the places, which is the order in which they were set when
    // the text was made.
    Sql with(const Record& row) const {
        QList<Value> values;
        values.reserve(places.size());
        for (const int place : places)
            values.append(row.values()[place]);
        return Sql(text, std::move(values));
    }
};

} // namespace

QString generatedColumn(const WriteTarget& target) {
    // Only the first key field can be generated; without key fields the result is empty.
    return target.generatedKey ? target.keyFields.value(0) : QString();
}

bool isGenerated(const WriteTarget& target, const ColumnSpec& column) {
    return generatedColumn(target).compare(column.name, Qt::CaseInsensitive) == 0;
}

Sql rowInsert(Dialect dialect, const WriteTarget& target, const Record& row) {
    // One per thread, so it needs no lock.
    thread_local std::optional<Insert> last;
    if (last && last->serves(dialect, target, row))
        return last->with(row);

    Insert insert{dialect, target.table, generatedColumn(target), target.columns, row.names()};
    Record values;
    for (const ColumnSpec& column : target.columns) {
        // Fields that the row lacks and the generated key are left out. With columns uq_id, name,
        // qty, a generated uq_id and a row ordered qty, uq_id, name, the places become 2, 0.
        if (const int place = row.indexOf(column.name); place >= 0 && !isGenerated(target, column)) {
            values.set(column.name, row.values()[place]);
            insert.places.append(place);
        }
    }
    const Sql statement = insertStatement(dialect, target.table, values, insert.keyColumn);
    insert.text = statement.text();
    // A row with a null leaves the kept statement in place, so it can still serve the rows after
    // it.
    if (!insert.hasNull(row))
        last = std::move(insert);
    return statement;
}

} // namespace vestar
