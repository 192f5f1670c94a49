#pragma once

#include "platform/files/file_values.h"
#include "platform/files/workbook.h"
#include "platform/values/record.h"

#include <functional>

namespace vestar {

class TextFileLines;

// Readers of files that carry invoice lines alone. Each gives an invoice as linesOnlyInvoice() makes it, and throws
// Error (ParseError for what the file holds) without giving any line when the file cannot be read. A number is read
// whole in the marks of its file, or the file is refused with its line, field and what was found there (see
// fileNumber()). Text files are read line by line, so that a large file chosen by mistake takes no more memory than
// the lines that an invoice may hold.

/// The most lines that a file of invoice lines may give: an import declaration numbers its invoice lines in five
/// digits.
inline constexpr int mostFileLines = 99'999;
// A workbook of invoice lines takes a heading and mostFileLines rows of eleven columns, which workbookLimits hold.
static_assert(workbookLimits.cells >= (mostFileLines + 1) * 11LL);

/// The office's comma file, in Windows-1250, fields in the order of `curimpbuff`: its first line is a heading.
Record readCommaLines(const QString& path);
/// The office's semicolon file, as the comma file, but its first line is a heading only when its commodity code is
/// text that is no number.
Record readSemicolonLines(const QString& path);
/// The office's table file, its fields by the names of `curimpbuff`; others are passed over.
Record readDbfLines(const QString& path);
/// A supplier's UTF-8 text of fixed columns, masses in grams. Empty lines are passed over, and so is a heading: a
/// first line without a commodity code of eight digits.
Record readKorvaLines(const QString& path);
/// A supplier's workbook: its first sheet, countries by their numeric code, descriptions in UTF-8. A first row
/// whose commodity code is text that is no number is a heading.
Record readPelmaLines(const QString& path);

/// The marks of a number of the office's own files: a decimal comma, but where there is a point, that is the decimal
/// point and commas group thousands.
NumberMarks officeMarks(QStringView text);
/// A number of the office's own files, and so also its text that no number is read of: a commodity code of a
/// heading.
bool isOfficeNumber(QStringView text);

/// Passes each record of the office's comma or semicolon file to `take`, with its place, fields in the order of
/// `curimpbuff`; the first line only when `headed` is false.
void readOfficeRecords(const QString& path, QChar delimiter, bool headed,
                       const std::function<void(const QStringList& fields, const FilePlace& place)>& take);
/// The fields of a line of the supplier's fixed columns, or nothing for a line that gives none: an empty one, and a
/// first one without a commodity code of eight digits.
std::optional<Record> korvaLine(const QString& line, const FilePlace& place);
/// Throws ParseError when `lines` already holds mostFileLines.
void refuseMoreLines(const QList<Record>& lines, const FilePlace& place);

/// A workbook's cell in a text column: a number as its digits, a text trimmed, anything else empty.
QString cellText(const Value& cell);
/// A workbook's commodity code that makes its first row a heading: text that is no number.
bool isHeadingCell(const Value& cell);
/// A workbook's cell in a number column: a number as it is, a text read whole with a decimal point and commas
/// between thousands, an empty cell 0. Throws ParseError for another text and another kind of cell.
Decimal cellNumber(const Value& cell, const ColumnSpec& column, const FilePlace& place);
/// A workbook's text that a supplier wrote in UTF-8 and the workbook gives as code page 1250 letters, decoded; a
/// text that is no UTF-8 stays as it is.
QString decodedUtf8(const QString& text);
/// The place of a workbook's cell, counted from 0: its row from 1 as the line, and the field by its name and column.
FilePlace cellPlace(const QString& source, int row, int column, const QString& name);

} // namespace vestar
