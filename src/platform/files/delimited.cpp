/*
 * Converts between delimited text and typed records, and makes tab-separated text for the
 * clipboard. Splitter cuts text into lines of fields and resolves quotes; DelimitedFile gives it
 * one record at a time, joining lines while a quote is open. rowsFromDelimited() takes the first
 * line as column names and types the cells of the others by them. On the way out, fields are
 * quoted so that the splitter reads back the same fields. endsInsideQuotes() repeats the
 * splitter's quote rules, so a change to one needs the other changed too.
 */
#include "platform/files/delimited.h"

#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

namespace vestar {
namespace {

class Splitter {
public:
    // Holds a view of `text` and a reference to `source`, so both must outlive the Splitter.
    Splitter(const QString& text, QChar delimiter, const QString& source)
        : m_text(text), m_delimiter(delimiter), m_source(source) {
        // Old programs end a text file with Ctrl+Z.
        if (m_text.endsWith(u'\x1A'))
            m_text.chop(1);
        take(QChar::ByteOrderMark);
    }

    QList<DelimitedLine> run() {
        QList<DelimitedLine> lines;
        while (!atEnd()) {
            // Skips empty lines and also eats the break that ended the line before. A line with
            // just "" is not empty: it gives one empty field.
            if (takeLineBreak())
                continue;
            // The number is taken before the fields are read, since a quoted field may run over
            // several lines and move m_line on.
            DelimitedLine& line = lines.emplace_back(DelimitedLine{m_line});
            // A field follows each delimiter, even at the line's end: with a semicolon, "a;" gives
            // "a" and an empty field.
            do
                line.fields << field();
            while (take(m_delimiter));
        }
        return lines;
    }

private:
    bool atEnd() const { return m_at >= m_text.size(); }

    bool take(QChar character) {
        const bool found = !atEnd() && m_text[m_at] == character;
        m_at += found;
        return found;
    }

    bool takeLineBreak() {
        const bool carriageReturn = take(u'\r');
        // take() stands on the left so that it runs even after a carriage return; a CR LF pair is
        // then one break and adds one to m_line.
        const bool found = take(u'\n') || carriageReturn;
        m_line += found;
        return found;
    }

    QString field() {
        // Only a quote at the very start opens a quoted field. What follows the closing quote is
        // added as it stands, so "ab"c gives abc.
        const QString start = take(u'"') ? quoted() : QString();
        const qsizetype from = m_at;
        while (!atEnd() && m_text[m_at] != m_delimiter && m_text[m_at] != u'\r' && m_text[m_at] != u'\n')
            ++m_at;
        return start + m_text.mid(from, m_at - from).toString();
    }

    QString quoted() {
        const qsizetype from = m_at;
        const int line = m_line;
        while (!atEnd()) {
            // A quote followed by another is a quote in the text, a single one ends the field. For
            // "a""b" the stretch between the outer quotes is a""b, which becomes a"b.
            if (take(u'"')) {
                if (!take(u'"'))
                    return m_text.mid(from, m_at - from - 1).toString().replace("\"\"", "\"");
            } else if (!takeLineBreak()) {
                ++m_at;
            }
        }
        const QStringView before = m_text.left(from);
        // `from` is just behind the opening quote, so the difference is that quote's column
        // counted from 1: in ab;"x it is 4. The line reported is also the one where the quote
        // opened.
        const qsizetype lineStart = std::max(before.lastIndexOf(u'\n'), before.lastIndexOf(u'\r')) + 1;
        throw ParseError("Navodnik nije zatvoren", m_source, line, int(from - lineStart));
    }

    QStringView m_text;
    QChar m_delimiter;
    const QString& m_source;
    qsizetype m_at = 0;
    int m_line = 1;
};

Value typedField(const QString& text, const ColumnSpec& column) {
    // Blanks at the end don't count towards the width.
    if (column.type == ColumnType::Text && column.width > 0 && trimmedRight(text).size() > column.width)
        throw Error(QString("Tekst u stupcu %1 dulji je od %2 znakova").arg(column.name).arg(column.width));
    const bool isText = column.valueType() == Value::Type::Text;
    // Text is kept with its spaces; other types are trimmed before they are parsed.
    const auto value = isText ? Value(text) : fromNeutral(QStringView(text).trimmed(), column.valueType());
    if (!value)
        throw Error(QString("Neispravna vrijednost \"%1\" u stupcu %2").arg(text, column.name));
    return column.fit(*value);
}

std::vector<ColumnSpec> namedColumns(const DelimitedLine& header, std::vector<ColumnSpec> unused,
                                     const QString& source) {
    std::vector<ColumnSpec> named;
    for (const QString& name : header.fields) {
        // Each column found is taken out of `unused`, so a repeated name fails just as an unknown
        // one does. The result has the header's order, and columns that the header leaves out are
        // missing from it.
        const auto found = std::ranges::find_if(
            unused, [&](const ColumnSpec& column) { return equalsIgnoringCase(column.name, name.trimmed()); });
        if (found == unused.end())
            throw ParseError(QString("Nepoznat ili ponovljen stupac \"%1\"").arg(name), source, header.line);
        named.push_back(*found);
        unused.erase(found);
    }
    return named;
}

QString writtenField(QString field, QChar delimiter, bool alwaysQuoted) {
    const auto needsQuotes = [&](QChar c) { return c == delimiter || c == u'"' || c == u'\r' || c == u'\n'; };
    return alwaysQuoted || std::ranges::any_of(field, needsQuotes) ? u'"' + field.replace(u'"', "\"\"") + u'"' : field;
}

/// A field of the clipboard's text, in quotes only where a spreadsheet program would otherwise split it or take its
/// quotes.
QString pastedText(QString field) {
    // A quote inside the text needs nothing, so 5" stays as it is; only one at the start would be
    // taken for an opening quote.
    const bool split = std::ranges::any_of(field, [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; });
    return split || field.startsWith(u'"') ? u'"' + field.replace(u'"', "\"\"") + u'"' : field;
}

/// A quote that opens a field is still open at the end of the text, as the splitter reads it.
bool endsInsideQuotes(QStringView text, QChar delimiter) {
    bool fieldStart = true;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text[at];
        if (quoted) {
            // The second quote of a pair is stepped over, or it would be taken for the closing
            // one.
            if (c == u'"' && at + 1 < text.size() && text[at + 1] == u'"')
                ++at;
            else if (c == u'"')
                quoted = false;
        } else if (fieldStart && c == u'"') {
            quoted = true;
            fieldStart = false;
        } else {
            fieldStart = c == delimiter || c == u'\n' || c == u'\r';
        }
    }
    return quoted;
}

} // namespace

QList<DelimitedLine> parseDelimited(const QString& text, QChar delimiter, const QString& source) {
    return Splitter(text, delimiter, source).run();
}

DelimitedFile::DelimitedFile(TextFileLines& lines, QChar delimiter) : m_lines(lines), m_delimiter(delimiter) {}

std::optional<DelimitedLine> DelimitedFile::next() {
    QString record;
    while (m_lines.next(record)) {
        const int first = m_lines.lineNumber();
        // A record goes on over the line's end while a quote is open.
        QString more;
        // If the lines run out with the quote still open, the record is parsed as it is, and the
        // splitter reports the open quote.
        while (endsInsideQuotes(record, m_delimiter) && m_lines.next(more)) {
            record += u'\n' + more;
            // Without this limit one quote left open would gather the rest of the file into a
            // single record.
            if (record.size() > TextFileLines::longestLine)
                throw ParseError("Navodnik nije zatvoren", m_lines.source(), first);
        }
        try {
            QList<DelimitedLine> parsed = parseDelimited(record, m_delimiter, m_lines.source());
            // An empty line gives no record, so the search goes on with the next line.
            if (parsed.isEmpty())
                continue;
            parsed[0].line = first;
            return parsed[0];
        } catch (const ParseError& error) {
            throw ParseError(error.problem(), m_lines.source(), first + error.line() - 1, error.column());
        }
    }
    return std::nullopt;
}

QList<Record> rowsFromDelimited(const QString& text, const std::vector<ColumnSpec>& columns, QChar delimiter,
                                const QString& source) {
    QList<DelimitedLine> lines = parseDelimited(text, delimiter, source);
    if (lines.isEmpty())
        return {};
    const std::vector<ColumnSpec> named = namedColumns(lines.takeFirst(), columns, source);
    Record shape;
    for (const ColumnSpec& column : named)
        shape.set(column.name, {});

    QList<Record> rows;
    for (const DelimitedLine& line : lines) {
        // Must hold before the loop below, which takes a field for each column by position.
        if (line.fields.size() != shape.size())
            throw ParseError(QString("Broj polja je %1, a treba biti %2").arg(line.fields.size()).arg(shape.size()),
                             source, line.line);
        QList<Value> values;
        try {
            for (const ColumnSpec& column : named)
                values << typedField(line.fields[values.size()], column);
        } catch (const Error& error) {
            // Errors about a single value don't know their place, so the line is added here.
            throw ParseError(error.message(), source, line.line);
        }
        rows << shape.withValues(std::move(values));
    }
    return rows;
}

QString delimitedLine(const QStringList& fields, QChar delimiter) {
    QStringList written;
    // A lone empty field is quoted, because the line would otherwise be blank and skipped on
    // reading.
    for (const QString& field : fields)
        written << writtenField(field, delimiter, field.isEmpty() && fields.size() == 1);
    return written.join(delimiter) + "\r\n";
}

QString rowsToDelimited(const std::vector<ColumnSpec>& columns, const QList<Record>& rows, QChar delimiter) {
    QStringList names;
    for (const ColumnSpec& column : columns)
        names << column.name;
    QString text = delimitedLine(names, delimiter);
    for (const Record& row : rows) {
        QStringList fields;
        for (const QString& name : names) {
            const Value& value = row.at(name);
            // Text is quoted in every case. With a single column other values are too, so that an
            // empty one doesn't leave a blank line.
            fields << writtenField(value.isText() ? inertCellText(value.text()) : toNeutral(value), delimiter,
                                   value.isText() || names.size() == 1);
        }
        text += fields.join(delimiter) + "\r\n";
    }
    return text;
}

QString pastedRows(const QStringList& names, int count, const std::function<QList<PastedField>(int row)>& fields) {
    QStringList lines;
    // Without names there is no heading line.
    if (!names.isEmpty()) {
        QStringList written;
        for (const QString& name : names)
            written << pastedText(inertCellText(name));
        lines << written.join(u'\t');
    }
    for (int row = 0; row < count; ++row) {
        QStringList written;
        // `value` only tells whether the cell is text; what gets written is `shown`.
        for (const auto& [value, shown] : fields(row))
            written << pastedText(value.isText() ? inertCellText(shown) : shown);
        lines << written.join(u'\t');
    }
    return lines.join(u'\n');
}

QString pastedRows(const std::vector<ColumnSpec>& columns, const QList<Record>& rows,
                   const std::function<QString(const Value&)>& shown) {
    QStringList names;
    for (const ColumnSpec& column : columns)
        names << column.name;
    // The lambda refers to the arguments of this call, which is enough because it is used up
    // before the return.
    return pastedRows(names, int(rows.size()), [&](int row) {
        QList<PastedField> fields;
        for (const ColumnSpec& column : columns) {
            const Value& value = rows[row].at(column.name);
            fields.push_back({value, shown(value)});
        }
        return fields;
    });
}

} // namespace vestar
