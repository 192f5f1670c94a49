#pragma once

#include "platform/values/record.h"

#include <optional>

namespace vestar {

/// How F5 opens the pick list.
enum class PickMode {
    Positioned, ///< the whole list, on the exact match or else on the first row that begins with the value
    Beginning,  ///< the whole list, on the first row that begins with the value
    Filtered    ///< only the rows that begin with the value; for lists too long to read whole
};

/// The code list behind a field: `{"DRZAVE_ID", "isoa2"}`. A template's entries win over these settings.
struct LookupEntry {
    QString id;              ///< `lookup_id` of a row of table `lookup`
    QString retFld;          ///< the list's field that is searched and returned
    QString templateName;    ///< empty means "DEFAULT"
    QString retMode = "FLD"; ///< "RC" hands the whole row to the hooks
    // Passed on to the list when they are not null.
    Value criteria, showMode, showOrder, startMode, srchOrder;

    bool operator==(const LookupEntry&) const = default;
};

struct FieldRules {
    LookupEntry lookup;
    bool canBeEmpty = true;
    bool mustBeInLookup = false;
    bool autoComplete = false;
    bool mustBeUnique = false;
};

/// What a field does not take from its column.
struct FieldOptions {
    std::optional<QString> caption; ///< "" for a field without a label
    QString name;                   ///< the objectName; the column's name unless given
    QString toolTip;
    QString mask;          ///< see EntryFormat
    QString format;        ///< see EntryFormat
    int maxLength = 0;     ///< the column's width unless given
    int width = 0;         ///< in characters; from the mask or the column unless given
    int lines = 0;         ///< the height of an edit box
    bool readOnly = false; ///< shown, and passed over by Tab
    bool tabStop = true;
    bool password = false;
    PickMode pickMode = PickMode::Positioned;
    bool checksOnPick = true; ///< else a picked value is checked when the field is left, as a drop-down list's is

    // The rules come from the first of these that is given, else from the column's rows in the data dictionary.
    // The sources never mix.
    std::optional<FieldRules> rules;
    QString comment;   ///< INI text: LOOKUP_ID="DRZAVE_ID", LCANBEEMPTY=.F. and so on
    QString dbPropKey; ///< "TABLE.FIELD" whose dictionary rows apply in place of the column's own
};

/// What a field shows: a column of a cursor, or a value of its own.
struct FieldSource {
    /// Follows the cursor of the column's layout. Where no such cursor is open, the field keeps the value itself.
    FieldSource(const DeclaredColumn& column);
    /// The same column in a cursor of another alias.
    FieldSource(QString alias, const DeclaredColumn& column);
    /// A column that is known only by name; its shape is read from the cursor.
    FieldSource(QString alias, const QString& field);
    /// Unbound: `ColumnSpec{"pin", ColumnType::Text, 8}`.
    FieldSource(const ColumnSpec& shape);

    QString alias;
    ColumnSpec shape;
    const DeclaredColumn* declared = nullptr;
};

} // namespace vestar
