#include "tariff/taric/measures/reader.h"

#include "framework/caches/local_tables.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/select.h"

namespace vestar {

TaricReader::~TaricReader() = default;

QList<Record> TaricReader::rows(const Table& table, const Sql& filter) {
    if (auto found = read(table, filter))
        return *std::move(found);
    throw Error(QString("Tablicu %1 nije moguće pročitati.").arg(table.layoutName()));
}

std::optional<Record> TaricReader::findOrSkip(const Table& table, const Sql& filter) {
    const auto found = read(table, filter);
    return found && !found->isEmpty() ? std::optional(found->first()) : std::nullopt;
}

QString TaricReader::describe(const Table& table, const Text& codeColumn, const QString& code, const Text& text) {
    const auto row = code.isEmpty() ? std::nullopt : findOrSkip(table, equals(codeColumn, code));
    return row ? (*row)[text].trimmed() : QString();
}

std::optional<QList<Record>> CachedTaricReader::read(const Table& table, const Sql& filter) {
    m_cache.addTable(table.layoutName());
    return m_cache.getRecordColl(table.layoutName(), filter);
}

std::optional<QList<Record>> LocalTaricReader::read(const Table& table, const Sql& filter) {
    const QString& name = table.layoutName();
    const auto [entry, isNew] = m_copies.try_emplace(name);
    std::unique_ptr<Database>& copy = entry->second;
    if (isNew) {
        attempt([&] { refreshLocalTables({{.name = name, .days = 0, .triggerFields = {table.uq_id.name}}}); });
        attempt([&] { copy = openLocalTable(name); });
    }
    std::optional<QList<Record>> found;
    if (copy)
        attempt([&] { found = select(table).where(filter).orderBy(table.uq_id).rows(*copy); });
    return found;
}

} // namespace vestar
