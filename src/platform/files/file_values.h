#pragma once

#include "platform/schema/column.h"
#include "platform/values/format.h"

namespace vestar {

/// Where a value of a file stands, for the message that refuses it: the file, the line from 1 (0 for none) and the
/// field as the file names it.
struct FilePlace {
    QString source;
    int line = 0;
    QString field;
};

/// A number field of a file, read whole by readFileNumber() for `column`. Throws ParseError naming the place and what
/// was found, for a text that is no number in those marks and for one with more whole digits than the column holds.
Decimal fileNumber(QStringView text, NumberMarks marks, const ColumnSpec& column, const FilePlace& place);
/// The same for a number that a file gives as a number.
Decimal fileNumber(Decimal number, const ColumnSpec& column, const FilePlace& place);

} // namespace vestar
