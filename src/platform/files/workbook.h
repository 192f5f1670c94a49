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

/// A first row of column names and a row for each record, its texts as they are: a workbook's text cell is never
/// taken for a formula.
Sheet sheetFromRows(const QString& name, const std::vector<ColumnSpec>& columns, const QList<Record>& rows);

/// The bytes of an Excel 5.0 workbook in code page 1250, the first row in bold. The format holds 256 columns and
/// 16,384 rows a sheet: further rows go on to further sheets under the same first row, further columns throw Error.
/// It also cuts a text after 255 characters.
QByteArray toWorkbook(const Sheet& sheet);

/// How large a workbook every reader takes: a heading and 99,999 rows of sixteen columns, at 32 bytes a cell, which
/// is more than rows as long as their fields take, in at most a thousand sheets. One that is larger, that lists more
/// sheets, whose worksheets take more cells (as many rows and columns as each declares or its cells reach), or whose
/// cells show more characters of text than it may have bytes (a text that cells share counted at each of them), is
/// refused before any of its cells is read. Whatever the limits, a sheet of more than 65,536 rows or 256 columns is
/// damaged.
struct WorkbookLimits {
    qint64 bytes;
    qint64 cells;
    qint64 sheets;
};
inline constexpr WorkbookLimits workbookLimits{.bytes = 100'000 * 16 * 32LL, .cells = 100'000 * 16LL, .sheets = 1'000};

/// The worksheets of an `.xls` file within workbookLimits, in the order in which it lists them; its charts and sheets
/// of macros are passed over. A formula gives the result that it was saved with, a logical 1 or 0, and a time of day
/// its text. Throws ParseError when it is none, or is damaged or too large.
QList<Sheet> readWorkbook(const QString& path);

} // namespace vestar
