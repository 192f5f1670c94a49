#include "data/texts/memo_table.h"

#include "data/texts/lines.h"
#include "platform/cursor/cursor_xml.h"
#include "platform/diagnostics/error.h"
#include "platform/expression/value_text.h"
#include "platform/values/format.h"

namespace vestar {

namespace {

std::vector<ColumnSpec> carriedColumns(const Cursor& cursor) {
    std::vector<ColumnSpec> columns = cursor.columns();
    std::erase_if(columns, [](const ColumnSpec& column) { return !QString("CNIDL").contains(column.typeLetter()); });
    return columns;
}

QString writtenValue(const ColumnSpec& column, const Value& value) {
    switch (column.type) {
    case ColumnType::Text: return value.text().leftJustified(column.width);
    case ColumnType::Date: return displayDate(value.date());
    case ColumnType::Logical: return value.logical() ? ".t." : ".f.";
    default: return displayNumber(value.number(), column.decimals, Grouping::None).rightJustified(column.width);
    }
}

Value storedValue(const ColumnSpec& column, const QString& text) {
    switch (column.type) {
    case ColumnType::Text: return text;
    case ColumnType::Date: return readDate(text).value_or(QDate());
    case ColumnType::Logical: return text.contains(".t.", Qt::CaseInsensitive);
    default: return column.fit(leadingNumber(text));
    }
}

QList<Record> delimitedRows(const QString& memo, const std::vector<ColumnSpec>& columns, const QString& delimiter) {
    QList<Record> rows;
    for (const QString& line : trimmedLines(memo)) {
        const QStringList values = line.split(delimiter.trimmed().isEmpty() ? delimiter : delimiter.trimmed());
        Record& row = rows.emplace_back();
        for (qsizetype index = 0; index < std::min(values.size(), qsizetype(columns.size())); ++index)
            row.set(columns[size_t(index)].name, storedValue(columns[size_t(index)], values[index].trimmed()));
    }
    return rows;
}

} // namespace

QString cursorToMemo(const Cursor& cursor, MemoForm form, const QString& delimiter) {
    if (form == MemoForm::Xml)
        return cursorToXml(cursor, XmlForm::Elements);
    const std::vector<ColumnSpec> columns = carriedColumns(cursor);
    QString memo;
    for (const Record& row : cursor.rows()) {
        for (const ColumnSpec& column : columns) {
            const QString text = writtenValue(column, row.at(column.name));
            if (text.contains(delimiter) || text != removeCrLf(text))
                throw Error(QString("Polje %1 ne smije sadržavati \"%2\" ni novi red.").arg(column.name, delimiter));
            memo += text + delimiter;
        }
        memo += u'\r';
    }
    return memo;
}

void memoToCursor(Cursor& cursor, const QString& memo, MemoForm form, const QString& delimiter) {
    if (form == MemoForm::Delimited) {
        for (const Record& row : delimitedRows(memo, carriedColumns(cursor), delimiter))
            cursor.append(row);
    } else if (memo.trimmed().isEmpty()) {
        cursor.append();
    } else {
        appendFromXml(cursor, memo);
    }
    cursor.first();
}

} // namespace vestar
