/*
 * Turns a DBF table, and the .fpt or .dbt memo file beside it if it has memo fields, into column
 * specifications and a Record for each record not marked as deleted. Reader takes in the header
 * when it is built; run() then checks it, lays out the fields, opens the memo file and walks the
 * records in file order, handing the rows to a callback. The checks come first because later steps
 * index into the header and record bytes without checking again. A cell goes from row() through
 * isNull() and value(), and a memo on to memo(), which remembers the stretches already read.
 */
#include "platform/files/dbf.h"

#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "platform/values/text.h"

#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

#include <cmath>
#include <limits>
#include <map>

namespace vestar {
namespace {

// The field of this type holds one bit for each field that may be null. It must be hidden, so it
// never becomes a column.
constexpr char nullFlagsType = '0';

struct Field {
    QString name;
    char type = 'C';
    int offset = 0; ///< in the record, after the deletion mark
    int width = 0;
    int decimals = 0;
    int nullBit = -1; ///< in the hidden field of null flags
    bool hidden = false;
    bool binary = false; ///< a memo of bytes
};

struct Variant {
    // Decides whether field flags count, whether `B` must be 8 bytes wide, and whether a memo's
    // block number may be four raw bytes.
    bool visualFoxPro = false;
    bool memoFile = false;
};

/// The kinds of file by their first byte; anything else is not taken for a table file.
std::optional<Variant> variantOf(quint8 version) {
    switch (version) {
    case 0x03: return Variant{};
    case 0x83: return Variant{.memoFile = true};
    case 0x8B: return Variant{.memoFile = true};
    case 0xF5: return Variant{.memoFile = true};
    case 0x30:
    case 0x31:
    case 0x32: return Variant{.visualFoxPro = true};
    default: return std::nullopt;
    }
}

/// The code page that the language driver byte names; 0 names none.
int codePageOf(quint8 driver) {
    switch (driver) {
    case 0x01: return 437;
    case 0x02: return 850;
    case 0x03:
    case 0x57: return 1252;
    case 0x64: return 852;
    case 0x65: return 866;
    case 0x66: return 865;
    case 0xC9: return 1251;
    case 0xCA: return 1254;
    case 0xCB: return 1253;
    // A byte not listed falls back to 1250 instead of failing. That takes in 0 and also 0xC8,
    // which the writer puts into its own tables.
    default: return 1250;
    }
}

// Serves a single run: run() reads on from where the constructor left the file and appends to
// m_fields, so a second call on the same object would start from a used state.
class Reader {
public:
    /// The header alone is read here; the records are read one at a time.
    explicit Reader(const QString& path) : m_path(path), m_file(openToRead(path)) {
        // The fixed part comes first because its bytes 8 and 9 tell how long the whole header is.
        // If they say 129, the second read asks for the other 97 bytes. A file that is too short
        // only leaves fewer bytes here; run() refuses it.
        m_bytes = m_file->read(32);
        if (m_bytes.size() == 32 && word16(8) > 32)
            m_bytes += m_file->read(word16(8) - 32);
        if (m_file->error() != QFile::NoError)
            throw Error(QString("Datoteka %1 ne može se pročitati.").arg(path), Error::general,
                        {m_file->errorString()});
    }

    // Returns the visible columns, in file order, once the last record is done. `record` counts
    // from 1 over all records of the file, deleted ones too: if the second of three is deleted,
    // `take` gets 1 and 3. An exception from `take` ends the reading.
    std::vector<ColumnSpec> run(const std::function<void(const Record& row, int record)>& take) {
        if (m_bytes.size() < 32)
            fail("Datoteka nije DBF tablica");
        const auto variant = variantOf(byte(0));
        if (!variant)
            fail(QString("Datoteka nije DBF tablica poznate vrste (oznaka 0x%1)").arg(byte(0), 2, 16, QChar('0')));
        m_variant = *variant;
        readDecoder(codePageOf(byte(29)));

        const qint64 count = word32(4);
        const int headerLength = word16(8);
        m_recordLength = word16(10);
        // The shortest header has 32 fixed bytes and one more. A length beyond m_bytes means that
        // the file ended inside its header. After this check readFields() may index up to
        // headerLength.
        if (headerLength < 33 || headerLength > m_bytes.size() || m_recordLength < 1)
            fail("Zaglavlje DBF tablice je oštećeno");
        readFields(headerLength);
        // The sum is made in 64 bits, so a large count can't overflow it. A header of 97 bytes
        // with 10 records of 20 needs at least 297 bytes; more is accepted, such as an end mark
        // after the last record.
        if (m_file->size() < headerLength + count * m_recordLength)
            fail(QString("DBF tablica je kraća nego što zaglavlje kaže (%1 zapisa)").arg(count));
        if (hasMemos())
            openMemoFile();

        std::vector<ColumnSpec> columns;
        for (const Field& field : m_fields) {
            if (!field.hidden)
                columns.push_back(columnOf(field));
        }
        // An empty row with the column names in order. row() copies it and fills it by position,
        // which works because both walk the visible fields in the same order.
        Record shape;
        for (const ColumnSpec& column : columns)
            shape.set(column.name, {});
        QByteArray record(m_recordLength, Qt::Uninitialized);
        for (qint64 index = 0; index < count; ++index) {
            // The constructor stopped right behind the header, so the first read here gets the
            // first record. Moving the position of m_file in between would shift every record.
            if (m_file->read(record.data(), m_recordLength) != m_recordLength)
                fail(QString("DBF tablica je kraća nego što zaglavlje kaže (%1 zapisa)").arg(count), int(index) + 1);
            // A deleted record is skipped before its cells are parsed, so a bad value or memo in
            // it stops nothing.
            if (record[0] != '*')
                take(row(shape, record.constData(), int(index) + 1), int(index) + 1);
        }
        return columns;
    }

private:
    // A record or field number of 0 says that the problem belongs to no particular one, since real
    // numbers start at 1.
    [[noreturn]] void fail(const QString& problem, int record = 0, int field = 0) const {
        throw ParseError(problem, m_path, record, field);
    }

    // None of these three checks `at`: the caller must already know that m_bytes reaches that far.
    quint8 byte(qsizetype at) const { return quint8(m_bytes[at]); }
    quint16 word16(qsizetype at) const { return qFromLittleEndian<quint16>(m_bytes.constData() + at); }
    quint32 word32(qsizetype at) const { return qFromLittleEndian<quint32>(m_bytes.constData() + at); }

    void readDecoder(int codePage) {
        // m_decoder stays invalid for 1250, and decoded() takes that as the sign to use
        // fromCp1250().
        if (codePage == 1250)
            return;
        const QByteArray name = "windows-" + QByteArray::number(codePage);
        // Pages below 1000 go by their IBM names and the others by their Windows names: 852 gives
        // "IBM852", 1251 gives "windows-1251". Stateless, so that the end of one cell can't change
        // how the next is decoded.
        m_decoder = QStringDecoder(codePage < 1000 ? "IBM" + QByteArray::number(codePage) : name,
                                   QStringConverter::Flag::Stateless);
        if (!m_decoder.isValid())
            fail(QString("Kodna stranica %1 DBF tablice nije podržana").arg(codePage));
    }

    QString decoded(QByteArrayView bytes) { return m_decoder.isValid() ? m_decoder.decode(bytes) : fromCp1250(bytes); }

    void readFields(int headerLength) {
        // A field's place follows from the widths before it, not from an offset stored in the
        // file. It starts at 1, behind the deletion mark: widths 10, 8 and 4 give offsets 1, 11
        // and 19 and need a record of at least 23 bytes.
        int offset = 1;
        int nullBits = 0;
        // A description takes 32 bytes. The list ends at the 0x0D mark or, without one, at the
        // header's end; what follows the mark is not looked at.
        for (qsizetype at = 32; at < headerLength && m_bytes[at] != '\x0D'; at += 32) {
            if (at + 32 > headerLength)
                fail("Opis polja DBF tablice je oštećen");
            const int number = int(m_fields.size()) + 1;
            const QByteArray rawName = m_bytes.mid(at, 11);
            Field field{.name = fromCp1250(rawName.left(rawName.indexOf('\0'))).trimmed().toLower(),
                        .type = char(QChar::toUpper(uint(byte(at + 11)))),
                        .offset = offset,
                        .width = byte(at + 16),
                        .decimals = byte(at + 17)};
            const quint8 flags = byte(at + 18);
            field.hidden = m_variant.visualFoxPro && (flags & 0x01);
            // Only `M` can be a memo of text. `G`, `P` and the `B` that is a memo come out as
            // bytes. Fields that are no memos get a value here too, but it is not used for them.
            field.binary = field.type != 'M' || (m_variant.visualFoxPro && (flags & 0x04));
            // Bits are dealt out in field order to nullable fields only: if the first and third
            // fields are nullable, they get bits 0 and 1.
            if (m_variant.visualFoxPro && (flags & 0x02) && field.type != nullFlagsType)
                field.nullBit = nullBits++;
            if (field.name.isEmpty() || field.width == 0)
                fail("Opis polja DBF tablice je oštećen", 0, number);
            if (!knowsType(field))
                fail(QString("Polje %1 je vrste %2, koju program ne čita").arg(field.name, QChar(field.type)), 0,
                     number);
            // Names were put in lower case above, so two that differ only in case count as the
            // same.
            if (std::ranges::any_of(m_fields, [&](const Field& other) { return other.name == field.name; }))
                fail(QString("Polje %1 javlja se dvaput").arg(field.name), 0, number);
            offset += field.width;
            // Keeps each field inside the record buffer, which row() and isNull() index without a
            // check of their own.
            if (offset > m_recordLength)
                fail("Polja DBF tablice ne stanu u njezin zapis", 0, number);
            m_fields << field;
        }
        if (m_fields.isEmpty())
            fail("DBF tablica nema polja");
        // Looked up after the last append, because an append may move the list's memory and leave
        // the iterator dangling.
        m_nullFlags = std::ranges::find(m_fields, nullFlagsType, &Field::type);
        // A byte has room for eight fields, so nine nullable ones need a flags field at least 2
        // bytes wide.
        if (nullBits > 0 && (m_nullFlags == m_fields.end() || m_nullFlags->width * 8 < nullBits))
            fail("DBF tablica nema mjesta za oznake praznih vrijednosti");
    }

    // Besides refusing unknown types, this guarantees the widths that value() relies on: it reads
    // 4 bytes for `I` and 8 for `Y` and `T`, whatever the description says.
    bool knowsType(const Field& field) const {
        switch (field.type) {
        case 'C':
        case 'N':
        case 'F':
        case 'D':
        case 'L':
        case 'M':
        case 'G':
        case 'P': return true;
        case 'I': return field.width == 4;
        case 'Y':
        case 'T': return field.width == 8;
        case 'B': return field.width == 8 || !m_variant.visualFoxPro;
        case nullFlagsType: return field.hidden;
        default: return false;
        }
    }

    // The width tells the two meanings of `B` apart: 8 bytes are a floating-point number, any
    // other width points to a memo.
    static bool isMemo(const Field& field) {
        return field.type == 'M' || field.type == 'G' || field.type == 'P' || (field.type == 'B' && field.width != 8);
    }

    bool hasMemos() const { return std::ranges::any_of(m_fields, isMemo); }

    static ColumnSpec columnOf(const Field& field) {
        switch (field.type) {
        case 'C': return {field.name, ColumnType::Text, field.width};
        case 'N':
        case 'F': return {field.name, ColumnType::Number, field.width, field.decimals};
        case 'Y': return {field.name, ColumnType::Number, 19, 4};
        case 'B':
            // A floating-point field has no fixed number of decimals; -1 asks to keep as many as
            // the values have, which is how the writer takes it.
            return field.width == 8 ? ColumnSpec{field.name, ColumnType::Number, 0, -1}
                                    : ColumnSpec{field.name, ColumnType::Blob};
        case 'I': return {field.name, ColumnType::Integer};
        case 'D': return {field.name, ColumnType::Date};
        case 'T': return {field.name, ColumnType::DateTime};
        case 'L': return {field.name, ColumnType::Logical};
        default: return {field.name, field.binary ? ColumnType::Blob : ColumnType::Memo};
        }
    }

    /// Only the memo file's header is read here; each memo is read where its row needs it, so that a large memo file
    /// takes no more memory than the memos of one row.
    void openMemoFile() {
        const QFileInfo table(m_path);
        const QDir folder = table.dir();
        const QStringList wanted = {table.completeBaseName() + ".fpt", table.completeBaseName() + ".dbt"};
        // Going through the listing finds ROBA.FPT for roba.dbf even where file names are
        // case-sensitive. The first match is taken, and its ending decides how memos are read.
        for (const QString& name : folder.entryList(QDir::Files)) {
            if (wanted.contains(name, Qt::CaseInsensitive)) {
                m_memoPath = folder.filePath(name);
                m_memoIsFoxPro = name.endsWith(".fpt", Qt::CaseInsensitive);
                m_memoFile = openToRead(m_memoPath);
                break;
            }
        }
        if (m_memoPath.isEmpty())
            fail("Nedostaje datoteka memo polja (.fpt ili .dbt) DBF tablice");
        m_memoSize = m_memoFile->size();
        // Has to hold before the header is read, as memoBytes() treats a short read as a failure.
        if (m_memoSize < 512)
            throw ParseError("Datoteka memo polja je oštećena", m_memoPath, 0);
        const QByteArray header = memoBytes(0, 512);
        // FoxPro keeps the numbers of its memo file big-endian, the dBASE kinds little-endian.
        m_blockSize = m_memoIsFoxPro ? qFromBigEndian<quint16>(header.constData() + 6) : 512;
        if (!m_memoIsFoxPro && byte(0) == 0x8B)
            m_blockSize = qFromLittleEndian<quint16>(header.constData() + 20); // dBASE IV keeps it in the header
        // With a size of 0, every block number would lead to the start of the file.
        if (m_blockSize == 0)
            throw ParseError("Datoteka memo polja je oštećena", m_memoPath, 0);
    }

    /// `length` bytes of the memo file from `at`, which the file holds.
    QByteArray memoBytes(qint64 at, qint64 length) const {
        QByteArray bytes;
        if (m_memoFile->seek(at))
            bytes = m_memoFile->read(length);
        // A short read is an error too, so callers may index the result up to `length`.
        if (bytes.size() != length)
            throw Error(QString("Datoteka %1 ne može se pročitati.").arg(m_memoPath), Error::general,
                        {m_memoFile->errorString()});
        return bytes;
    }

    /// The memo that a field points to, or an empty one. Its length is checked against the file before it is read.
    QByteArray memo(qint64 block, int record) {
        if (block == 0)
            return {};
        // value() lets through only block numbers that fit in 32 bits and a block size has at most
        // 16, so the product fits in 64. With blocks of 64 bytes, block 8 starts at 512, the first
        // byte behind the header; a lower number is refused below.
        const qint64 start = block * m_blockSize;
        const auto damaged = [&] {
            throw ParseError(QString("Memo zapisa %1 DBF tablice je izvan datoteke memo polja").arg(record), m_memoPath,
                             0);
        };
        if (start < 512 || start >= m_memoSize)
            damaged();
        // The end is not known yet, so this asks only whether the first byte lies in a memo read
        // before, and does so ahead of any reading.
        refuseShared(start, start + 1);
        const QByteArray head = memoBytes(start, std::min<qint64>(8, m_memoSize - start));
        // A FoxPro memo has a head of 8 bytes in every case. In a .dbt file only one that begins
        // with FF FF has it; otherwise the text starts at once and a mark ends it.
        const bool headed = m_memoIsFoxPro || (head.size() == 8 && head.startsWith("\xFF\xFF"));
        if (headed && head.size() < 8)
            damaged();
        if (headed) {
            // FoxPro counts the content alone, dBASE IV the head as well: a stored 12 means 12
            // bytes in the first and 4 in the second. A dBASE length under 8 turns negative and is
            // refused.
            const qint64 length = m_memoIsFoxPro ? qint64(qFromBigEndian<quint32>(head.constData() + 4))
                                                 : qint64(qFromLittleEndian<quint32>(head.constData() + 4)) - 8;
            if (length < 0 || start + 8 + length > m_memoSize)
                damaged();
            // With the end known, the whole stretch is checked. This also finds a memo that begins
            // before one already read and runs into it.
            refuseShared(start, start + 8 + length);
            m_memoEnds.emplace(start, start + 8 + length);
            return memoBytes(start + 8, length);
        }
        // dBASE III ends a memo with the end-of-file mark, or where the file ends.
        constexpr qint64 piece = 64 << 10;
        QByteArray text;
        qint64 end = start;
        while (end < m_memoSize) {
            const QByteArray read = memoBytes(end, std::min(piece, m_memoSize - end));
            const qsizetype mark = read.indexOf('\x1A');
            text += read.left(mark);
            end += mark >= 0 ? mark + 1 : read.size();
            if (mark >= 0)
                break;
        }
        // No length is stored for this kind, so its end is known only after the scan. A closing
        // mark belongs to the stretch.
        refuseShared(start, end);
        m_memoEnds.emplace(start, end);
        return text;
    }

    /// No honest file lets two memos share a block; a row that points into a memo read before would also have it read
    /// again for each such row, which a small file could make take any time and memory.
    void refuseShared(qint64 start, qint64 end) const {
        // The memos read are apart, so only the last one that begins before `end` can reach past `start`.
        const auto after = m_memoEnds.lower_bound(end);
        // With memos at 512 to 600 and 1024 to 1100 read, one at 640 to 700 passes: the last that
        // begins before 700 ends at 600. One that starts at 576 is refused, since 600 lies past
        // it.
        if (after != m_memoEnds.begin() && std::prev(after)->second > start)
            throw ParseError("Datoteka memo polja je oštećena", m_memoPath, 0);
    }

    bool isNull(const char* record, const Field& field) const {
        if (field.nullBit < 0)
            return false;
        // Bit 10, for instance, is in the second byte of the flags field, under the mask 4.
        const quint8 flags = quint8(record[m_nullFlags->offset + field.nullBit / 8]);
        return flags & (1 << (field.nullBit % 8));
    }

    Record row(const Record& shape, const char* record, int number) {
        Record result = shape;
        int column = 0;
        for (const Field& field : m_fields) {
            if (field.hidden)
                continue;
            const QByteArrayView raw(record + field.offset, field.width);
            try {
                // Null is asked first, so whatever bytes a null field holds are not parsed.
                result.setAt(column++, isNull(record, field) ? Value() : value(field, raw, number));
            } catch (const ParseError&) {
                // It already names its file and place, so it goes on unchanged. Other errors get
                // the field's name and the record number below.
                throw;
            } catch (const Error& error) {
                fail(QString("Polje %1: %2").arg(field.name, error.message()), number, column);
            }
        }
        return result;
    }

    Value value(const Field& field, QByteArrayView raw, int number) {
        // fail() does not return, so no Value is ever made. The return type only lets wrong()
        // stand in the conditional expressions below.
        const auto wrong = [&]() -> Value {
            fail(QString("Polje %1 ne sadrži ispravnu vrijednost").arg(field.name), number);
        };
        // Serves the types that are written as text. `C` starts from `raw` instead: it loses
        // blanks and zero bytes at its end but keeps leading spaces.
        const QByteArray text = raw.toByteArray().trimmed();
        switch (field.type) {
        case 'C': {
            QString decodedText = decoded(raw);
            while (decodedText.endsWith(u' ') || decodedText.endsWith(QChar(0)))
                decodedText.chop(1);
            return decodedText;
        }
        case 'N':
        case 'F': {
            // A blank number reads as 0, not as null; null comes only from the null flags.
            if (text.isEmpty())
                return Decimal(0);
            const auto number = Decimal::parse(QString::fromLatin1(text));
            return number ? Value(*number) : wrong();
        }
        case 'D': {
            if (text.isEmpty() || text == "00000000")
                return QDate();
            const QDate date = QDate::fromString(QString::fromLatin1(text), "yyyyMMdd");
            return date.isValid() ? Value(date) : wrong();
        }
        // Anything else, a blank or a question mark included, reads as false.
        case 'L': return text == "T" || text == "t" || text == "Y" || text == "y";
        case 'I': return qint64(qFromLittleEndian<qint32>(raw.data()));
        // The stored integer counts ten-thousandths: 123456 is 12.3456.
        case 'Y': return Decimal(qFromLittleEndian<qint64>(raw.data())) / Decimal(10'000);
        case 'B':
            if (field.width == 8) {
                const double number = qFromLittleEndian<double>(raw.data());
                // Infinity and NaN have no decimal value, so they are refused.
                return std::isfinite(number) ? Value(Decimal::fromDouble(number)) : wrong();
            }
            // `B` of another width is a memo and goes on below the switch, as do `M`, `G` and `P`,
            // which have no case here.
            break;
        case 'T': {
            const qint32 day = qFromLittleEndian<qint32>(raw.data());
            const qint32 milliseconds = qFromLittleEndian<qint32>(raw.data() + 4);
            // Two zeros are an empty moment. This must come before the check below, which is meant
            // for real dates.
            if (day == 0 && milliseconds == 0)
                return QDateTime();
            const QDate date = QDate::fromJulianDay(day);
            // The day is a Julian day number and the time counts milliseconds from midnight:
            // 2451545 with 43200000 is noon on 1 January 2000.
            if (!date.isValid() || milliseconds < 0 || milliseconds >= 86'400'000)
                return wrong();
            return QDateTime(date, QTime::fromMSecsSinceStartOfDay(milliseconds));
        }
        }
        // A memo: its block as a number in four bytes in Visual FoxPro, else as text.
        qint64 block = 0;
        // A blank text pointer leaves `block` at 0, which memo() answers with empty content.
        if (field.width == 4 && m_variant.visualFoxPro) {
            block = qFromLittleEndian<quint32>(raw.data());
        } else if (!text.isEmpty()) {
            bool ok = false;
            block = text.toLongLong(&ok);
            if (!ok || block < 0 || block > std::numeric_limits<quint32>::max())
                return wrong();
        }
        const QByteArray content = memo(block, number);
        if (field.binary)
            return content;
        return decoded(content);
    }

    QString m_path;
    std::unique_ptr<QFile> m_file;
    QByteArray m_bytes; ///< the header
    Variant m_variant;
    QStringDecoder m_decoder;
    int m_recordLength = 0;
    QList<Field> m_fields;
    // Points into m_fields, which therefore must not change after readFields(). isNull() follows
    // it only for a field with a null bit, and readFields() has made sure that the flags field
    // then exists.
    QList<Field>::const_iterator m_nullFlags;
    QString m_memoPath;
    std::unique_ptr<QFile> m_memoFile;
    qint64 m_memoSize = 0;
    bool m_memoIsFoxPro = false;
    qint64 m_blockSize = 0;
    std::map<qint64, qint64> m_memoEnds; ///< where each memo read so far ends in its file, by where it begins
};

} // namespace

// Keeps one record in memory at a time. The columns are known to the caller only after the last
// row, as they are the return value.
std::vector<ColumnSpec> readDbfRows(const QString& path,
                                    const std::function<void(const Record& row, int record)>& take) {
    return Reader(path).run(take);
}

DbfTable readDbf(const QString& path) {
    DbfTable table;
    table.columns = readDbfRows(path, [&](const Record& row, int) { table.rows << row; });
    return table;
}

} // namespace vestar
