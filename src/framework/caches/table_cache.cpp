#include "framework/caches/table_cache.h"

#include "data/database/db.h"
#include "platform/diagnostics/error_log.h"

namespace vestar {

namespace {

QString normalised(const QString& table) {
    return table.trimmed().toLower();
}

void sortRows(QList<Record>& rows, const std::vector<SortKey>& order) {
    std::stable_sort(rows.begin(), rows.end(), [&](const Record& a, const Record& b) {
        for (const SortKey& key : order)
            if (const auto relation = compare(a.at(key.column), b.at(key.column)); relation != 0)
                return key.descending ? relation > 0 : relation < 0;
        return false;
    });
}

} // namespace

void TableCache::addTable(const QString& table, const QStringList& keyFields) {
    if (!m_tables.contains(normalised(table)))
        m_tables.insert(normalised(table), {keyFields.isEmpty() ? QStringList{"uq_id"} : keyFields});
}

void TableCache::removeTable(const QString& table) {
    m_tables.remove(normalised(table));
}

QList<Record> TableCache::fillCache(const QString& table, const Sql& filter) {
    const auto entry = m_tables.find(table);
    if (entry == m_tables.end())
        throw Error(QString("Tablica %1 nije dodana u priručnu memoriju.").arg(table));

    const std::pair question(filter.text().trimmed(), filter.values());
    if (!entry->keysByFilter.contains(question)) {
        Select matching = Select(table).where(filter);
        for (const QString& field : entry->keyFields)
            matching.orderBy(Term::named(field));
        QList<Key> keys;
        for (const Record& row : matching.rows(db())) {
            Key key;
            for (const QString& field : entry->keyFields)
                key << row.at(field);
            entry->rows.insert(key, row);
            if (keys.isEmpty() || keys.last() != key)
                keys << key;
        }
        entry->keysByFilter.insert(question, keys);
    }

    QList<Record> rows;
    for (const Key& key : entry->keysByFilter.value(question))
        rows << entry->rows.value(key);
    return rows;
}

std::optional<QList<Record>> TableCache::getRecordColl(const QString& table, const Sql& filter,
                                                       const std::vector<SortKey>& order) {
    QList<Record> rows;
    if (attempt([&] { sortRows(rows = fillCache(normalised(table), filter), order); }))
        return rows;
    ++m_failures;
    return std::nullopt;
}

std::optional<Record> TableCache::getRecord(const QString& table, const Sql& filter,
                                            const std::vector<SortKey>& order) {
    const auto rows = getRecordColl(table, filter, order);
    return rows && !rows->isEmpty() ? std::optional(rows->first()) : std::nullopt;
}

int TableCache::rowCount(const QString& table) const {
    return int(m_tables.value(normalised(table)).rows.size());
}

} // namespace vestar
