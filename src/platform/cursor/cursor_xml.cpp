/*
 * Turns rows into XML text and XML back into records or a new cursor. Writing walks the column
 * list, so names and order come from the columns, not from the record. Reading reduces each row to
 * a list of named texts, whether it comes from the element tree or the flat reader, and RowReading
 * lays that list over a blank row. Schema writing and schema reading share one type table and the
 * same facets, so they must change together.
 */
#include "platform/cursor/cursor_xml.h"

#include "platform/diagnostics/error.h"
#include "platform/values/format.h"
#include "platform/xml/flat_rows.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_writer.h"

namespace vestar {
namespace {

const char* const rootName = "BSKData";
const char* const schemaNamespace = "http://www.w3.org/2001/XMLSchema";

// Searched from the top in both directions, so order matters. Writing takes the first name of a
// type: a Number goes out as decimal, and double is only understood on reading. Reading takes the
// first type of a name: string gives Text, which columnFromSchema() may turn into Memo. The writer
// does not check for a miss, so each type that reaches it needs an entry.
constexpr std::pair<ColumnType, const char*> schemaTypes[] = {
    {ColumnType::Text, "string"},       {ColumnType::Memo, "string"},  {ColumnType::Number, "decimal"},
    {ColumnType::Number, "double"},     {ColumnType::Integer, "long"}, {ColumnType::Integer, "int"},
    {ColumnType::Logical, "boolean"},   {ColumnType::Date, "date"},    {ColumnType::DateTime, "dateTime"},
    {ColumnType::Blob, "base64Binary"},
};

/// The `maxLength` by which a schema tells a memo from a text.
constexpr int memoLength = 2147483647;

// A size that is not set writes no facet, and columnFromSchema() falls back to the same default. A
// Number of width 10 with 2 decimals gets totalDigits 10 and fractionDigits 2; with decimals of -1
// the second is missing and reads back as -1.
void writeColumnSchema(XmlWriter& xml, const ColumnSpec& column) {
    const auto facet = [&](const char* name, int size) { xml.addSelfClosingTag(name, {{"value", size}}); };
    const QString type = std::ranges::find(schemaTypes, column.type, [](auto& each) { return each.first; })->second;
    xml.openTag("xsd:element", {{"name", column.name.toLower()}, {"minOccurs", 0}});
    xml.openTag("xsd:simpleType").openTag("xsd:restriction", {{"base", "xsd:" + type}});
    if (column.type == ColumnType::Memo)
        facet("xsd:maxLength", memoLength);
    if (column.type == ColumnType::Text && column.width > 0)
        facet("xsd:maxLength", column.width);
    if (column.type == ColumnType::Number && column.width > 0)
        facet("xsd:totalDigits", column.width);
    if (column.type == ColumnType::Number && column.decimals >= 0)
        facet("xsd:fractionDigits", column.decimals);
    xml.closeTag().closeTag().closeTag();
}

void writeSchema(XmlWriter& xml, const std::vector<ColumnSpec>& columns, const QString& rowName) {
    const auto complexElement = [&](const XmlWriter::Attributes& attributes, auto content) {
        xml.openTag("xsd:element", attributes).openTag("xsd:complexType").group("xsd:sequence", content);
        xml.closeTag().closeTag();
    };
    xml.group("xsd:schema", {{"id", rootName}, {"xmlns:xsd", schemaNamespace}}, [&] {
        complexElement({{"name", rootName}}, [&] {
            complexElement({{"name", rowName}, {"minOccurs", 0}, {"maxOccurs", "unbounded"}}, [&] {
                for (const ColumnSpec& column : columns)
                    writeColumnSchema(xml, column);
            });
        });
    });
}

void writeAttributeRow(XmlWriter& xml, const std::vector<ColumnSpec>& columns, const Record& row) {
    XmlWriter::Attributes fields;
    for (const ColumnSpec& column : columns)
        if (const Value value = row.value(column.name); !value.isNull())
            fields.push_back({column.name.toLower(), toNeutral(value)});
    xml.addSelfClosingTag("row", fields);
}

void writeFieldElements(XmlWriter& xml, const std::vector<ColumnSpec>& columns, const Record& row) {
    for (const ColumnSpec& column : columns) {
        const Value value = row.value(column.name);
        const QString text = toNeutral(value);
        // An empty date has no form that its schema type accepts.
        if (text.isEmpty() && !value.isText())
            continue;
        xml.openTag(column.name.toLower());
        (column.type == ColumnType::Memo ? xml.addCData(text) : xml.addText(text)).closeTag();
    }
}

// The prefix test accepts xsd:schema whatever its namespace is. A plain schema element outside the
// XML Schema namespace stays a row.
bool isSchema(const XmlElement& element) {
    return element.is("schema") && (element.namespaceUri() == schemaNamespace || element.name().contains(u':'));
}

QList<XmlElement> rowElements(const XmlElement& root) {
    QList<XmlElement> rows = root.children();
    rows.removeIf(isSchema);
    return rows;
}

// Attributes come first and child elements after them, so either form, or a mixture, gives one
// list. If a name occurs as both, the child element wins, because RowReading::row() lets later
// fields overwrite earlier ones.
QList<XmlAttribute> fieldsOf(const XmlElement& row) {
    QList<XmlAttribute> fields = row.attributes();
    for (const XmlElement& field : row.children())
        fields.append({field.localName(), field.rawText()});
    return fields;
}

/// `error(problem)` gives the ParseError to throw.
template <class Failure>
Value readField(const ColumnSpec& column, const QString& text, const Failure& error) {
    // Text keeps its surrounding blanks. Other types are trimmed before conversion, so " 12 " in
    // an Integer column reads as 12.
    const bool isText = column.valueType() == Value::Type::Text;
    // A text decoded from UTF-8 keeps room for a character a byte: a row keeps it in the room that it takes.
    const auto kept = [](QString text) {
        text.squeeze();
        return text;
    };
    const auto value = isText ? Value(kept(text)) : fromNeutral(QStringView(text).trimmed(), column.valueType());
    if (!value)
        throw error(QString("Neispravna vrijednost \"%1\" u polju %2").arg(text.left(40), column.name));
    try {
        return column.fit(*value);
    } catch (const Error& fault) {
        throw error(fault.message());
    }
}

/// Rows of one set of columns, which share the record of their names.
class RowReading {
public:
    // Keeps a reference to the columns, which must outlive this object. Names are set in column
    // order so that an index into the blank row is also the index of its column, as row() assumes;
    // this needs distinct names.
    explicit RowReading(const std::vector<ColumnSpec>& columns) : m_columns(columns) {
        for (const ColumnSpec& column : columns)
            m_blank.set(column.name, column.blank());
    }

    template <class Failure>
    Record row(const QList<XmlAttribute>& fields, const Failure& error) const {
        Record row = m_blank;
        for (const XmlAttribute& field : fields)
            if (const int index = row.indexOf(field.name); index >= 0)
                row.setAt(index, readField(m_columns[size_t(index)], field.value, error));
        return row;
    }

    Record row(const XmlElement& element) const {
        // fail() throws by itself, so the lambda never returns; its declared type serves the throw
        // expressions in readField().
        return row(fieldsOf(element), [&](const QString& problem) -> ParseError { element.fail(problem); });
    }

private:
    const std::vector<ColumnSpec>& m_columns;
    Record m_blank;
};

ColumnSpec columnFromSchema(const XmlElement& field) {
    constexpr int mostDigits = 100;
    const XmlElement restriction = field.find("restriction");
    const auto facet = [&](const char* name, const char* fallback) {
        return restriction.child(name).attribute("value", fallback).toInt();
    };
    // Cuts xsd:decimal to decimal, so the prefix does not matter. Without a restriction the
    // field's own type attribute counts, and a type that the table lacks becomes Text.
    const QString typeName = restriction.attribute("base", field.attribute("type")).section(u':', -1);
    const auto known = std::ranges::find_if(schemaTypes, [&](auto& each) { return typeName == each.second; });
    ColumnSpec column{field.attribute("name"), known == std::end(schemaTypes) ? ColumnType::Text : known->first};
    if (column.type == ColumnType::Number) {
        column.width = facet("totalDigits", "0");
        column.decimals = facet("fractionDigits", "-1");
        // The digits come from the document and are bounded here: a totalDigits of 101 or a
        // fractionDigits of -2 fails, while 0 and -1 stand for absent facets.
        if (column.width < 0 || column.width > mostDigits || column.decimals < -1 || column.decimals > mostDigits)
            field.fail(QString("Stupac %1 ima nemoguć broj znamenki").arg(column.name));
    } else if (facet("maxLength", "0") == memoLength && column.type == ColumnType::Text) {
        column.type = ColumnType::Memo;
    } else {
        column.width = facet("maxLength", "0");
    }
    return column;
}

std::vector<ColumnSpec> columnsOf(const XmlElement& root) {
    std::vector<ColumnSpec> columns;
    if (const XmlElement schema = root.child("*"); isSchema(schema)) {
        // The outer element declares the root and the one inside it the row, as writeSchema()
        // nests them. Attribute declarations count as columns too, after the elements.
        const XmlElement row = schema.child("element").find("element");
        for (const XmlElement& field : row.findAll("element") + row.findAll("attribute"))
            columns.push_back(columnFromSchema(field));
        return columns;
    }
    // Serves as an ordered set of names; the value true has no meaning. Rows with the fields a, b
    // and then a, c give the columns a, b, c.
    Record seen;
    for (const XmlElement& row : rowElements(root))
        for (const XmlAttribute& field : fieldsOf(row))
            seen.set(field.name, true);
    for (const QString& name : seen.names())
        columns.push_back({name});
    return columns;
}

} // namespace

QString rowsToXml(const std::vector<ColumnSpec>& columns, const QList<Record>& rows, XmlForm form,
                  const QString& rowName) {
    XmlWriter xml(XmlWriter::Style::Indented);
    xml.addRaw(R"(<?xml version = "1.0" encoding="Windows-1250" standalone="yes"?>)").openTag(rootName);
    if (form == XmlForm::ElementsWithSchema)
        writeSchema(xml, columns, rowName.toLower());
    for (const Record& row : rows) {
        if (form == XmlForm::Attributes)
            writeAttributeRow(xml, columns, row);
        else
            xml.group(rowName.toLower(), [&] { writeFieldElements(xml, columns, row); });
    }
    return xml.closeTag().text();
}

QString cursorToXml(const Cursor& cursor, XmlForm form, const RowTest& keep) {
    QList<Record> rows = cursor.rows();
    // An empty function must not reach not_fn, since calling it would throw
    // std::bad_function_call.
    if (keep)
        rows.removeIf(std::not_fn(keep));
    return rowsToXml(cursor.columns(), rows, form, cursor.alias().isEmpty() ? "row" : cursor.alias());
}

QList<Record> rowsFromXml(const XmlElement& root, const std::vector<ColumnSpec>& columns) {
    const RowReading reading(columns);
    QList<Record> rows;
    for (const XmlElement& element : rowElements(root))
        rows.append(reading.row(element));
    return rows;
}

// A bad row throws only when its turn comes, after earlier rows have gone to take, so a caller
// that needs all or nothing must undo those itself. An inline schema is skipped; the given columns
// alone decide.
void readRowsAsTheyGo(QIODevice& input, const QString& source, const std::vector<ColumnSpec>& columns,
                      const std::function<void(Record row, const XmlElement& element)>& take) {
    const RowReading reading(columns);
    XmlDocument::readAsItGoes(input, source, 1, [&](const XmlElement& element) {
        if (!isSchema(element))
            take(reading.row(element), element);
        return true;
    });
}

Record rowFromXml(const XmlElement& element, const std::vector<ColumnSpec>& columns) {
    return RowReading(columns).row(element);
}

QList<Record> rowsFromXml(const QString& xml, const std::vector<ColumnSpec>& columns, const QString& source) {
    if (QStringView(xml).trimmed().isEmpty())
        return {};
    // Embedded tables are read all the time, and a tree would cost them many times what reading them does.
    const std::optional<QList<FlatRow>> flat = readFlatRows(xml);
    // No result is not yet an error: the text goes to the full parser, which reads it or throws.
    if (!flat)
        return rowsFromXml(XmlDocument::fromText(xml, source).root(), columns);
    const RowReading reading(columns);
    QList<Record> rows;
    for (const FlatRow& row : *flat)
        rows.append(
            reading.row(row.fields, [&](const QString& problem) { return ParseError(problem, source, row.line); }));
    return rows;
}

QList<Record> rowsFromXml(const QString& xml, const Layout& layout) {
    return rowsFromXml(xml, layout.columnSpecs(), layout.layoutName());
}

// The whole list is read before the first append, so a bad third row throws while the cursor is
// still untouched. Afterwards the last appended row is current.
void appendFromXml(Cursor& cursor, const QString& xml, const QString& source) {
    for (const Record& row : rowsFromXml(xml, cursor.columns(), source))
        cursor.append(row);
}

Cursor cursorFromXml(const XmlElement& root, const QString& alias) {
    Cursor cursor(alias, columnsOf(root));
    QList<QList<Value>> rows;
    // Reading with the cursor's own columns gives fitted values in column order, as load()
    // requires. Unlike append(), load() leaves the rows in the unchanged state and the first one
    // current.
    for (const Record& row : rowsFromXml(root, cursor.columns()))
        rows << row.values();
    cursor.load(std::move(rows));
    return cursor;
}

} // namespace vestar
