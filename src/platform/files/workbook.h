#pragma once

#include "platform/values/record.h"

#include <vector>

namespace vestar {

/// One worksheet. A cell is a text, a number, a logical, a date or a date-time; an empty one is null.
struct Sheet {
    QString name;
    QList<QList<Value>> rows;

    /// Counts from 0; null outside the sheet.
    Value cell(int row, int column) const;
};

/// A first row of column names and a row for each record.
Sheet sheetFromRows(const QString& name, const std::vector<ColumnSpec>& columns, const QList<Record>& rows);

/// The bytes of an Excel 5.0 workbook in code page 1250, the first row in bold. The format holds 256 columns and
/// 16,384 rows a sheet: further rows go on to further sheets under the same first row, further columns throw Error.
/// It also cuts a text after 255 characters.
QByteArray toWorkbook(const Sheet& sheet);

/// The sheets of an `.xls` file. A formula gives the result that it was saved with, a logical 1 or 0, and a time of
/// day its text. Throws ParseError when it is none, or is damaged.
QList<Sheet> readWorkbook(const QString& path);

} // namespace vestar
