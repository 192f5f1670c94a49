#include "framework/procedures/data_access.h"

#include "data/database/db.h"
#include "framework/controller/controller.h"
#include "platform/diagnostics/error.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/conditions.h"
#include "platform/sql/select.h"
#include "platform/values/format.h"

#include <algorithm>

namespace vestar {

namespace {

Component dataComponent(const QString& sourcePath) {
    const ComponentRef ref = ComponentRef::fromSourcePath(sourcePath);
    return ref.isInstalled() ? ref.create() : nullptr;
}

/// What a module that is not installed answers: the record keys and the searched fields, all empty.
Record missingRow(const Record& key) {
    Record row{{"uq_id", 0}, {"cguid", ""}, {"puq_id", 0}, {"pcguid", ""}};
    for (const QString& name : key.names())
        row.set(name, emptyValue(key.at(name).type()));
    return row;
}

QString notInstalled(const QString& sourcePath) {
    return QString("Modul \"%1\" nije instaliran.").arg(sourcePath.section('.', 0, 0).trimmed());
}

/// The data component of the module, standing on the document of the key; null when there is none.
Component documentOf(const QString& sourcePath, const Record& key) {
    const Component data = key.isEmpty() ? nullptr : dbGetObjByObjId(sourcePath, key);
    return data && data->cursor().hasRow() ? data : nullptr;
}

} // namespace

Record dbGetDataByFieldValue(const QString& sourcePath, const QString& field, const Value& value) {
    return dbGetDataByObjId(sourcePath, {{field, value}});
}

Record dbGetDataByObjId(const QString& sourcePath, const Record& key) {
    const Component data = dbGetObjByObjId(sourcePath, key);
    return data ? data->getData({.mode = DataRequest::Mode::Row}) : missingRow(key);
}

bool isFound(const Record& row) {
    return row.value("uq_id").integer() != 0;
}

Component dbGetObjByFieldValue(const QString& sourcePath, const QString& field, const Value& value) {
    return dbGetObjByObjId(sourcePath, {{field, value}});
}

Component dbGetObjByObjId(const QString& sourcePath, const Record& key) {
    Component data = dataComponent(sourcePath);
    // An empty key would be no filter, and the table's first row would pass for the match.
    if (data && !key.isEmpty()) {
        data->filterData(SearchParam::byKey(key));
        data->reloadForm(data->defaultAlias());
    }
    return data;
}

PutResult dbPutObjByFieldValue(const QString& sourcePath, const QString& field, const Value& value,
                               const Record& data) {
    return dbPutObjByObjId(sourcePath, {{field, value}}, data);
}

PutResult dbPutObjByObjId(const QString& sourcePath, const Record& key, const Record& data) {
    if (!ComponentRef::fromSourcePath(sourcePath).isInstalled())
        return {.failure = notInstalled(sourcePath)};
    PutResult put;
    bool outcomeUnknown = false;
    const QString failure = failureOf([&] {
        try {
            // Each try has a component of its own, so that none takes over what a try that was undone left in its
            // cursors.
            inTransaction(db(), [&] {
                put = {dbGetObjByObjId(sourcePath, key)};
                const SourceRef source = put.component->defaultAlias();
                if (key.isEmpty() ? !put.component->addForm(source) : !put.component->cursor().hasRow()) {
                    put.failure = put.component->lastError();
                    if (put.failure.isEmpty())
                        put.failure = key.isEmpty() ? "Zapis nije dodan." : "Zapis više ne postoji.";
                    return;
                }
                put.component->putData({.mode = DataRequest::Mode::Object}, data);
                put.saved = put.component->saveForm(source);
                put.outcomeUnknown = !put.saved && put.component->lastOutcomeUnknown();
                if (!put.saved)
                    put.failure =
                        put.component->lastError().isEmpty() ? "Podaci nisu snimljeni." : put.component->lastError();
            });
        } catch (const std::exception& error) {
            outcomeUnknown = leavesOutcomeUnknown(error);
            throw;
        }
    });
    if (!failure.isEmpty())
        return {put.component, false, failure, outcomeUnknown};
    return put;
}

bool dbLockDocumentById(const QString& module, const QString& field, const Value& value) {
    const Component data = dataComponent(module);
    return data && data->execTask("DATALOCK", {{field, value}});
}

Record StatusParam::toRecord() const {
    Record parameter{{"statusname", name}};
    if (value)
        parameter.set("statusvalue", *value);
    parameter.set("scopelevel", scope == Scope::Head ? "HEAD" : scope == Scope::Item ? "ITEM" : "");
    parameter.set("scopetype", "ObjId");
    parameter.set("scopedata", scope == Scope::Document ? key : Record{{"HEAD", key}, {"ITEM", itemKey}});
    return parameter;
}

StatusParam StatusParam::fromRecord(const Record& parameter) {
    StatusParam status{parameter.value("statusname").text().trimmed().toUpper()};
    if (parameter.has("statusvalue"))
        status.value = parameter.at("statusvalue").text();
    const QString level = parameter.value("scopelevel").text().trimmed().toUpper();
    status.scope = level == "HEAD" ? Scope::Head : level == "ITEM" ? Scope::Item : Scope::Document;
    status.key = parameter.value("scopedata", Record()).record();
    if (status.scope != Scope::Document) {
        status.itemKey = status.key.value("ITEM", Record()).record();
        status.key = status.key.value("HEAD", Record()).record();
    }
    return status;
}

bool writeStatusOfRows(Model& model, const StatusParam& status, const DeclaredColumn& column,
                       const DeclaredColumn& rowColumn) {
    if (status.scope == StatusParam::Scope::Document)
        return true;
    if (!status.value)
        return false;
    const auto& header = dynamic_cast<const Table&>(column.layout());
    const auto& rows = dynamic_cast<const Table&>(rowColumn.layout());
    const Value headerId = model.cursor(header)[header.uq_id];
    Sql written = equals(rows.puq_id, headerId);
    if (status.scope == StatusParam::Scope::Item) {
        const QList<Record> read = model.cursor(rows).rows();
        const QStringList names = status.itemKey.names();
        const auto named = std::find_if(read.begin(), read.end(), [&](const Record& row) {
            return !names.isEmpty() && std::all_of(names.begin(), names.end(), [&](const QString& name) {
                return row.has(name) && row.at(name) == status.itemKey.at(name);
            });
        });
        if (named == read.end())
            throw Error(QString("Status %1 \"%2\" nije upisan jer stavka dokumenta nije pronađena.")
                            .arg(status.name, *status.value));
        written = written && equals(rows.uq_id, (*named)[rows.uq_id]);
    }
    inTransaction(db(), [&] {
        if (status.scope == StatusParam::Scope::Head)
            updateRows(db(), header, {{column.name, *status.value}}, equals(header.uq_id, headerId));
        updateRows(db(), rows, {{rowColumn.name, *status.value}}, written);
    });
    return model.dataRead(header, model.getObjId(header));
}

StatusWrite dbSetStatus(const QString& sourcePath, const StatusParam& status) {
    if (!ComponentRef::fromSourcePath(sourcePath).isInstalled())
        return {.failure = notInstalled(sourcePath)};
    const Component data = documentOf(sourcePath, status.key);
    if (!data)
        return {.failure = "Dokument nije pronađen."};
    if (data->execTask("SETSTATUS", status.toRecord()))
        return {.written = true};
    // The model's reason alone, as the caller says what was not written.
    const QString why = data->hasModel() ? data->model().lastError() : QString();
    return {.failure = why.isEmpty() ? "Status nije upisan." : why,
            .outcomeUnknown = data->hasModel() && data->model().lastOutcomeUnknown()};
}

StatusWrite dbSetStatusByObjId(const QString& sourcePath, const Record& key, const QString& name,
                               const QString& value) {
    return dbSetStatus(sourcePath, {name, value, key});
}

bool dbGetStatus(const QString& sourcePath, const StatusParam& status) {
    const Component data = documentOf(sourcePath, status.key);
    return data && data->execTask("GETSTATUS", status.toRecord());
}

bool dbGetStatusByObjId(const QString& sourcePath, const Record& key, const QString& name) {
    return dbGetStatus(sourcePath, {name, std::nullopt, key});
}

} // namespace vestar
