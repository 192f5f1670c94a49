/*
 * Writes articles to XML, workbook or comma-separated files and reads them back. Reader picks a
 * parser by format; sheets and comma files pass through addRow(), which converts cells by
 * position, while XML is matched to the columns by rowsFromXml(). Problems are collected beside
 * the rows, so one bad row does not stop the rest of a sheet or comma file.
 */
#include "master/articles/article_file.h"

#include "master/articles/tables.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error_log.h"
#include "platform/files/delimited.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/values/format.h"
#include "platform/values/text.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_writer.h"

namespace vestar {
namespace {

// A sheet with exactly this many rows counts as full, its title row included, and lets
// readSheets() go on to the next.
constexpr int rowsOfFullSheet = 16384;

Value cellAs(const ColumnSpec& column, const Value& cell) {
    const QString text = toNeutral(cell);
    if (column.type == ColumnType::Text)
        return column.fit(text);
    // The neutral form is tried first, and readNumber() gets only what that refuses. Text that
    // neither accepts raises an Error, which addRow() turns into a problem for that row.
    if (const auto number = fromNeutral(text.trimmed(), Value::Type::Number))
        return column.fit(*number);
    if (const auto number = readNumber(text))
        return column.fit(*number);
    throw Error(QString("\"%1\" u stupcu %2 nije broj").arg(text, column.name));
}

// Meant for a single read(), since rows and problems gather in m_read and are not cleared.
class Reader {
public:
    explicit Reader(const QString& path) : m_path(path) {}

    ArticlesRead read(const QString& format) {
        try {
            if (equalsIgnoringCase(format, u"xml"))
                m_read.rows = rowsFromXml(XmlDocument::fromBytes(readFile(m_path), m_path).root(), m_columns);
            else if (equalsIgnoringCase(format, u"xls"))
                readSheets(readWorkbook(m_path));
            else if (equalsIgnoringCase(format, u"csv"))
                readLines(parseDelimited(decodeText(readFile(m_path)), u',', m_path));
        } catch (const Error& error) {
            // An Error that concerns the whole file, such as a failed read or parse, ends up in
            // the same list as the row problems.
            m_read.problems << error.message();
        }
        if (!m_read.problems.isEmpty())
            logError(
                Error("Datoteka s artiklima nije učitana u cijelosti: " + m_path, Error::general, m_read.problems));
        return m_read;
    }

private:
    void readLines(const QList<DelimitedLine>& lines) {
        // The first line holds the titles and is dropped without a check, unlike the first row of
        // a sheet.
        for (const DelimitedLine& line : lines.mid(1)) {
            QList<Value> cells;
            for (const QString& field : line.fields)
                cells << textOfCell(field);
            addRow(cells, line.line);
        }
    }

    // A long export goes on over further sheets; any other sheet after the first is not the articles'.
    void readSheets(const QList<Sheet>& sheets) {
        for (const Sheet& sheet : sheets) {
            const bool titled = namesTheColumns(sheet);
            // The first sheet may lack titles and is then read from its first row. The comparison
            // is by address, so it asks whether this is the first sheet, not whether the contents
            // are equal.
            if (!titled && &sheet != &sheets.first())
                return;
            // `row` counts from zero, while problems name the row as a spreadsheet numbers it,
            // from one.
            for (int row = titled ? 1 : 0; row < sheet.rows.size(); ++row)
                addRow(sheet.rows[row], row + 1);
            if (sheet.rows.size() != rowsOfFullSheet)
                return;
        }
    }

    bool namesTheColumns(const Sheet& sheet) const {
        // Only as many titles are compared as both sides have, so a title row may be shorter or
        // longer than the column list. An empty first row names nothing.
        const int given = int(std::min<qsizetype>(sheet.rows.value(0).size(), std::ssize(m_columns)));
        for (int column = 0; column < given; ++column) {
            if (!equalsIgnoringCase(toNeutral(sheet.cell(0, column)).trimmed(), m_columns[column].name))
                return false;
        }
        return given > 0;
    }

    void addRow(const QList<Value>& cells, int line) {
        // Blank rows are passed over without a problem; this also holds for a row with no cells,
        // as all_of is true for an empty range.
        if (std::ranges::all_of(cells, [](const Value& cell) { return toNeutral(cell).trimmed().isEmpty(); }))
            return;
        try {
            Record row;
            // row.size() is the number of columns set so far and so the position of the next cell:
            // the third column is set when the size is 2 and takes cells[2]. A row that is too
            // short gives default values for the rest.
            for (const ColumnSpec& column : m_columns)
                row.set(column.name, cellAs(column, cells.value(row.size())));
            // The row is added only after every column converted, so the result holds no
            // half-filled rows.
            m_read.rows << row;
        } catch (const Error& error) {
            m_read.problems << QString("Redak %1: %2").arg(line).arg(error.message());
        }
    }

    QString m_path;
    std::vector<ColumnSpec> m_columns = articleFileColumns();
    ArticlesRead m_read;
};

} // namespace

std::optional<QByteArray> articleFile(const QString& format, const QString& rowName, std::vector<ColumnSpec> columns,
                                      const QList<Record>& rows) {
    if (equalsIgnoringCase(format, u"xml"))
        return encodeXmlCp1250(rowsToXml(columns, rows, XmlForm::ElementsWithSchema, rowName));
    // XML has already returned with its record keys. The list is a by-value parameter, so erasing
    // leaves the caller's columns alone.
    std::erase_if(columns, [](const ColumnSpec& column) { return isRecordKey(column.name); });
    if (equalsIgnoringCase(format, u"xls"))
        return toWorkbook(sheetFromRows(articles.layoutName(), columns, rows));
    if (equalsIgnoringCase(format, u"csv"))
        return toCp1250(rowsToDelimited(columns, rows));
    return std::nullopt;
}

ArticlesRead readArticleFile(const QString& path, const QString& format) {
    return Reader(path).read(format);
}

} // namespace vestar
