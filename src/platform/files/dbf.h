#pragma once

#include "platform/values/record.h"

#include <functional>
#include <vector>

namespace vestar {

/// The fields of a table file, as columns, and a record for each of its rows.
struct DbfTable {
    std::vector<ColumnSpec> columns;
    QList<Record> rows;
};

/// The rows of a `.dbf` file of dBASE III, FoxPro or Visual FoxPro, their memos from the `.fpt` or `.dbt` file beside
/// it, with field names in lower case. Deleted rows are passed over. Texts are read in the code page that the file
/// names, code page 1250 when it names none. A blank number reads as 0, a blank date as the empty date, a logical
/// that is neither true nor false as false, and a value that the file marks as null as null. Throws ParseError,
/// which names the file, for a file that is damaged, cut short or of a kind that it does not know.
DbfTable readDbf(const QString& path);
/// The same a row at a time, as the rows are read, so that memory holds one of them: `take` is given each with the
/// number of its record, from 1. What `take` throws ends the reading. Returns the columns.
std::vector<ColumnSpec> readDbfRows(const QString& path,
                                    const std::function<void(const Record& row, int record)>& take);

enum class DbfFormat {
    VisualFoxPro, ///< with the types T, I and Y
    FoxPro2,      ///< the older generation that dBASE-reading programs open; a date-time goes as text
};

/// Writes the rows as a table file in code page 1250, and their memos, texts without a width and blobs into a memo
/// file beside it with the extension `.fpt` (`.FPT` after `.DBF`), both atomically. Field names are cut to ten
/// letters and kept apart; a number gets the digits that its column or its largest value needs. Throws Error before
/// writing anything when a number needs more than twenty characters or the rows more than 255 fields, and when a
/// file cannot be written.
void writeDbf(const QString& path, const std::vector<ColumnSpec>& columns, const QList<Record>& rows,
              DbfFormat format = DbfFormat::VisualFoxPro);

} // namespace vestar
