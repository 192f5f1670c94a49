/*
 * Tests the reading and writing of DBF tables together with their memo files. What writeDbf
 * produces is read by dbfread as well as by readDbf, so a mistake shared by writer and reader
 * still shows. Variants and damaged files are put together byte by byte: tableBytes lays out the
 * table, foxProMemos its memo file, and left and right fill a value to the width of its field.
 * Files have fixed names in the current directory.
 */
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/little_endian.h"
#include "platform/values/text.h"
#include "support/test_support.h"

#include <QDir>

namespace vestar {
namespace {

// tezina comes back with width 17, two more than declared, which leaves room for sign and decimal
// point. tecaj declares neither width nor decimals and is written with 20 and 6, enough for
// 7.534567.
const std::vector<ColumnSpec> goodsColumns = {
    {"naziv", ColumnType::Text, 20},  {"tezina", ColumnType::Number, 15, 3}, {"kolicina", ColumnType::Integer},
    {"datum", ColumnType::Date},      {"placeno", ColumnType::Logical},      {"opis", ColumnType::Memo},
    {"stigla", ColumnType::DateTime}, {"tecaj", ColumnType::Number, 0, -1},
};

const QList<Record> goodsRows = {
    {{"naziv", "Čaj šipak, đumbir"},
     {"tezina", -1234.5_d},
     {"kolicina", 12},
     {"datum", QDate(2026, 12, 31)},
     {"placeno", true},
     {"opis", "Žuta ambalaža\r\nćošak oštećen"},
     {"stigla", QDateTime({2026, 2, 1}, {14, 5, 9})},
     {"tecaj", 7.534567_d}},
    {{"naziv", "ŽITO"},
     {"tezina", 0.125_d},
     {"kolicina", 0},
     {"datum", QDate()},
     {"placeno", false},
     {"opis", ""},
     {"stigla", QDateTime()},
     {"tecaj", 1}},
};

QString readByDbfread(const QString& path) {
    // The path goes into a Python string in single quotes, so it must hold no quote or backslash.
    const QString program = "import dbfread; t = dbfread.DBF('" + path + R"(')
print(t.encoding, [(f.name, f.type, f.length, f.decimal_count) for f in t.fields])
for r in t: print(list(r.values()))
)";
    return runTool("/usr/bin/python3", {"-X", "utf8", "-c", program}).trimmed();
}

TEST(Dbf, IsReadByAnotherProgramAndReadBack) {
    const struct {
        DbfFormat format;
        const char* path;
        const char* expected;
    } cases[] = {
        {DbfFormat::VisualFoxPro, "roba.dbf",
         "cp1250 [('NAZIV', 'C', 20, 0), ('TEZINA', 'N', 17, 3), ('KOLICINA', 'N', 11, 0), ('DATUM', 'D', 8, 0), "
         "('PLACENO', 'L', 1, 0), ('OPIS', 'M', 4, 0), ('STIGLA', 'T', 8, 0), ('TECAJ', 'N', 20, 6)]\n"
         "['Čaj šipak, đumbir', -1234.5, 12, datetime.date(2026, 12, 31), True, "
         "'Žuta ambalaža\\r\\nćošak oštećen', datetime.datetime(2026, 2, 1, 14, 5, 9), 7.534567]\n"
         "['ŽITO', 0.125, 0, None, False, None, None, 1.0]"},
        {DbfFormat::FoxPro2, "ROBA.DBF",
         "cp1250 [('NAZIV', 'C', 20, 0), ('TEZINA', 'N', 17, 3), ('KOLICINA', 'N', 11, 0), ('DATUM', 'D', 8, 0), "
         "('PLACENO', 'L', 1, 0), ('OPIS', 'M', 10, 0), ('STIGLA', 'C', 19, 0), ('TECAJ', 'N', 20, 6)]\n"
         "['Čaj šipak, đumbir', -1234.5, 12, datetime.date(2026, 12, 31), True, "
         "'Žuta ambalaža\\r\\nćošak oštećen', '2026-02-01 14:05:09', 7.534567]\n"
         "['ŽITO', 0.125, 0, None, False, None, '', 1.0]"},
    };
    for (const auto& [format, path, expected] : cases) {
        writeDbf(path, goodsColumns, goodsRows, format);
        EXPECT_EQ(readByDbfread(path), expected) << path;

        const DbfTable read = readDbf(path);
        ASSERT_EQ(read.rows.size(), 2);
        QList<Record> wanted = goodsRows;
        if (format == DbfFormat::FoxPro2) {
            // The FoxPro 2 variant stores date-times as 19 characters of text, so they come back
            // as text and a blank one as an empty string.
            wanted[0].set("stigla", "2026-02-01 14:05:09");
            wanted[1].set("stigla", "");
        }
        EXPECT_EQ(read.rows, wanted) << path;
        EXPECT_EQ(read.columns[1], (ColumnSpec{"tezina", ColumnType::Number, 17, 3}));
    }
    EXPECT_TRUE(QFile::exists("ROBA.FPT"));
}

TEST(Dbf, CutsNamesAndWidensNumbersRatherThanLoseThem) {
    // Names are cut to ten characters; a clash takes a digit in the last place, as OPIS_ROBE1 and
    // OPIS_ROBE2. A name that starts with a digit gets an F, and its dot and blank become
    // underscores. The text of 300 is too wide for a character field and becomes a memo.
    const std::vector<ColumnSpec> columns = {{"opis_robe_dugi", ColumnType::Text, 300},
                                             {"opis_robe_dugi2", ColumnType::Text, 5},
                                             {"OPIS_ROBE_DUGI3", ColumnType::Number, 4, 2},
                                             {"1. red", ColumnType::Logical}};
    // 123456.789 needs nine characters with its two decimals, 123456.79, so the declared 4 is
    // widened.
    writeDbf("imena.dbf", columns,
             {{{"opis_robe_dugi", QString(300, u'č')}, {"opis_robe_dugi3", 123456.789_d}, {"1. red", Value()}}});
    EXPECT_EQ(readByDbfread("imena.dbf"),
              "cp1250 [('OPIS_ROBE_', 'M', 4, 0), ('OPIS_ROBE1', 'C', 5, 0), ('OPIS_ROBE2', 'N', 9, 2), "
              "('F1__RED', 'L', 1, 0)]\n['" +
                  QString(300, u'č') + "', '', 123456.79, None]");

    EXPECT_THAT(errorOf([] {
                    writeDbf("velik.dbf", {{"iznos", ColumnType::Number, 0, -1}}, {{{"iznos", 1e25_d}}});
                }),
                Holds("iznos"));
    EXPECT_FALSE(QFile::exists("velik.dbf"));
}

TEST(Dbf, KeepsTheBytesOfABlob) {
    // The length is given because the literal starts with a zero byte, where a plain C string
    // would end. The pair 1A 1A, the end mark of dBASE III memos, must not cut the value short.
    const QByteArray picture("\x00\x1A\x1A\x8A\xFF", 5);
    writeDbf("slike.dbf", {{"slika", ColumnType::Blob}, {"opis", ColumnType::Memo}},
             {{{"slika", picture}, {"opis", "Šešir"}}});
    const DbfTable read = readDbf("slike.dbf");
    EXPECT_EQ(read.columns[0].type, ColumnType::Blob);
    EXPECT_EQ(read.rows, (QList<Record>{{{"slika", picture}, {"opis", "Šešir"}}}));
}

/// A field as a file describes it.
struct RawField {
    const char* name;
    char type;
    int width;
    int decimals = 0;
    quint8 flags = 0;
};

QByteArray tableBytes(quint8 version, quint8 driver, const QList<RawField>& fields, const QByteArrayList& records,
                      int backlink = 0) {
    // Starts at 1 for the mark in front of each record, a blank or the asterisk of a deleted row.
    int recordLength = 1;
    for (const RawField& field : fields)
        recordLength += field.width;
    // The header length counts 32 bytes, 32 for each field, the end mark and the backlink: seven
    // fields and a backlink of 263 give 32 + 224 + 1 + 263 = 520.
    QByteArray bytes = littleEndian(version, quint8(126), quint8(5), quint8(17), quint32(records.size()),
                                    quint16(32 + 32 * fields.size() + 1 + backlink), quint16(recordLength));
    // Twelve bytes are written so far; 17 zeros put the driver byte, which tells the code page, at
    // offset 29, and two more fill the 32.
    bytes += QByteArray(17, '\0') + char(driver) + QByteArray(2, '\0');
    // Each entry takes 32 bytes too. leftJustified does not cut, so a name longer than 11 bytes
    // would shift the rest.
    for (const RawField& field : fields)
        bytes += QByteArray(field.name).leftJustified(11, '\0') + field.type + QByteArray(4, '\0') + char(field.width) +
                 char(field.decimals) + char(field.flags) + QByteArray(13, '\0');
    bytes += '\x0D' + QByteArray(backlink, '\0');
    for (const QByteArray& record : records)
        bytes += record;
    return bytes + '\x1A';
}

/// A FoxPro memo file of 64-byte blocks with a text at block 8.
QByteArray foxProMemos(const QByteArray& text) {
    // littleEndian would store these numbers reversed; swapping them first makes them come out
    // big-endian, as FoxPro memo files have them. The block size 64 lies at offset 6, and padding
    // to 512 = 8 * 64 makes the next byte the start of block 8.
    QByteArray bytes = littleEndian(qToBigEndian(quint32(10)), quint16(0), qToBigEndian(quint16(64)));
    bytes = bytes.leftJustified(512, '\0');
    return bytes + littleEndian(qToBigEndian(quint32(1)), qToBigEndian(quint32(text.size()))) + text;
}

/// A value as a record holds it: text on the left of its width, a number on the right.
QByteArray left(QStringView text, int width) {
    // The width counts bytes after conversion, where Č takes one; the last argument cuts longer
    // text so that the record keeps its length.
    return toCp1250(text).leftJustified(width, ' ', true);
}

QByteArray right(const char* text, int width) {
    return QByteArray(text).rightJustified(width);
}

TEST(Dbf, ReadsTheVariantsThatFilesComeAs) {
    const QByteArray cp852Text = QByteArray::fromHex("9f86d0e7a7"); // čćđšž
    // Bit 0 of this field's byte belongs to NAPOMENA, the only nullable field: the second row sets
    // it and reads as Value(), not as blank text.
    const auto nullFlags = RawField{"_NullFlags", '0', 1, 0, 0x05};
    const struct {
        const char* name;
        // Currency is a whole number of ten-thousandths, 123456 for 12.3456. A date-time is a
        // Julian day and milliseconds: 2461406 is the last day of 2026 and 3600000 is one o'clock.
        QByteArray table;
        QByteArray memos;
        const char* memoName;
        QList<Record> expected;
    } cases[] = {
        {"dBASE III, with a deleted row and a memo ended by its mark",
         tableBytes(0x83, 0x00, {{"NAZIV", 'C', 6}, {"IZNOS", 'N', 8, 2}, {"BILJESKA", 'M', 10}},
                    {" " + left(u"ČAJ", 6) + right("12.50", 8) + right("1", 10),
                     "*" + left(u"STARI", 6) + right("1.00", 8) + right("", 10),
                     " " + left(u"Žito", 6) + right("", 8) + right("", 10)}),
         QByteArray(512, '\0') + toCp1250(u"Šipak") + "\x1A\x1A",
         "stavke.DBT",
         {{{"naziv", "ČAJ"}, {"iznos", 12.5_d}, {"biljeska", "Šipak"}},
          {{"naziv", "Žito"}, {"iznos", 0}, {"biljeska", ""}}}},
        {"FoxPro 2 in code page 852, its memo block as text",
         tableBytes(0xF5, 0x64, {{"naziv", 'C', 5}, {"datum", 'D', 8}, {"ok", 'L', 1}, {"opis", 'M', 10}},
                    {" " + cp852Text + "20261231y" + right("8", 10)}),
         foxProMemos(cp852Text),
         "stavke.fpt",
         {{{"naziv", "čćđšž"}, {"datum", QDate(2026, 12, 31)}, {"ok", true}, {"opis", "čćđšž"}}}},
        {"Visual FoxPro with integers, currency, doubles, date-times and nulls",
         tableBytes(
             0x30, 0xC8,
             {{"BROJ", 'I', 4},
              {"CIJENA", 'Y', 8},
              {"TECAJ", 'B', 8, 4},
              {"STIGLA", 'T', 8},
              {"NAPOMENA", 'C', 4, 0, 0x02},
              {"OPIS", 'M', 4},
              nullFlags},
             {" " + littleEndian(qint32(-7), qint64(123456), 7.5, qint32(2'461'406), qint32(3'600'000)) + "x   " +
                  littleEndian(quint32(8)) + '\x00',
              " " + littleEndian(qint32(1), qint64(0), 0.0, qint64(0)) + "    " + littleEndian(quint32(0)) + '\x01'},
             263),
         foxProMemos(toCp1250(u"Žuto")),
         "STAVKE.FPT",
         {{{"broj", -7},
           {"cijena", 12.3456_d},
           {"tecaj", 7.5_d},
           {"stigla", QDateTime({2026, 12, 31}, {1, 0})},
           {"napomena", "x"},
           {"opis", "Žuto"}},
          {{"broj", 1}, {"cijena", 0}, {"tecaj", 0}, {"stigla", QDateTime()}, {"napomena", Value()}, {"opis", ""}}}},
    };
    for (const auto& [name, table, memos, memoName, expected] : cases) {
        // The memo names differ in case between the cases, and a leftover would be another
        // candidate for the same table. The filter ignores case, so it finds STAVKE.FPT too.
        for (const QString& file : QDir().entryList({"stavke.*"}, QDir::Files))
            QFile::remove(file);
        writeFile("stavke.dbf", table);
        writeFile(memoName, memos);
        EXPECT_EQ(readDbf("stavke.dbf").rows, expected) << name;
    }
}

TEST(Dbf, RefusesDamagedFilesByName) {
    const QByteArray table =
        tableBytes(0x83, 0x00, {{"NAZIV", 'C', 4}, {"IZNOS", 'N', 6, 2}, {"DATUM", 'D', 8}, {"OPIS", 'M', 10}},
                   {" " + left(u"ČAJ", 4) + right("1.50", 6) + "20261231" + right("1", 10)});
    const auto changed = [&](qsizetype at, const QByteArray& bytes) {
        return QByteArray(table).replace(at, bytes.size(), bytes);
    };
    // The first 0D is the end mark of the field list, since no header value is 13: the widths are
    // 4, 6, 8 and 10, the header 161 and the record 29 bytes long. The number then starts at
    // record + 5 and the date at record + 11.
    const qsizetype record = table.indexOf('\x0D') + 1;
    const struct {
        const char* what;
        QByteArray table;
        // Empty means that no memo file is written. In the overlap cases, the 600 bytes from block
        // 1 run past its 512 into block 2, where the other row's memo begins.
        QByteArray memos;
        const char* names;
    } cases[] = {
        {"empty", QByteArray(), QByteArray(512, '\0'), "stol.dbf"},
        {"text", QByteArray("naziv;iznos\n").repeated(10), QByteArray(512, '\0'), "stol.dbf"},
        {"cut short", table.left(record + 10), QByteArray(512, '\0'), "stol.dbf"},
        {"more rows claimed", changed(4, littleEndian(quint32(0x7FFF'FFFF))), QByteArray(512, '\0'), "stol.dbf"},
        {"header past the end", changed(8, littleEndian(quint16(0xFFFF))), QByteArray(512, '\0'), "stol.dbf"},
        {"fields wider than the row", changed(10, littleEndian(quint16(5))), QByteArray(512, '\0'), "stol.dbf"},
        {"unknown type", changed(32 + 11, "V"), QByteArray(512, '\0'), "stol.dbf"},
        {"number", changed(record + 5, "*"), QByteArray(512, '\0'), "stol.dbf"},
        {"date", changed(record + 11, "20261301"), QByteArray(512, '\0'), "stol.dbf"},
        {"memo past its file", table, QByteArray(512, '\0'), "stol.dbt"},
        {"memo longer than its file", table,
         QByteArray(512, '\0') + littleEndian(quint16(0xFFFF), quint16(8), quint32(0x7FFF'0000)) + "kratko",
         "stol.dbt"},
        {"memo file missing", table, QByteArray(), "stol.dbf"},
        {"two rows share a memo",
         tableBytes(0x83, 0x00, {{"OPIS", 'M', 10}}, {" " + right("1", 10), " " + right("1", 10)}),
         QByteArray(512, '\0') + "dugi opis\x1A\x1A", "stol.dbt"},
        {"a row points into the memo of another",
         tableBytes(0x83, 0x00, {{"OPIS", 'M', 10}}, {" " + right("1", 10), " " + right("2", 10)}),
         QByteArray(512, '\0') + QByteArray(600, 'x') + "\x1A\x1A", "stol.dbt"},
        {"a memo runs into the memo of a row before",
         tableBytes(0x83, 0x00, {{"OPIS", 'M', 10}}, {" " + right("2", 10), " " + right("1", 10)}),
         QByteArray(512, '\0') + QByteArray(600, 'x') + "\x1A\x1A", "stol.dbt"},
    };
    for (const auto& [what, bytes, memos, names] : cases) {
        writeFile("stol.dbf", bytes);
        // Otherwise the case without a memo file would find the one of the case before.
        QFile::remove("stol.dbt");
        if (!memos.isEmpty())
            writeFile("stol.dbt", memos);
        EXPECT_THAT(errorOf([] { readDbf("stol.dbf"); }), Holds(names)) << what;
    }
}

TEST(Dbf, ReadsMemosThatFillTheirBlocksToTheEnd) {
    // With the eight bytes before each memo, lengths of 56 and 120 end where the next memo's block begins.
    QList<Record> rows;
    // Lengths on both sides of a block's end are tried: 55 + 8 = 63 leaves a byte free, 56 fills
    // 64, 57 needs a second block. A memo that ends where the next begins is no overlap, and the
    // 1A bytes must be read by length.
    for (const int length : {56, 120, 0, 1, 55, 57, 64, 300})
        rows << Record{{"opis", QString(length, u'ž')}, {"slika", QByteArray(length, '\x1A')}};
    writeDbf("bloki.dbf", {{"opis", ColumnType::Memo}, {"slika", ColumnType::Blob}}, rows);
    EXPECT_EQ(readDbf("bloki.dbf").rows, rows);
}

// Only the memos that the rows point to are read, however large their file: this one takes 500 MB of disk as
// little as a sparse file does.
TEST(Dbf, ReadsTheMemosOfALargeMemoFileWhereTheRowsPointToThem) {
    constexpr qint64 size = 500LL << 20;
    // The file holds 8192000 blocks of 64 bytes, so the last is number 8191999.
    constexpr qint64 lastBlock = size / 64 - 1;
    const QByteArray lastAt = QByteArray::number(lastBlock);
    writeFile("velik.dbf",
              tableBytes(0xF5, 0x64, {{"opis", 'M', 10}}, {" " + right("8", 10), " " + right(lastAt.constData(), 10)}));
    QFile memos("velik.fpt");
    ASSERT_TRUE(memos.open(QIODevice::WriteOnly));
    memos.write(foxProMemos("prvi"));
    ASSERT_TRUE(memos.resize(size));
    ASSERT_TRUE(memos.seek(lastBlock * 64));
    memos.write(littleEndian(qToBigEndian(quint32(1)), qToBigEndian(quint32(6))) + "zadnji");
    // Closing flushes the buffered memo before readDbf opens the file.
    memos.close();
    EXPECT_EQ(readDbf("velik.dbf").rows, (QList<Record>{{{"opis", "prvi"}}, {{"opis", "zadnji"}}}));
}

} // namespace
} // namespace vestar
