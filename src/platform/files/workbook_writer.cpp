/*
 * Turns a table of values into the bytes of an Excel workbook, with text in code page 1250. A list
 * of records first becomes a sheet whose row 0 holds the column names. The sheet is then cut into
 * pieces that fit the row limit, each piece is written as its own stream, and the workbook-wide
 * records that point to those streams go in front. Cells name their format by position, so the
 * order in which the settings are written must match the Look values.
 */
#include "platform/files/workbook.h"

#include "platform/diagnostics/error.h"
#include "platform/files/biff.h"
#include "platform/files/compound_file.h"
#include "platform/values/format.h"
#include "platform/values/text.h"

#include <QRegularExpression>

#include <bit>

namespace vestar {
namespace {

using u8 = quint8;
using u16 = quint16;
using u32 = quint32;
using Row = QList<Value>;

// Counts the heading row too, so one sheet holds at most 16383 rows of data.
constexpr qsizetype maxRows = 16384;
constexpr qsizetype maxColumns = 256;
// In bytes, and the largest count that a one-byte length can hold.
constexpr qsizetype maxText = 255;

/// The cell formats that follow the fifteen styles with which every workbook begins.
enum Look : u16 { Plain = 15, Heading, DateLook, DateTimeLook };

constexpr u16 dateFormat = 164;
constexpr u16 dateTimeFormat = 165;

// Length is the type of the count written before the text. The text is cut after conversion, so
// the count matches the bytes that follow, and a one-byte code page leaves no half characters.
template <class Length>
QByteArray counted(const QString& text) {
    const QByteArray bytes = toCp1250(text).left(maxText);
    return littleEndian(Length(bytes.size())) + bytes;
}

QByteArray beginning(u16 kind) {
    return biffRecord(Biff::BeginOfFile, littleEndian(u16(0x0500), kind, u16(0x096C), u16(0x07C9)));
}

QByteArray font(u16 weight) {
    const QByteArray tenPoints =
        littleEndian(u16(200), u16(0), u16(0x7FFF), weight, u16(0), u8(0), u8(0), u8(238), u8(0));
    return biffRecord(Biff::Font, tenPoints + counted<u8>("Arial"));
}

QByteArray cellFormat(u16 fontIndex, u16 numberFormat, bool isStyle = false) {
    const u16 kind = isStyle ? 0xFFF5 : 0x0001;
    const u16 bottomAligned = isStyle ? 0x0020 : 0x0C20;
    return biffRecord(Biff::CellFormat,
                      littleEndian(fontIndex, numberFormat, kind, bottomAligned, u32(0x20C0), u32(0)));
}

// Positions matter here: the second font, index 1, is the bold one that the Heading format uses.
// The four formats after the styles must stay in the order of Look.
QByteArray bookSettings() {
    return beginning(0x0005) + biffRecord(Biff::CodePage, littleEndian(u16(1250))) +
           biffRecord(Biff::BookWindow,
                      littleEndian(u32(0), u16(16000), u16(9000), u16(0x38), u32(0), u16(1), u16(600))) +
           biffRecord(Biff::DateMode, littleEndian(u16(0))) + font(400) + font(700) + font(400).repeated(3) +
           biffRecord(Biff::NumberFormat, littleEndian(dateFormat) + counted<u8>(R"(dd\.mm\.yyyy)")) +
           biffRecord(Biff::NumberFormat, littleEndian(dateTimeFormat) + counted<u8>(R"(dd\.mm\.yyyy\ hh:mm:ss)")) +
           cellFormat(0, 0, true).repeated(Plain) + cellFormat(0, 0) + cellFormat(1, 0) + cellFormat(0, dateFormat) +
           cellFormat(0, dateTimeFormat) + biffRecord(Biff::Style, littleEndian(u16(0x8000), u8(0), u8(0xFF)));
}

// Returns no bytes for an empty or binary value, which leaves the cell out of the sheet.
QByteArray cellRecord(u16 row, u16 column, const Value& value) {
    const auto cell = [&](Biff type, Look look, const QByteArray& content) {
        return biffRecord(type, littleEndian(row, column, u16(look)) + content);
    };
    const auto number = [&](Look look, double amount) {
        return cell(Biff::Number, look, littleEndian(std::bit_cast<quint64>(amount)));
    };
    if (value.isNumeric())
        return number(Plain, value.number().toDouble());
    if (value.is(Value::Type::Logical))
        return cell(Biff::Boolean, Plain, littleEndian(u8(value.logical()), u8(0)));
    if (value.isNull() || isEmpty(value) || value.is(Value::Type::Bytes))
        return {};
    // The format counts a 29 February 1900, and knows no day before that year.
    if (!value.isText() && value.date() >= QDate(1900, 3, 1)) {
        // 1 March 1900 gives 61, one more than a true count from 1 January, to allow for the extra
        // day.
        const auto days = double(QDate(1899, 12, 30).daysTo(value.date()));
        if (value.is(Value::Type::Date))
            return number(DateLook, days);
        // The time is a fraction of a day: 18:00 adds 0.75.
        return number(DateTimeLook, days + value.dateTime().time().msecsSinceStartOfDay() / 86'400'000.0);
    }
    // Dates before March 1900 end up here as well, written as text.
    return cell(Biff::Label, row == 0 ? Heading : Plain, counted<u16>(display(value)));
}

// A longest text of 10 characters gives (10 + 2) * 256 = 3072. The upper bound of 60 keeps the
// product within 16 bits. Text after the first 200 rows, heading included, has no influence.
QByteArray columnWidths(const QList<Row>& rows, qsizetype columns) {
    constexpr qsizetype rowsMeasured = 200;
    const QList<Row> measured = rows.mid(0, rowsMeasured);
    QByteArray records;
    for (u16 column = 0; column < columns; ++column) {
        qsizetype characters = 0;
        for (const Row& row : measured)
            characters = std::max(characters, display(row.value(column)).size());
        const auto width = u16(256 * std::clamp<qsizetype>(characters + 2, 8, 60));
        records += biffRecord(Biff::ColumnInfo, littleEndian(column, column, width, u16(Plain), u32(0)));
    }
    return records;
}

QByteArray sheetStream(const QList<Row>& rows, bool selected) {
    qsizetype columns = 0;
    for (const Row& row : rows)
        columns = std::max(columns, row.size());
    if (columns > maxColumns)
        throw Error(QString("Tablica ima %1 stupaca, a u Excel ih stane najviše %2.").arg(columns).arg(maxColumns));

    QByteArray stream =
        beginning(0x0010) + columnWidths(rows, columns) +
        biffRecord(Biff::Dimensions, littleEndian(u16(0), u16(rows.size()), u16(0), u16(columns), u16(0)));
    // The counter has 16 bits, so this loop ends only because toWorkbook passes at most maxRows
    // rows.
    for (u16 row = 0; row < rows.size(); ++row)
        for (u16 column = 0; column < rows[row].size(); ++column)
            stream += cellRecord(row, column, rows[row][column]);
    return stream + biffRecord(Biff::SheetWindow, littleEndian(u16(selected ? 0x06B6 : 0x00B6), u32(0), u32(0))) +
           biffRecord(Biff::EndOfFile);
}

QByteArray sheetEntry(QString name, qsizetype index, qsizetype offset) {
    // Cutting to 25 leaves six of Excel's 31 characters for a suffix as long as " (999)".
    name = name.replace(QRegularExpression(R"([][:*?/\\'])"), " ").trimmed().left(25);
    if (name.isEmpty())
        name = "List";
    if (index > 0)
        name += QString(" (%1)").arg(index + 1);
    return biffRecord(Biff::BoundSheet, littleEndian(u32(offset), u16(0)) + counted<u8>(name));
}

} // namespace

Sheet sheetFromRows(const QString& name, const std::vector<ColumnSpec>& columns, const QList<Record>& rows) {
    Sheet sheet{name, QList<Row>(rows.size() + 1)};
    for (const ColumnSpec& column : columns) {
        sheet.rows[0] << column.name;
        for (qsizetype index = 0; index < rows.size(); ++index)
            sheet.rows[index + 1] << rows[index].at(column.name);
    }
    return sheet;
}

QByteArray toWorkbook(const Sheet& sheet) {
    QByteArrayList streams;
    // The first pass always runs, so a table without data still yields a sheet. Each piece repeats
    // the heading: 20000 data rows become sheets of 16383 and 3617.
    for (qsizetype first = 1; first == 1 || first < sheet.rows.size(); first += maxRows - 1)
        streams << sheetStream(sheet.rows.mid(0, 1) + sheet.rows.mid(first, maxRows - 1), first == 1);

    // The entries hold the sheets' offsets, which depend on the entries' own size.
    const auto globals = [&](qsizetype offset) {
        QByteArray records = bookSettings();
        // The offset moves on by each stream's size, so entries and streams must keep the same
        // order.
        for (qsizetype index = 0; index < streams.size(); offset += streams[index++].size())
            records += sheetEntry(sheet.name, index, offset);
        return records + biffRecord(Biff::EndOfFile);
    };
    // The first call only measures. An offset takes four bytes whatever its value, so the second
    // call has the same length and its offsets hold.
    return toCompoundFile("Book", globals(globals(0).size()) + streams.join());
}

} // namespace vestar
