#pragma once

#include "framework/component/component.h"

#include <QHash>

#include <optional>

namespace vestar {

class Database;

/// One row of table `lookup`.
struct LookupConfig {
    QString lookupId;
    QString component;
    QString factoryClass;
    QString module;
    QString formsetName;

    /// The code list's "viewer" (a pick list) or "data" (a silent check).
    ComponentRef componentRef(const QString& id) const { return {module, id, factoryClass}; }
};

/// Tables `lookup` and `looktmpl` in memory. A definition that is changed later takes effect at the next start.
class LookupCache {
public:
    /// Both tables as `database` holds them. Throws when that fails.
    static LookupCache read(Database& database);
    /// Reads both tables from the open work area. Throws when that fails.
    void loadData();

    /// The id is trimmed; its case matters.
    std::optional<LookupConfig> config(const QString& lookupId) const;
    /// The template's evaluated entries; empty when there is no template of exactly this name.
    Record lookupTemplate(const QString& name) const;

private:
    QHash<QString, LookupConfig> m_configs;
    QHash<QString, QString> m_templates;
};

/// The program's cache, empty until start-up loads it.
LookupCache& dbLookup();

std::optional<LookupConfig> dbGetLookupConfig(const QString& lookupId);
Record dbGetLookupTemplate(const QString& name);

/// The parameters with a member `TEMPLATE` replaced by that template's entries, which may name a template in turn.
/// What is given directly wins over what a template gives.
Record withTemplateApplied(const Record& parameters);

/// The row of a code list whose field has this value: `dbGetLookupRec("DRZAVE_ID", "isoa2", "HR")`. Nothing when
/// there is no such row, look-up or module.
std::optional<Record> dbGetLookupRec(const QString& lookupId, const QString& field, const Value& value);
std::optional<Record> dbGetObjRec(const LookupConfig& config, const QString& field, const Value& value);

} // namespace vestar
