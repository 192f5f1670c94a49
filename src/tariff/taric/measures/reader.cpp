/*
 * Reads the TARIC tables from the cache or from local copies behind a single `read`, which returns
 * nothing on failure. The public methods give that failure two meanings: `rows` and `unit` throw,
 * while the look-ups for shown texts return an empty result. A read that finds no row is a success
 * with an empty list and does not throw.
 */
#include "tariff/taric/measures/reader.h"

#include "framework/caches/local_tables.h"
#include "master/code_lists/tables.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/select.h"

namespace vestar {
namespace {

std::optional<Record> withQualifier(const QList<Record>& units, const QString& qualifier) {
    const auto found = std::ranges::find_if(
        units, [&](const Record& unit) { return unit[taric_mea_unt.qlf].trimmed() == qualifier.trimmed(); });
    return found == units.end() ? std::nullopt : std::optional(*found);
}

} // namespace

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
    // An empty code is answered without a read.
    const auto row = code.isEmpty() ? std::nullopt : findOrSkip(table, equals(codeColumn, code));
    return row ? (*row)[text].trimmed() : QString();
}

std::optional<Record> TaricReader::unit(const QString& code, const QString& qualifier) {
    return withQualifier(rows(taric_mea_unt, equals(taric_mea_unt.unt_code, code.trimmed())), qualifier);
}

QString TaricReader::unitAbbreviation(const QString& code, const QString& qualifier) {
    // Calls `read` directly, because `unit` would throw on a failure that here may only cost the
    // text.
    const auto units = read(taric_mea_unt, equals(taric_mea_unt.unt_code, code.trimmed()));
    const auto found = units ? withQualifier(*units, qualifier) : std::nullopt;
    return found ? (*found)[taric_mea_unt.abbrv].trimmed() : QString();
}

std::optional<QList<Record>> CachedTaricReader::read(const Table& table, const Sql& filter) {
    m_cache.addTable(table.layoutName());
    return m_cache.getRecordColl(table.layoutName(), filter);
}

std::optional<QList<Record>> LocalTaricReader::read(const Table& table, const Sql& filter) {
    const QString& name = table.layoutName();
    // The entry stays even when no copy can be opened, so the refresh is tried once for each table
    // and reader; later reads of that table then return nothing.
    const auto [entry, isNew] = m_copies.try_emplace(name);
    std::unique_ptr<Database>& copy = entry->second;
    if (isNew) {
        // Refreshing and opening are separate attempts: if the first fails, the second can still
        // open the older copy.
        attempt([&] { refreshLocalTables({{.name = name, .days = 0, .triggerFields = {table.uq_id.name}}}); });
        attempt([&] { copy = openLocalTable(name); });
    }
    std::optional<QList<Record>> found;
    if (copy)
        attempt([&] { found = select(table).where(filter).orderBy(table.uq_id).rows(*copy); });
    return found;
}

} // namespace vestar
