#pragma once

#include "platform/values/record.h"

#include <functional>
#include <vector>

namespace vestar {

/// One record of a delimited text.
struct DelimitedLine {
    int line = 0; ///< where it starts, from 1
    QStringList fields;
};

/// Splits a text into records. A field in double quotes may hold the delimiter, line breaks and doubled quotes.
/// Fields are not trimmed; empty lines are passed over. Throws ParseError for a quote that is not closed.
QList<DelimitedLine> parseDelimited(const QString& text, QChar delimiter = u',', const QString& source = "CSV");

class TextFileLines;

/// The records of a delimited text file, one at a time, as parseDelimited() splits them, in the memory of one
/// record. A record longer than TextFileLines::longestLine characters throws ParseError: a quote that is never
/// closed would otherwise take the rest of the file.
class DelimitedFile {
public:
    /// `lines` outlives it.
    DelimitedFile(TextFileLines& lines, QChar delimiter);

    /// The next record, or nothing at the end. Throws ParseError.
    std::optional<DelimitedLine> next();

private:
    TextFileLines& m_lines;
    QChar m_delimiter;
};

/// Typed rows from a text whose first line names columns, with values in their neutral form (see toNeutral). A row
/// has only the columns named, each fitted. Throws ParseError for an unknown column, a line with another number of
/// fields, a text longer than its column and any other value that does not fit.
QList<Record> rowsFromDelimited(const QString& text, const std::vector<ColumnSpec>& columns, QChar delimiter = u',',
                                const QString& source = "CSV");

/// One record, ended by CR LF. A field is quoted when it needs to be.
QString delimitedLine(const QStringList& fields, QChar delimiter = u',');

/// A line of column names and a line for each row, with values in their neutral form and texts in quotes, each as
/// inertCellText() writes it.
QString rowsToDelimited(const std::vector<ColumnSpec>& columns, const QList<Record>& rows, QChar delimiter = u',');

// Text for the clipboard, which a spreadsheet program pastes a cell for each field: fields apart by tabs, lines by
// line breaks. A field is put in quotes, its quotes doubled, only where a spreadsheet program would otherwise split it
// or take its quotes: where it holds a tab or a line break, or begins with a quote. Pasted anywhere else, every other
// field reads as shown. A text is written as inertCellText() writes it; a number, a date or a logical stays as shown.

/// One field of the clipboard's text: its value, and how it is shown.
struct PastedField {
    Value value;
    QString shown;
};

/// A line of `names`, each a text, unless there are none, then a line for each of `count` rows, of the fields that
/// `fields` gives for the row, from 0.
QString pastedRows(const QStringList& names, int count, const std::function<QList<PastedField>(int row)>& fields);
/// A line of column names and a line for each row, each value as `shown` gives it.
QString pastedRows(const std::vector<ColumnSpec>& columns, const QList<Record>& rows,
                   const std::function<QString(const Value&)>& shown);

} // namespace vestar
