#pragma once

#include "data/adapter/sql_object.h"
#include "platform/cursor/cursor.h"

namespace vestar {

/// Names a data source by its layout or its alias. Empty means the model's default source.
struct SourceRef {
    SourceRef() = default;
    SourceRef(const Layout& layout) : alias(layout.cursorAlias()) {}
    SourceRef(const QString& alias) : alias(alias.trimmed()) {}
    SourceRef(const char* alias) : SourceRef(QString(alias)) {}

    bool is(const SourceRef& other) const { return alias.compare(other.alias, Qt::CaseInsensitive) == 0; }

    QString alias;
};

/// What to find in a cursor, or to filter a query by.
///
///     model.findData(SearchParam::byField(drzave.isoa2, "HR"));
///     model.addFilter(SearchParam::containing("naziv", typed).ignoringCase().named("SRCH"));
struct SearchParam {
    enum class Mode {
        None,  ///< finds nothing, and as a filter removes the filter
        ObjId, ///< the fields of `objId`
        Exp,   ///< `test` in a cursor and `condition` in a query; without those, `expression`
        Fld,   ///< `field` equals `value`
        Part   ///< in a cursor, `field` begins with `value`; in a query, the same as Fld
    };

    SourceRef source;
    Mode mode = Mode::None;
    Record objId;
    RowTest test;
    Sql condition;
    QString expression; ///< stored text: the expression language in a cursor, SQL in a query
    QString field;
    Value value;
    QString comparison = "=="; ///< of `field` in a query: "==", "=" (begins with), "$" (contains), "<", ...
    bool upperCase = false;    ///< the field is compared in upper case
    bool setsFilter = false;   ///< findData() sets the root filter and does not search
    QString name;              ///< of a named filter

    static SearchParam byKey(Record key);
    static SearchParam byField(const QString& field, Value value);
    static SearchParam byField(const ColumnSpec& column, Value value) { return byField(column.name, std::move(value)); }
    /// Both in a cursor and in a query.
    static SearchParam beginningWith(const QString& field, Value value);
    /// In a query only.
    static SearchParam containing(const QString& field, Value value);
    static SearchParam where(Sql condition);
    static SearchParam matching(RowTest test);

    SearchParam& in(SourceRef other);
    SearchParam& named(const QString& filterName);
    /// Sets `upperCase` and puts a text value in upper case.
    SearchParam& ignoringCase();

    /// As a task parameter, with the members `alias`, `searchmode`, `searchmethod`, `objid`, `searchexp`, `searchfld`,
    /// `searchval`, `searchoper`, `searchmodi` and `searchname`. A `condition` travels with its values, a `test`
    /// cannot.
    Record toRecord() const;
    static SearchParam fromRecord(const Record& parameter);
};

/// The order of a query: `keys`, else `field`. With neither, the order is removed.
struct OrderParam {
    SourceRef source;
    OrderKeys keys;
    QString field;
    bool descending = false;

    /// From a task parameter: `alias`, `ordermode` ("EXP" or "FLD"), `orderexp`, `orderfld`, `orderdir`.
    static OrderParam fromRecord(const Record& parameter);
};

/// What Model::getData() is to hand out.
struct DataRequest {
    enum class Mode {
        None,
        Field,  ///< the member `fieldName` of the current row
        Row,    ///< the current row
        RowSet, ///< a member for each row, named by its record number
        Object  ///< Model::toObject()
    };

    Mode mode = Mode::None;
    SourceRef source;
    QString fieldName;
    QString format = "OBJECT"; ///< "XML" gives the member `data`; derived models know more
    QString scheme;            ///< for derived models: the kind of message or file
    Record options;            ///< for derived models

    /// From a task parameter: `alias`, `format`, `retmode` ("FLD", "RC", "RSET", "OBJ"), `fldname`, `scheme`. The whole
    /// parameter becomes `options`.
    static DataRequest fromRecord(const Record& parameter);
};

} // namespace vestar
