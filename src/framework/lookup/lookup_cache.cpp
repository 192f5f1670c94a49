#include "framework/lookup/lookup_cache.h"

#include "data/database/db.h"
#include "data/texts/ini_text.h"
#include "framework/controller/controller.h"
#include "framework/lookup/tables.h"

namespace vestar {

namespace {

/// `applied` holds the templates on the way here, so that one that names itself ends.
Record expand(Record parameters, QStringList applied) {
    const QString name = parameters.value("TEMPLATE").text();
    parameters.remove("TEMPLATE");
    if (name.isEmpty() || applied.contains(name))
        return parameters;
    return expand(dbGetLookupTemplate(name), applied << name).merge(parameters);
}

} // namespace

LookupCache LookupCache::read(Database& database) {
    // Newest first, so that of several rows with one name the oldest is the one that stays.
    LookupCache read;
    for (const Record& row : select(lookupTable).orderByDescending(lookupTable.uq_id).rows(database)) {
        const auto text = [&](const Text& column) { return row[column].trimmed(); };
        read.m_configs[text(lookupTable.lookup_id)] = {text(lookupTable.lookup_id), text(lookupTable.component),
                                                       text(lookupTable.factoryclass), text(lookupTable.module),
                                                       text(lookupTable.formsetname)};
    }
    for (const Record& row : select(looktmpl).orderByDescending(looktmpl.uq_id).rows(database))
        read.m_templates[row[looktmpl.templatename].trimmed()] = row[looktmpl.templatedata];
    return read;
}

void LookupCache::loadData() {
    *this = read(db());
}

std::optional<LookupConfig> LookupCache::config(const QString& lookupId) const {
    const auto found = m_configs.find(lookupId.trimmed());
    return found == m_configs.end() ? std::nullopt : std::optional(*found);
}

Record LookupCache::lookupTemplate(const QString& name) const {
    const QString text = m_templates.value(name);
    return text.isEmpty() ? Record() : iniToRecord(text);
}

LookupCache& dbLookup() {
    static LookupCache instance;
    return instance;
}

std::optional<LookupConfig> dbGetLookupConfig(const QString& lookupId) {
    return dbLookup().config(lookupId);
}

Record dbGetLookupTemplate(const QString& name) {
    return dbLookup().lookupTemplate(name);
}

Record withTemplateApplied(const Record& parameters) {
    return parameters.has("TEMPLATE") ? expand(parameters, {}) : parameters;
}

std::optional<Record> dbGetLookupRec(const QString& lookupId, const QString& field, const Value& value) {
    const std::optional<LookupConfig> config = dbGetLookupConfig(lookupId);
    return config ? dbGetObjRec(*config, field, value) : std::nullopt;
}

std::optional<Record> dbGetObjRec(const LookupConfig& config, const QString& field, const Value& value) {
    const ComponentRef codeList = config.componentRef("data");
    const Component data = codeList.isInstalled() ? codeList.create() : nullptr;
    if (!data)
        return std::nullopt;
    const SearchParam search = SearchParam::byField(field, value);
    data->filterData(search);
    if (!data->reloadForm(data->defaultAlias()) || !data->findData(search))
        return std::nullopt;
    return data->getData({.mode = DataRequest::Mode::Row});
}

} // namespace vestar
