/*
 * Builds a DBF table and, if it has memo fields, its .fpt file in memory, then writes them out. A
 * ColumnSpec becomes a field whose type and width depend on the format and, for numbers, on the
 * values in the rows. Writer::table() puts out the header, the field descriptions and the records,
 * and adds memos to m_memos on the way, because a record needs its memo's block number. So memos()
 * gives the complete memo file only after table() has run.
 */
#include "platform/diagnostics/error.h"
#include "platform/environment/clock.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/little_endian.h"
#include "platform/values/text.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cctype>
#include <limits>

namespace vestar {
namespace {

constexpr int widestNumber = 20;
// Text columns wider than this, or with no width, become memos.
constexpr int widestText = 254;
constexpr int memoBlock = 64;
constexpr int mostFields = 255;
constexpr char codePage1250 = char(0xC8);

struct Field {
    QByteArray name;
    char type = 'C';
    int width = 0;
    int decimals = 0;
    bool binary = false; ///< a memo of bytes, which are not translated between code pages
};

/// Ten letters, digits or underscores, beginning with a letter, upper case, and none twice.
QByteArray fieldName(const QString& name, QSet<QByteArray>& taken) {
    QByteArray base;
    // Letters outside ASCII turn into underscores, and a name that then starts with no letter gets
    // an F in front: "Šifra" becomes "_IFRA" and then "F_IFRA".
    for (const QChar character : name)
        base += character.isLetterOrNumber() && character.unicode() < 128 ? char(character.toUpper().unicode()) : '_';
    if (base.isEmpty() || !std::isalpha(uchar(base[0])))
        base.prepend('F');
    base.truncate(10);
    QByteArray unique = base;
    // The number replaces the end of a full name, so ten characters are never exceeded: a second
    // "NAZIVARTIK" becomes "NAZIVARTI1", and number 10 would give "NAZIVART10". A shorter name
    // just grows, as in "CIJENA1".
    for (int number = 1; taken.contains(unique); ++number) {
        const QByteArray suffix = QByteArray::number(number);
        unique = base.left(10 - suffix.size()) + suffix;
    }
    taken.insert(unique);
    return unique;
}

int decimalsOf(Decimal number) {
    const QString text = number.toString();
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : int(text.size() - point - 1);
}

/// A column that keeps every decimal keeps as many as its values have; any column is as wide as its widest value.
Field numberField(const ColumnSpec& column, const QList<Record>& rows) {
    Field field{.type = 'N', .decimals = std::max(column.decimals, 0)};
    if (column.decimals < 0) {
        for (const Record& row : rows) {
            if (const Value value = row.value(column.name); value.isNumeric())
                field.decimals = std::max(field.decimals, decimalsOf(value.number()));
        }
        // Leaves room for one digit and the point. The decimals must be final before the widths
        // are measured below, since each width is taken with that many decimals.
        field.decimals = std::min(field.decimals, widestNumber - 2);
    }
    const int point = field.decimals > 0 ? 1 : 0;
    const bool isInteger = column.type == ColumnType::Integer;
    // A declared width gets a place for the point, if there is one, and one that a minus sign can
    // take: 10 with 2 decimals makes 12. An integer without a width gets 11, enough for
    // -2147483648.
    const int declared = column.width > 0 ? column.width + point + 1 : isInteger ? 11 : widestNumber;
    field.width = std::min(declared, widestNumber);
    for (const Record& row : rows) {
        if (const Value value = row.value(column.name); value.isNumeric()) {
            // The field widens to fit its longest value. A number that doesn't fit even the widest
            // field is an error, so no digits are cut off.
            const int needed = int(value.number().toString(field.decimals).size());
            if (needed > widestNumber)
                throw Error(QString("Broj %1 u polju %2 je predug za DBF tablicu.")
                                .arg(value.number().toString(), column.name));
            field.width = std::max(field.width, needed);
        }
    }
    return field;
}

Field fieldOf(const ColumnSpec& column, const QList<Record>& rows, DbfFormat format) {
    switch (column.type) {
    case ColumnType::Text:
        if (column.width > 0 && column.width <= widestText)
            return {.type = 'C', .width = column.width};
        return {.type = 'M'};
    case ColumnType::Memo: return {.type = 'M'};
    case ColumnType::Blob: return {.type = 'M', .binary = true};
    case ColumnType::Number:
    case ColumnType::Integer: return numberField(column, rows);
    case ColumnType::Logical: return {.type = 'L', .width = 1};
    case ColumnType::Date: return {.type = 'D', .width = 8};
    case ColumnType::DateTime:
        // Without a type for date and time, the moment is written as text of 19 characters, such
        // as "2000-01-01 12:00:00".
        return format == DbfFormat::VisualFoxPro ? Field{.type = 'T', .width = 8} : Field{.type = 'C', .width = 19};
    }
    return {};
}

class Writer {
public:
    // Keeps references to `columns` and `rows`, so both must outlive the Writer. m_fields follows
    // the order of `columns`, and table() pairs the two by index.
    Writer(const std::vector<ColumnSpec>& columns, const QList<Record>& rows, DbfFormat format)
        : m_columns(columns), m_rows(rows), m_visualFoxPro(format == DbfFormat::VisualFoxPro) {
        QSet<QByteArray> taken;
        for (const ColumnSpec& column : columns) {
            Field field = fieldOf(column, rows, format);
            // A memo's cell holds its block number, as four raw bytes in Visual FoxPro and as up
            // to ten digits otherwise.
            if (field.type == 'M')
                field.width = m_visualFoxPro ? 4 : 10;
            field.name = fieldName(column.name, taken);
            m_fields << field;
        }
        // Room for the header, which memos() fills in at the end. It makes 512 / 64 = 8 the first
        // block of a memo, so 0 is free to mean none.
        m_memos = QByteArray(512, '\0');
    }

    bool hasMemos() const {
        return std::ranges::any_of(m_fields, [](const Field& field) { return field.type == 'M'; });
    }

    // To be called once: each call appends the memos to m_memos again.
    QByteArray table() {
        int recordLength = 1;
        for (const Field& field : m_fields)
            recordLength += field.width;
        // Both lengths go into 16-bit places in the header, so they are checked before the casts
        // below.
        if (m_fields.size() > mostFields || recordLength > std::numeric_limits<quint16>::max())
            throw Error(QString("Tablica od %1 polja i %2 znakova po zapisu ne stane u DBF datoteku.")
                            .arg(m_fields.size())
                            .arg(recordLength));
        // Three fields make 32 + 96 + 1 = 129 bytes, or 392 with the 263 zero bytes that Visual
        // FoxPro has behind the field list. It must match what is appended below, as readers find
        // the first record by it.
        const quint16 headerLength = quint16(32 + 32 * m_fields.size() + 1 + (m_visualFoxPro ? 263 : 0));
        const QDate date = today();
        const quint8 version = m_visualFoxPro ? 0x30 : hasMemos() ? 0xF5 : 0x03;

        QByteArray bytes = littleEndian(version, quint8(date.year() - 1900), quint8(date.month()), quint8(date.day()),
                                        quint32(m_rows.size()), headerLength, quint16(recordLength));
        // The 12 bytes so far and these 16 put the memo flag at byte 28 and the code page mark at
        // byte 29, where the reader looks for it.
        bytes += QByteArray(16, '\0');
        bytes += char(m_visualFoxPro && hasMemos() ? 0x02 : 0x00);
        bytes += codePage1250;
        bytes += QByteArray(2, '\0');
        int offset = 1;
        for (const Field& field : m_fields) {
            bytes += field.name.leftJustified(11, '\0');
            bytes += field.type;
            // With the name and type before it and the 13 zero bytes after it, a description comes
            // to 32 bytes, with the flags at byte 18.
            bytes += littleEndian(quint32(m_visualFoxPro ? offset : 0), quint8(field.width), quint8(field.decimals),
                                  quint8(m_visualFoxPro && field.binary ? 0x04 : 0x00));
            bytes += QByteArray(13, '\0');
            offset += field.width;
        }
        bytes += '\x0D';
        if (m_visualFoxPro)
            bytes += QByteArray(263, '\0');
        for (const Record& row : m_rows) {
            // A blank here marks the record as not deleted.
            bytes += ' ';
            for (size_t index = 0; index < m_columns.size(); ++index)
                bytes += valueBytes(m_fields[qsizetype(index)], row.value(m_columns[index].name));
        }
        return bytes + '\x1A';
    }

    QByteArray memos() {
        // The header holds the next free block and the block size, the latter at byte 6. The
        // numbers are big-endian in this file, so they are swapped before littleEndian() puts them
        // out.
        QByteArray header = littleEndian(qToBigEndian(quint32(m_memos.size() / memoBlock)), quint16(0),
                                         qToBigEndian(quint16(memoBlock)));
        // Replaces eight bytes with eight, so no memo moves from its block.
        return m_memos.replace(0, header.size(), header);
    }

private:
    // The result has to be exactly as wide as the field, or the cells after it in the record would
    // shift.
    QByteArray valueBytes(const Field& field, const Value& value) {
        const QByteArray blank(field.width, ' ');
        // A null number is left blank, which the reader takes for 0. A Visual FoxPro memo needs
        // zeros instead, since blanks would read as a block number.
        if (value.isNull())
            return field.type == 'M' && m_visualFoxPro ? QByteArray(4, '\0') : blank;
        switch (field.type) {
        case 'C':
            if (value.is(Value::Type::DateTime))
                return value.dateTime().isValid()
                           ? value.dateTime().toString("yyyy-MM-dd hh:mm:ss").toLatin1().leftJustified(field.width)
                           : blank;
            // Text longer than the field is cut to its width.
            return toCp1250(value.text()).leftJustified(field.width, ' ', true);
        case 'N':
            return value.number()
                .rounded(field.decimals)
                .toString(field.decimals)
                .toLatin1()
                .rightJustified(field.width);
        case 'L': return value.logical() ? "T" : "F";
        case 'D': return value.date().isValid() ? value.date().toString("yyyyMMdd").toLatin1() : blank;
        case 'T': {
            const QDateTime moment = value.dateTime();
            if (!moment.isValid())
                return QByteArray(8, '\0');
            return littleEndian(qint32(moment.date().toJulianDay()), qint32(moment.time().msecsSinceStartOfDay()));
        }
        default: {
            // Adds the content to m_memos as a side effect, so the block number is settled at the
            // moment the record is written.
            const quint32 block = field.binary ? memo(value.bytes(), false) : memo(toCp1250(value.text()), true);
            if (m_visualFoxPro)
                return littleEndian(block);
            return block == 0 ? blank : QByteArray::number(block).rightJustified(field.width);
        }
        }
    }

    /// The block where the memo starts; 0 for an empty one, which takes none.
    quint32 memo(const QByteArray& content, bool isText) {
        if (content.isEmpty())
            return 0;
        // Exact, because m_memos is padded to whole blocks after every memo.
        const auto block = quint32(m_memos.size() / memoBlock);
        m_memos += littleEndian(qToBigEndian(quint32(isText ? 1 : 0)), qToBigEndian(quint32(content.size())));
        m_memos += content;
        // A first memo of 100 bytes takes 108 with its head and ends at 620; 20 zeros bring it to
        // 640, so the next memo starts at block 10. The outer remainder adds nothing when the end
        // already falls on a block.
        m_memos += QByteArray((memoBlock - m_memos.size() % memoBlock) % memoBlock, '\0');
        return block;
    }

    const std::vector<ColumnSpec>& m_columns;
    const QList<Record>& m_rows;
    bool m_visualFoxPro;
    QList<Field> m_fields;
    QByteArray m_memos;
};

QString memoPath(const QString& path) {
    const QFileInfo info(path);
    // The ending follows the case of the table's own: ROBA.DBF gets ROBA.FPT, roba.dbf gets
    // roba.fpt.
    const QString extension = info.suffix() == info.suffix().toUpper() && !info.suffix().isEmpty() ? "FPT" : "fpt";
    return info.dir().filePath(info.completeBaseName() + '.' + extension);
}

} // namespace

void writeDbf(const QString& path, const std::vector<ColumnSpec>& columns, const QList<Record>& rows,
              DbfFormat format) {
    Writer writer(columns, rows, format);
    // Comes first because it fills the memos, and because its errors then arise before either file
    // is written.
    const QByteArray table = writer.table();
    if (writer.hasMemos())
        writeFile(memoPath(path), writer.memos());
    writeFile(path, table);
}

} // namespace vestar
