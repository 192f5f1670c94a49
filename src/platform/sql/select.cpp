/*
 * Builds SELECT statements piece by piece and runs them, and writes, locks and deletes rows of
 * declared tables. The builder calls only collect terms and conditions; sql() puts them together
 * for a dialect, and the reading methods go through it to the database. first(), count() and
 * exists() change a copy, so one query can be run in several ways. Inserts and updates first fit
 * their values to the table's columns, and do not write the row's own identifier.
 */
#include "platform/sql/select.h"

#include "platform/values/guid.h"

namespace vestar {
namespace {

// Without content the keyword goes too, so that no bare WHERE is left in the statement.
Sql clause(const char* keyword, const Sql& content) {
    return content.isEmpty() ? Sql() : keyword + content;
}

Record fitted(const Table& table, Record values) {
    for (int i = 0; i < values.size(); ++i) {
        const DeclaredColumn* column = table.findColumn(values.names()[i]);
        if (!column)
            throw Error(QString("Tablica %1 nema polje %2.").arg(table.layoutName(), values.names()[i]));
        values.setAt(i, column->fit(values.values()[i]));
    }
    return values;
}

} // namespace

// Only the table's address is kept, so the table must outlive the query.
Select::Select(const Table& table) : m_table(&table), m_tableName(table.layoutName()) {}

Select::Select(const QString& table) : m_tableName(table) {}

Select& Select::columns(const QList<Term>& terms) {
    m_columns += terms;
    return *this;
}

Select& Select::columnsOf(const Table& table) {
    QSet<QString> listed;
    for (const Term& term : std::as_const(m_columns))
        listed.insert(term.result().name);
    for (const DeclaredColumn* column : table.declaredColumns()) {
        if (!listed.contains(column->name))
            m_columns.append(*column);
    }
    return *this;
}

Select& Select::distinct() {
    m_distinct = true;
    return *this;
}

Select& Select::join(const Table& table, const Sql& on) {
    m_joins += " JOIN " + sqlName(table.layoutName()) + " ON " + on;
    return *this;
}

Select& Select::leftJoin(const Table& table, const Sql& on) {
    // join() goes on with " JOIN" right after this, so nothing may be added between the two.
    m_joins += " LEFT";
    return join(table, on);
}

Select& Select::where(const Sql& condition) {
    m_conditions.append(condition);
    return *this;
}

Select& Select::groupBy(const QList<Term>& terms) {
    m_groups += terms;
    return *this;
}

Select& Select::having(const Sql& condition) {
    m_having = m_having && condition;
    return *this;
}

Select& Select::orderBy(const Term& term) {
    m_order.append({term, false});
    return *this;
}

Select& Select::orderByDescending(const Term& term) {
    m_order.append({term, true});
    return *this;
}

Select& Select::limit(int rows) {
    m_limit = rows;
    return *this;
}

QList<Term> Select::selectList() const {
    // A second query lists the table's columns, so this one stays as it is. For a table given by
    // name there is no declaration to list, and sql() then asks for all columns with an asterisk.
    return m_columns.isEmpty() && m_table ? Select(*m_table).columnsOf(*m_table).m_columns : m_columns;
}

Sql Select::sql(Dialect dialect) const {
    QList<Sql> list, groups, order;
    for (const Term& term : selectList())
        list.append(term.sql() + " AS " + sqlName(term.result().name));
    if (list.isEmpty())
        list.append(sqlName(m_tableName) + ".*");
    for (const Term& term : m_groups)
        groups.append(term.sql());
    for (const SortTerm& key : m_order)
        order.append(sortKey(dialect, key.term.sql(), key.descending));

    // The pieces carry their bound values with them. Adding them in the order of the text keeps
    // each value at its own question mark, whatever the order of the builder calls.
    return limited(dialect,
                   (m_distinct ? "SELECT DISTINCT " : "SELECT ") + Sql::join(list, ", ") + " FROM " +
                       sqlName(m_tableName) + m_joins + clause(" WHERE ", allOf(m_conditions)) +
                       clause(" GROUP BY ", Sql::join(groups, ", ")) + clause(" HAVING ", m_having) +
                       clause(" ORDER BY ", Sql::join(order, ", ")),
                   m_limit);
}

QueryResult Select::run(Database& database) const {
    Select listed = *this;
    listed.m_columns = selectList();
    std::vector<ColumnSpec> expected;
    for (const Term& term : std::as_const(listed.m_columns)) {
        // An untyped term promises no type, so its column is left out of what the result is held
        // to.
        if (term.isTyped())
            expected.push_back(term.result());
    }
    return database.query(listed.sql(database.dialect()), expected);
}

void Select::prepare(Database& database) const {
    // Gives the same text as run(), since both take their list from selectList().
    database.prepare(sql(database.dialect()));
}

QList<Record> Select::rows(Database& database) const {
    return run(database).records();
}

std::optional<Record> Select::first(Database& database) const {
    // The limit of one replaces any that was set, but on the copy only.
    const QList<Record> found = Select(*this).limit(1).rows(database);
    return found.isEmpty() ? std::nullopt : std::optional(found.first());
}

Value Select::value(Database& database) const {
    const std::optional<Record> row = first(database);
    // A null in that row and a missing row look the same to the caller.
    return row ? row->values().first() : Value();
}

Cursor Select::cursor(Database& database, const QString& alias) const {
    return run(database).toCursor(!alias.isEmpty() ? alias : m_table ? m_table->cursorAlias() : "ca__" + m_tableName);
}

qint64 Select::count(Database& database) const {
    Select counted = *this;
    // The order does not affect the count, but the limit does and stays: with limit(10), 25
    // matching rows count as 10. A plain query needs just a constant for each row. With DISTINCT
    // or GROUP BY the listed columns stay, since DISTINCT compares them to tell rows apart.
    counted.m_order.clear();
    if (!m_distinct && m_groups.isEmpty())
        counted.m_columns = {Term::untyped("1", "one")};
    return database.value("SELECT COUNT(*) FROM (" + counted.sql(database.dialect()) + ") counted").integer();
}

bool Select::exists(Database& database) const {
    return Select(*this).limit(1).count(database) > 0;
}

qint64 insertRow(Database& database, const Table& table, const Record& values) {
    Record row = fitted(table, values);
    row.remove(table.uq_id.name);
    if (row.value(table.cguid.name).text().isEmpty())
        row.set(table.cguid, getGuid());
    return database.insert(table.layoutName(), row);
}

int updateRows(Database& database, const Table& table, const Record& values, const Sql& condition) {
    Record changes = fitted(table, values);
    // A record can be passed with its identifier, which is dropped here. If nothing else is left
    // to write, the rows are counted instead, so the caller still learns how many were met.
    changes.remove(table.uq_id.name);
    if (changes.isEmpty())
        return int(select(table).where(condition).count(database));
    return database.execute(updateStatement(table.layoutName(), changes, condition));
}

int lockRows(Database& database, const Table& table, const Sql& condition) {
    if (database.dialect() != Dialect::PostgreSql)
        return database.execute(lockStatement(table.layoutName(), table.cguid.name, condition));
    // PostgreSQL holds the rows of one update in the order in which it finds them, and those of a select in the order
    // in which it returns them.
    return int(database.query(lockingSelect(table.layoutName(), table.uq_id.name, condition)).rows.size());
}

std::vector<RowOf> lockRowsInOrder(Database& database, std::vector<RowOf> rows) {
    const auto place = [](const RowOf& row) { return std::pair(row.table->layoutName(), row.id); };
    // Sorting comes first because unique() drops only neighbours. Rows b/7, a/9, b/7 and a/2 are
    // locked as a/2, a/9, b/7, one statement each. Every row must have its table set, as the sort
    // reads the name through it.
    std::ranges::sort(rows, {}, place);
    const auto [first, last] = std::ranges::unique(rows, {}, place);
    rows.erase(first, last);
    std::vector<RowOf> held;
    for (const RowOf& row : rows) {
        if (lockRows(database, *row.table, equals(row.table->uq_id, row.id)) > 0)
            held.push_back(row);
    }
    return held;
}

int deleteRows(Database& database, const Table& table, const Sql& condition) {
    return database.execute(deleteStatement(table.layoutName(), condition));
}

} // namespace vestar
