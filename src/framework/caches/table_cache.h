#pragma once

#include "platform/cursor/cursor.h"
#include "platform/sql/sql.h"

#include <QHash>
#include <QSet>

#include <memory>
#include <optional>

namespace vestar {

class Database;
struct QueryResult;

/// Answers repeated look-ups in large tables of the work area from memory. The database is read once for each table
/// and filter, and nothing is refreshed for as long as the cache lives.
///
///     cache.addTable("taric_nom");
///     auto row = cache.getRecord("taric_nom", equals(taric_nom.gdnomecode, code), {{"validfrom", true}});
class TableCache {
public:
    TableCache();
    ~TableCache();
    Q_DISABLE_COPY_MOVE(TableCache)

    /// Rows with equal key fields are one row, which holds what was read last. Adding a table again does nothing.
    void addTable(const QString& table, const QStringList& keyFields = {"uq_id"});
    /// Forgets the table and what was read from it.
    void removeTable(const QString& table);

    /// The rows in memory that meet the filter now, whichever read brought them, in this order and then by key. The
    /// filter must read alike on the work area and in memory, as the conditions of `Select` do. Nothing when the table
    /// was not added or the read failed; that is logged, and the next call tries again.
    std::optional<QList<Record>> getRecordColl(const QString& table, const Sql& filter,
                                               const std::vector<SortKey>& order = {});
    /// The first of those rows, if any.
    std::optional<Record> getRecord(const QString& table, const Sql& filter, const std::vector<SortKey>& order = {});

    /// Grows with each failed look-up. A calculation that saw it grow took a failure for "no row" and must not stand.
    int failureCount() const { return m_failures; }
    /// The distinct rows held for a table.
    int rowCount(const QString& table) const;

private:
    struct Entry {
        QStringList keyFields;
        /// Empty until the first read has made the table in memory.
        std::vector<ColumnSpec> columns;
        QSet<std::pair<QString, QList<Value>>> filtersRead;
    };

    void fillCache(const QString& table, const Sql& filter);
    void merge(const QString& table, Entry& entry, const QueryResult& read);

    QHash<QString, Entry> m_tables;
    /// One table for each table added, under its own name, so that a filter reads there as it does in the work area.
    std::unique_ptr<Database> m_memory;
    int m_failures = 0;
};

} // namespace vestar
