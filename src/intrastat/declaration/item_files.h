#pragma once

#include "platform/values/record.h"

namespace vestar {

// Readers of the files that carry a declaration's items. Each gives item records (item_records.h) in the order of the
// file, and throws Error (ParseError for what the file holds) without giving any item when the file cannot be read,
// also for a number that is not read whole in its file's marks (see fileNumber()).
// Empty and blank lines of a text are passed over.

/// The office's comma file, in Windows-1250: the thirteen fields of an item in the order of `curinstitem` without the
/// names, after a first line of column names. Numbers in the marks of officeMarks(). Units stay as read.
QList<Record> readCommaItems(const QByteArray& bytes, const QString& source);
/// The same with ";" between the fields, and no line of names.
QList<Record> readSemicolonItems(const QByteArray& bytes, const QString& source);
/// A client's UTF-8 report: the lines that begin "   1  ;" or "   2  ;", the item in fields 16 to 26, with points
/// for decimals; unit "11", place "1". A line with fewer than 26 fields refuses the file.
QList<Record> readQtxItems(const QByteArray& bytes, const QString& source);
/// A client's Windows-1250 lines, fields between tabs, with decimal commas: those that begin "AUSGANG" (a dispatch,
/// place "2") or "EINGANG" (an arrival, place "1"); unit "11", transport "3", transaction "11", terms "CIF". A line
/// with fewer than 13 fields refuses the file.
QList<Record> readRqItems(const QByteArray& bytes, const QString& source);
/// The items of an Intrastat declaration file; their units from `cn8_jmj`.
QList<Record> readIr001DeclarationItems(const QByteArray& bytes, const QString& source);
/// A client's consignments: the `POSILJKA` under `SURS`, which is the root or a child of it; units from `cn8_jmj`.
QList<Record> readVybItems(const QByteArray& bytes, const QString& source);
/// A client's UTF-8 report of fixed columns after two heading lines, without quantities; units from `cn8_jmj`.
QList<Record> readMerlosantItems(const QByteArray& bytes);

} // namespace vestar
