/*
 * Answers look-ups from an in-memory SQLite database that fills itself on demand. `getRecordColl`
 * has `fillCache` read a table and filter from the work area the first time they are asked for,
 * `merge` adds the rows to the table in memory, and the answer is then queried from there. Each
 * table's `Entry` records its key, its columns once the table in memory exists, and the filters
 * already read. `addTable` must come before the first look-up of a table.
 */
#include "framework/caches/table_cache.h"

#include "data/database/db.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/ddl.h"
#include "platform/sql/engines.h"
#include "platform/sql/select.h"

namespace vestar {

namespace {

// Gives the key in `m_tables`, which is also the table's name in memory. `fillCache` and `merge`
// expect a name that has been through here.
QString normalised(const QString& table) {
    return table.trimmed().toLower();
}

void sortRows(QList<Record>& rows, const std::vector<SortKey>& order) {
    // The sort is stable, so rows that are equal in all the given keys stay in the key order in
    // which the query returned them.
    std::stable_sort(rows.begin(), rows.end(), [&](const Record& a, const Record& b) {
        for (const SortKey& key : order)
            if (const auto relation = compare(a.at(key.column), b.at(key.column)); relation != 0)
                return key.descending ? relation > 0 : relation < 0;
        return false;
    });
}

// Builds the query for the work area and for memory alike, so the same filter and order apply to
// both.
Select byKey(const QString& table, const QStringList& keyFields, const Sql& filter) {
    Select matching = Select(table).where(filter);
    for (const QString& field : keyFields)
        matching.orderBy(Term::named(field));
    return matching;
}

} // namespace

TableCache::TableCache() : m_memory(openSqliteInMemory()) {}

TableCache::~TableCache() = default;

void TableCache::addTable(const QString& table, const QStringList& keyFields) {
    // A known table is left alone, since a new entry would lose its columns and the filters
    // already read. An explicitly empty key falls back to `uq_id`.
    if (!m_tables.contains(normalised(table)))
        m_tables.insert(normalised(table), {keyFields.isEmpty() ? QStringList{"uq_id"} : keyFields});
}

void TableCache::removeTable(const QString& table) {
    const auto entry = m_tables.find(normalised(table));
    if (entry == m_tables.end())
        return;
    // Without columns no table was made in memory, so there is nothing to drop. The drop comes
    // before the erase because it needs the entry's key.
    if (!entry->columns.empty())
        m_memory->execute("DROP TABLE " + sqlName(entry.key()));
    m_tables.erase(entry);
}

void TableCache::merge(const QString& table, Entry& entry, const QueryResult& read) {
    // An engine may tell no columns for an empty result.
    if (read.rows.isEmpty())
        return;
    Transaction transaction(*m_memory);
    if (entry.columns.empty()) {
        m_memory->execute(createTableStatement(m_memory->dialect(), table, read.columns, false));
        // The unique index holds the rule of one row for each key and also serves the DELETE
        // below.
        m_memory->execute(createIndexStatement(m_memory->dialect(), table, {table + "_key", entry.keyFields, true}));
        entry.columns = read.columns;
    }
    for (const Record& row : read.records()) {
        Record key;
        for (const QString& field : entry.keyFields)
            key.set(field, row.at(field));
        // Filters may overlap. When a second one brings a row with key 5 again, the old row goes
        // first and the new one takes its place; the insert alone would break the unique index.
        m_memory->execute("DELETE FROM " + sqlName(table) + " WHERE " + matches(key));
        m_memory->execute(insertStatement(m_memory->dialect(), table, row));
    }
    transaction.commit();
}

void TableCache::fillCache(const QString& table, const Sql& filter) {
    const auto entry = m_tables.find(table);
    if (entry == m_tables.end())
        throw Error(QString("Tablica %1 nije dodana u priručnu memoriju.").arg(table));

    // Text and values together make the question, so the same condition with another code is read
    // separately.
    const std::pair question(filter.text().trimmed(), filter.values());
    if (entry->filtersRead.contains(question))
        return;
    merge(table, *entry, byKey(table, entry->keyFields, filter).run(db()));
    // Noted only after the merge, so a read that threw is tried again. A read without rows is
    // noted too, and a code that does not exist is asked for only once.
    entry->filtersRead.insert(question);
}

std::optional<QList<Record>> TableCache::getRecordColl(const QString& table, const Sql& filter,
                                                       const std::vector<SortKey>& order) {
    QList<Record> rows;
    if (attempt([&] {
            const QString name = normalised(table);
            fillCache(name, filter);
            const Entry& entry = m_tables[name];
            // So far no read has brought a row, so there is no table to query. This is a
            // successful answer with an empty list, not a failure.
            if (entry.columns.empty())
                return;
            rows =
                m_memory->query(byKey(name, entry.keyFields, filter).sql(m_memory->dialect()), entry.columns).records();
            sortRows(rows, order);
        }))
        return rows;
    ++m_failures;
    return std::nullopt;
}

std::optional<Record> TableCache::getRecord(const QString& table, const Sql& filter,
                                            const std::vector<SortKey>& order) {
    const auto rows = getRecordColl(table, filter, order);
    // Both "no row" and a failed read give nothing here; only `failureCount`, compared before and
    // after, tells them apart.
    return rows && !rows->isEmpty() ? std::optional(rows->first()) : std::nullopt;
}

int TableCache::rowCount(const QString& table) const {
    const auto entry = m_tables.find(normalised(table));
    // Before the first row arrives there is no table in memory, and counting would fail.
    if (entry == m_tables.end() || entry->columns.empty())
        return 0;
    return int(m_memory->value("SELECT COUNT(*) FROM " + sqlName(entry.key())).integer());
}

} // namespace vestar
