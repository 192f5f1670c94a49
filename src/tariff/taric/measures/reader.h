#pragma once

#include "framework/caches/table_cache.h"
#include "platform/sql/database.h"

#include <map>

namespace vestar {

/// Where the TARIC tables are read from.
class TaricReader {
public:
    TaricReader() = default;
    virtual ~TaricReader();
    Q_DISABLE_COPY_MOVE(TaricReader)

    /// In the order of their keys. Throws Error when the read fails, so that a failure never passes for "no measure".
    QList<Record> rows(const Table& table, const Sql& filter = {});
    /// The first of them, for a text that is only shown: a failed read is logged and gives nothing.
    std::optional<Record> findOrSkip(const Table& table, const Sql& filter);
    /// `text` of the row with this code, or "", read in the same way.
    QString describe(const Table& table, const Text& codeColumn, const QString& code, const Text& text);

    /// The measurement unit of this code and qualifier. The TARIC tables keep a blank qualifier for a unit that has
    /// none, and an engine may give it back padded or not, so units are read by code alone and the qualifier is
    /// compared without surrounding blanks. Throws Error when the read fails.
    std::optional<Record> unit(const QString& code, const QString& qualifier);
    /// Its abbreviation, for a text that is only shown: "" when there is none or the read failed, which is logged.
    QString unitAbbreviation(const QString& code, const QString& qualifier);

private:
    /// Nothing after a failure, which it has logged.
    virtual std::optional<QList<Record>> read(const Table& table, const Sql& filter) = 0;
};

/// Reads the work area, once for each question.
class CachedTaricReader final : public TaricReader {
    std::optional<QList<Record>> read(const Table& table, const Sql& filter) override;

    TableCache m_cache;
};

/// Reads the workstation's copies. Start-up copies only the nomenclature, so this one brings each other table's copy up
/// to date when it first needs it. When that fails, the older copy serves; without any, the read fails.
class LocalTaricReader final : public TaricReader {
    std::optional<QList<Record>> read(const Table& table, const Sql& filter) override;

    std::map<QString, std::unique_ptr<Database>> m_copies;
};

} // namespace vestar
