#pragma once

#include "framework/component/component.h"
#include "platform/schema/column.h"

#include <optional>

namespace vestar {

// Another module's data, through a new data component of that module. A source path is "imenik" or
// "ics.gdarrfactory". A key holds fields of the module's main table and the values that they must equal. A module that
// is not installed shows no message: a read answers "not found" and a write false. A read that fails throws.

/// The first matching row. When there is none every field is empty, so test `uq_id`: see isFound().
Record dbGetDataByFieldValue(const QString& sourcePath, const QString& field, const Value& value);
inline Record dbGetDataByFieldValue(const QString& sourcePath, const ColumnSpec& column, const Value& value) {
    return dbGetDataByFieldValue(sourcePath, column.name, value);
}
Record dbGetDataByObjId(const QString& sourcePath, const Record& key);
bool isFound(const Record& row);

/// The component, filtered by the key and standing on the first match; its cursor is empty when there is none. Null
/// when the module is not installed.
Component dbGetObjByFieldValue(const QString& sourcePath, const QString& field, const Value& value);
inline Component dbGetObjByFieldValue(const QString& sourcePath, const ColumnSpec& column, const Value& value) {
    return dbGetObjByFieldValue(sourcePath, column.name, value);
}
Component dbGetObjByObjId(const QString& sourcePath, const Record& key);

struct [[nodiscard]] PutResult {
    Component component; ///< stands on the row
    bool saved = false;
    /// Why nothing was stored, in words for the operator; "" when it was.
    QString failure;
    /// It may stand after all, as `failure` says (leavesOutcomeUnknown()).
    bool outcomeUnknown = false;
};

/// Writes the members of `data`, but not `uq_id`, into the matching row and saves it; with an empty key, into a new
/// row. Nothing is written when the key matches no row. It is a step of its own, done again where the server ends it
/// so that another can go on (inTransaction()). A component without a window tells the operator nothing, so a failure,
/// logged where it is a fault, comes back in `failure`, which the caller tells.
PutResult dbPutObjByFieldValue(const QString& sourcePath, const QString& field, const Value& value, const Record& data);
inline PutResult dbPutObjByFieldValue(const QString& sourcePath, const ColumnSpec& column, const Value& value,
                                      const Record& data) {
    return dbPutObjByFieldValue(sourcePath, column.name, value, data);
}
PutResult dbPutObjByObjId(const QString& sourcePath, const Record& key, const Record& data);

bool dbLockDocumentById(const QString& module, const QString& field, const Value& value);

/// The parameter of the tasks "SETSTATUS" and "GETSTATUS".
struct StatusParam {
    enum class Scope {
        Document, ///< the document of `key`
        Head,     ///< its header and all its items
        Item      ///< its item of `itemKey`
    };

    QString name;                 ///< "CUSTSTAT", "FINSTAT", "LOGSTAT", "MOVREFNUM" or "REGREFNUM"
    std::optional<QString> value; ///< none for "GETSTATUS"
    Record key;
    Scope scope = Scope::Document;
    Record itemKey;

    /// With the members `statusname`, `statusvalue`, `scopelevel`, `scopetype` and `scopedata`.
    Record toRecord() const;
    /// The name comes in upper case.
    static StatusParam fromRecord(const Record& parameter);
};

class Model;

/// For a model's storeStatus() of a status that a document's rows carry as well as its header, as the logistic status
/// does. With scope Head it goes into `column` of the header that `model` read last and into `rowColumn` of each of
/// that header's rows, with scope Item into `rowColumn` of the one row, among those read with the header, whose fields
/// equal the members of `status.itemKey`; scope Document writes nothing. Both are columns of tables. It is no save:
/// the version stays, and the model reads the document again, which it answers. False, with nothing written, without
/// a value; it throws, with why, when the item key names none of the header's rows or the write fails, in one step
/// that is done again where the server ends it (inTransaction()).
[[nodiscard]] bool writeStatusOfRows(Model& model, const StatusParam& status, const DeclaredColumn& column,
                                     const DeclaredColumn& rowColumn);

/// What a status write came to.
struct [[nodiscard]] StatusWrite {
    bool written = false;
    /// Why nothing was written, in words for the operator, who is told of it by the caller; "" when it was.
    QString failure;
    /// The connection went as the write was stored, and whether it stands is not known (leavesOutcomeUnknown()):
    /// `failure` says so, and nothing may be put before it that says it was not written (toldFailure()).
    bool outcomeUnknown = false;
};

/// Writes the status through the module's data component (Model::writeStatus()), which tells the operator nothing.
/// Nothing is written, with why, when the module is not installed, the key is empty or matches no document, or the
/// module refuses it or its write fails, which the module has logged where it is a fault.
StatusWrite dbSetStatus(const QString& sourcePath, const StatusParam& status);
StatusWrite dbSetStatusByObjId(const QString& sourcePath, const Record& key, const QString& name, const QString& value);
bool dbGetStatus(const QString& sourcePath, const StatusParam& status);
bool dbGetStatusByObjId(const QString& sourcePath, const Record& key, const QString& name);

} // namespace vestar
