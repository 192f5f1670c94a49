#pragma once

#include "platform/schema/table.h"
#include "platform/sql/conditions.h"
#include "platform/sql/database.h"

#include <optional>
#include <vector>

namespace vestar {

/// Builds and runs a query that every engine reads alike.
///
///     select(gdhead).where(equals(gdhead.locrefnum, lrn)).orderByDescending(gdhead.decldate).limit(10).rows(db())
class Select {
public:
    explicit Select(const Table& table);
    /// For a table whose name is data.
    explicit Select(const QString& table);

    /// Adds to the select list. Without any, every column of the first table is read.
    Select& columns(const QList<Term>& terms);
    /// Adds every column of a table whose name is not in the list yet.
    Select& columnsOf(const Table& table);
    Select& distinct();
    Select& join(const Table& table, const Sql& on);
    Select& leftJoin(const Table& table, const Sql& on);
    /// Each call narrows the result further; an empty condition changes nothing.
    Select& where(const Sql& condition);
    Select& groupBy(const QList<Term>& terms);
    Select& having(const Sql& condition);
    /// Each call adds a sort key. Nulls count as smallest.
    Select& orderBy(const Term& term);
    Select& orderByDescending(const Term& term);
    /// 0 sets no limit.
    Select& limit(int rows);

    Sql sql(Dialect dialect) const;

    QueryResult run(Database& database) const;
    /// Makes ready what run() and rows() then run (Database::prepare()).
    void prepare(Database& database) const;
    QList<Record> rows(Database& database) const;
    std::optional<Record> first(Database& database) const;
    /// The first column of the first row; null when there is no row.
    Value value(Database& database) const;
    /// Without an alias, the first table's.
    Cursor cursor(Database& database, const QString& alias = {}) const;
    qint64 count(Database& database) const;
    bool exists(Database& database) const;

private:
    struct SortTerm {
        Term term;
        bool descending;
    };
    QList<Term> selectList() const;

    const Table* m_table = nullptr;
    QString m_tableName;
    QList<Term> m_columns;
    bool m_distinct = false;
    Sql m_joins;
    QList<Sql> m_conditions;
    QList<Term> m_groups;
    Sql m_having;
    QList<SortTerm> m_order;
    int m_limit = 0;
};

inline Select select(const Table& table) {
    return Select(table);
}

// Writing. Values are fitted to their columns (ColumnSpec::fit); a member that names no column throws Error.

/// Returns the new `uq_id`, which is never taken from `values`. A row without a `cguid` gets one, and columns that are
/// left out are blank.
qint64 insertRow(Database& database, const Table& table, const Record& values);
/// Returns the number of rows met. An empty condition throws Error: say "1 = 1" to mean every row.
int updateRows(Database& database, const Table& table, const Record& values, const Sql& condition);
/// Holds the rows until the open transaction ends, on every engine. A server takes them by their `uq_id`, in the one
/// order of every holder (see lockRowsInOrder()). Returns the number of rows met.
int lockRows(Database& database, const Table& table, const Sql& condition);

/// A row of a table, by its `uq_id`.
struct RowOf {
    const Table* table = nullptr;
    qint64 id = 0;
};

/// Holds the rows as lockRows() does, in the one order of every holder: by the table's name, then by `uq_id`. So of two
/// holders that need some of the same rows, the second waits for the first before it holds any of them, and neither
/// holds what the other waits for while it waits. Takes a row given twice once. Returns those that were there.
std::vector<RowOf> lockRowsInOrder(Database& database, std::vector<RowOf> rows);
int deleteRows(Database& database, const Table& table, const Sql& condition);

} // namespace vestar
