#pragma once

#include "controls/fields/combo_field.h"
#include "platform/cursor/cursor.h"

namespace vestar {

/// A drop-down list that narrows a specification.
struct ReportFilter {
    ColumnSpec parameter;
    QString caption;
    /// Asked each time the field is entered, with the parameters that are on the screen.
    std::function<QList<Choice>(const Record& parameters)> choices;
    bool allowsTyping = false;
};

/// One printed specification: its window, and the rows that its template runs over.
struct Specification {
    enum class Dates { Period, EndOnly };

    QString id; ///< of its component; in capitals, of its print form
    QString caption;
    Dates dates = Dates::Period;
    QString datesCaption = "period izrade";
    std::vector<ReportFilter> filters;
    Cursor (*rows)(const Record& parameters);
    Cursor (*totals)(const Cursor& rows) = nullptr; ///< a further cursor for the template
    bool hasSpreadsheet = false;
};

/// Null when there is none. Ignores case.
const Specification* findSpecification(const QString& id);

} // namespace vestar
