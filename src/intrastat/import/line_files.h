#pragma once

#include "platform/values/record.h"

namespace vestar {

// Readers of files that carry invoice lines alone. Each gives an invoice as linesOnlyInvoice() makes it, and throws
// Error (ParseError for what the file holds) without giving any line when the file cannot be read.

/// The office's comma file, in Windows-1250, fields in the order of `curimpbuff`: its first line is a heading.
Record readCommaLines(const QByteArray& bytes, const QString& source);
/// The office's semicolon file, as the comma file, but its first line is a heading only when its commodity code is
/// text that is no number.
Record readSemicolonLines(const QByteArray& bytes, const QString& source);
/// The office's table file, its fields by the names of `curimpbuff`; others are passed over.
Record readDbfLines(const QString& path);
/// A supplier's UTF-8 text of fixed columns, masses in grams. Empty lines are passed over, and so is a heading: a
/// first line without a commodity code of eight digits.
Record readKorvaLines(const QByteArray& bytes);
/// A supplier's workbook: its first sheet, countries by their numeric code, descriptions in UTF-8. A first row
/// whose commodity code is text that is no number is a heading.
Record readPelmaLines(const QString& path);

/// A number of the office's own files: a decimal comma, but where there is a point, that is the decimal point and
/// commas group thousands.
Decimal officeNumber(const QString& text);

/// A workbook's cell in a text column: a number as its digits, a text trimmed, anything else empty.
QString cellText(const Value& cell);
/// A workbook's cell in a number column: a text read as outsideNumber() reads it, anything else 0.
Decimal cellNumber(const Value& cell);
/// A workbook's text that a supplier wrote in UTF-8 and the workbook gives as code page 1250 letters, decoded; a
/// text that is no UTF-8 stays as it is.
QString decodedUtf8(const QString& text);

} // namespace vestar
