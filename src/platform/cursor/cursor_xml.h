#pragma once

#include "platform/cursor/cursor.h"

class QIODevice;

namespace vestar {

class XmlElement;

// Rows as XML under the root `BSKData`, with names in lower case. The texts declare Windows-1250: a memo holds them
// as they are, and a file gets encodeXmlCp1250() of them. A null value is left out and reads back blank.

enum class XmlForm {
    Attributes,        ///< `<row a="1" b="x"/>`, as embedded tables are kept
    Elements,          ///< `<name><a>1</a><b>x</b></name>`, memos in CDATA
    ElementsWithSchema ///< the same after an inline XML Schema, for exports
};

/// `rowName` names the row elements of the element forms. A column that a row lacks is left out.
QString rowsToXml(const std::vector<ColumnSpec>& columns, const QList<Record>& rows, XmlForm form = XmlForm::Attributes,
                  const QString& rowName = "row");
/// The visible rows that pass `keep`, named after the alias in the element forms. Does not move.
QString cursorToXml(const Cursor& cursor, XmlForm form = XmlForm::Attributes, const RowTest& keep = {});

/// Reads any of the forms, under any root and row name; a blank text has no rows. Each row has every column, blank
/// when the text lacks it; other fields are ignored. Throws ParseError, also for a value that does not fit its column.
QList<Record> rowsFromXml(const QString& xml, const std::vector<ColumnSpec>& columns, const QString& source = "XML");
QList<Record> rowsFromXml(const XmlElement& root, const std::vector<ColumnSpec>& columns);
/// The rows of an XML file as rowsFromXml() reads them, but as it goes: each is given to `take` with its element as
/// soon as it has been read, and then forgotten.
void readRowsAsTheyGo(QIODevice& input, const QString& source, const std::vector<ColumnSpec>& columns,
                      const std::function<void(Record row, const XmlElement& element)>& take);
/// One row element of those forms.
Record rowFromXml(const XmlElement& row, const std::vector<ColumnSpec>& columns);
/// `rowsFromXml(head[gdhead.itinerary], itinerary)`
QList<Record> rowsFromXml(const QString& xml, const Layout& layout);

/// Appends all the rows, or none when it throws.
void appendFromXml(Cursor& cursor, const QString& xml, const QString& source = "XML");

/// A new cursor with the columns of the inline schema. Without one, every field that occurs is a text column.
Cursor cursorFromXml(const XmlElement& root, const QString& alias);

} // namespace vestar
