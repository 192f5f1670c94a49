/*
 * Checks the reading and writing of delimited text and of Excel workbooks in the .xls format. Text
 * is followed from bytes through decoding and line splitting to records and typed rows. Workbooks
 * come from two sources: toWorkbook, the writer under test, and excel97Book, a test helper that
 * builds books with shared texts, charts and deliberate damage. Many are also opened by xlrd in a
 * Python process, which shows that the file itself is sound when readWorkbook disagrees. The tests
 * exchange files by fixed names in the current directory, and each writes its own before reading.
 */
#include "platform/diagnostics/error.h"
#include "platform/files/biff.h"
#include "platform/files/compound_file.h"
#include "platform/files/delimited.h"
#include "platform/files/files.h"
#include "platform/files/little_endian.h"
#include "platform/files/workbook.h"
#include "platform/values/format.h"
#include "platform/values/text.h"
#include "support/excel97_book.h"
#include "support/test_support.h"

namespace vestar {
namespace {

TEST(Delimited, ReadsWhatItWrites) {
    // Each field needs quoting or care: one holds the separator, one has quotes and outer blanks,
    // one is empty and one holds a line break.
    const QStringList fields = {"a;b", " \"č\" ", "", "two\r\nlines"};
    const QString text = delimitedLine(fields, u';') + "\n5\" disk;\r" + delimitedLine({""});
    // decodeText is not told the encoding, so the same text has to come out of Cp1250, UTF-8 and
    // UTF-8 with a byte order mark.
    for (const QByteArray& bytes : {toCp1250(text), text.toUtf8(), QByteArray("\xEF\xBB\xBF" + text.toUtf8())}) {
        const auto lines = parseDelimited(decodeText(bytes), u';');
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0].fields, fields);
        EXPECT_EQ(lines[1].fields, (QStringList{"5\" disk", ""}));
        EXPECT_EQ(lines[1].line, 4);
    }
    // The last letter is the single byte E8 in Cp1250, which in UTF-8 would begin a sequence of
    // three bytes. A sequence cut off by the end of the text must not pass for UTF-8.
    EXPECT_EQ(decodeText(toCp1250(u"kolač")), "kolač");
}

// Writes each 16-bit unit as two bytes in the given order, after a byte order mark if one is asked
// for. Without the mark a reader has only the pattern of the bytes to go by.
QByteArray utf16(const QString& text, QSysInfo::Endian order, bool marked) {
    QByteArray bytes;
    if (marked)
        bytes += order == QSysInfo::LittleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF), high = char(c.unicode() >> 8);
        bytes += order == QSysInfo::LittleEndian ? QByteArray{1, low} + high : QByteArray{1, high} + low;
    }
    return bytes;
}

// Collects lines until next returns false. An exception from opening or reading passes through to
// the caller, which the refusal cases rely on.
QStringList linesOf(const QString& path, TextEncoding encoding) {
    TextFileLines file(path, encoding);
    QStringList lines;
    for (QString line; file.next(line);)
        lines << line;
    return lines;
}

TEST(TextFile, IsReadInTheEncodingThatItShowsOrRefused) {
    // Mixes the three line endings: CR LF, LF and CR. Two LF in a row give an empty line, while
    // the CR at the very end adds none, so five lines are expected.
    const QString text = "Šifra;Količina\r\nČep;1,5\n\nžica;2\rkraj\r";
    const QStringList lines{"Šifra;Količina", "Čep;1,5", "", "žica;2", "kraj"};
    // The encoding beside the bytes is what the reader is told to assume. A byte order mark
    // outweighs it, and so does the look of unmarked UTF-16: five of the seven cases name an
    // encoding that the bytes do not have.
    const std::pair<QByteArray, TextEncoding> read[] = {
        {toCp1250(text), TextEncoding::Cp1250},
        {text.toUtf8(), TextEncoding::Utf8},
        {"\xEF\xBB\xBF" + text.toUtf8(), TextEncoding::Cp1250},
        {utf16(text, QSysInfo::LittleEndian, true), TextEncoding::Cp1250},
        {utf16(text, QSysInfo::BigEndian, true), TextEncoding::Utf8},
        {utf16(text, QSysInfo::LittleEndian, false), TextEncoding::Cp1250},
        {utf16(text, QSysInfo::BigEndian, false), TextEncoding::Cp1250},
    };
    for (const auto& [bytes, encoding] : read) {
        writeFile("text.csv", bytes);
        EXPECT_EQ(linesOf("text.csv", encoding), lines) << bytes.left(12).toHex().toStdString();
    }

    // The first has a zero byte in Cp1250 text; its length is given as 3 because the literal would
    // otherwise end at the zero. The second is one line without an end, two bytes longer than
    // longestLine.
    const QByteArray refused[] = {
        toCp1250(u"Čep;1\r\n") + QByteArray("x\0y", 3),
        QByteArray(TextFileLines::longestLine + 2, 'a'),
    };
    for (const QByteArray& bytes : refused) {
        writeFile("text.csv", bytes);
        EXPECT_THROW(linesOf("text.csv", TextEncoding::Cp1250), ParseError) << bytes.left(12).toHex().toStdString();
    }
    EXPECT_THROW(linesOf("nema.csv", TextEncoding::Cp1250), Error);
}

TEST(Delimited, AFileIsReadRecordByRecordAcrossItsLines) {
    writeFile("data.csv", toCp1250(u"a;\"b\r\nc\";d\r\n\r\n\"e;\"\"f\"\"\";g\r\nMonitor 24\";x\r\n\"h;i\r\n"));
    TextFileLines lines("data.csv", TextEncoding::Cp1250);
    DelimitedFile records(lines, u';');
    QStringList read;
    try {
        while (const auto record = records.next())
            read << QString::number(record->line) + ':' + record->fields.join('|');
        ADD_FAILURE() << "an open quote is refused";
    } catch (const ParseError& error) {
        EXPECT_EQ(error.line(), 6);
    }
    // The records before the bad one were already handed out when the error came. The CR LF inside
    // the quotes has become a single LF.
    EXPECT_EQ(read, QStringList({"1:a|b\nc|d", "4:e;\"f\"|g", "5:Monitor 24\"|x"}));
}

TEST(Delimited, TypesRowsAndNamesTheBadLine) {
    const std::vector<ColumnSpec> columns = {{"code", ColumnType::Text, 2}, {"rate", ColumnType::Number, 6, 2}};
    const QList<Record> rows = {{{"code", "H,"}, {"rate", 7.5_d}}};
    EXPECT_EQ(rowsFromDelimited(rowsToDelimited(columns, rows), columns), rows);
    const std::pair<const char*, int> cases[] = {{"code,rat\n", 1}, {"code,code\n", 1},   {"code\nHR\nHRV", 3},
                                                 {"RATE\n1\nx", 3}, {"code,rate\nHR", 2}, {"code\n\"HR\nDE\n", 2}};
    for (const auto& [text, line] : cases) {
        try {
            rowsFromDelimited(text, columns);
            ADD_FAILURE() << text;
        } catch (const ParseError& error) {
            EXPECT_EQ(error.line(), line) << text;
        }
    }
}

// Writes the sheet with toWorkbook to book.xls and runs the given Python on it, with the opened
// workbook in the variable book. Needs python3 with xlrd installed. The output is trimmed because
// print ends it with a line break.
QString readByXlrd(const Sheet& sheet, const QString& program) {
    writeFile("book.xls", toWorkbook(sheet));
    const QString opening = "import xlrd; book = xlrd.open_workbook('book.xls', formatting_info=True)\n";
    return runTool("/usr/bin/python3", {"-X", "utf8", "-c", opening + program}).trimmed();
}

// One value of each kind, with a null date in the fifth column. The colon in the name is not
// allowed in an Excel sheet name.
const Sheet goods{
    "Roba: žito",
    {{"naziv", "iznos", "datum", "vrijeme", "prazno", "plaćeno"},
     {"čćđšž ČĆĐŠŽ", -1234.56_d, QDate(2026, 12, 31), QDateTime({2026, 2, 1}, {14, 5, 9}), QDate(), true}}};

TEST(Workbook, IsReadByAnotherProgram) {
    // The colon of the name arrives as a blank, which makes two in a row. xlrd marks dates with
    // cell type 3, and these are turned into tuples so that the time of day is compared too; the
    // null date arrives as an empty text and true as 1.
    EXPECT_EQ(readByXlrd(goods, R"(s = book.sheet_by_index(0)
print(book.biff_version, s.name, [xlrd.xldate_as_tuple(c.value, 0) if c.ctype == 3 else c.value for c in s.row(1)]))"),
              "50 Roba  žito ['čćđšž ČĆĐŠŽ', -1234.56, (2026, 12, 31, 0, 0, 0), (2026, 2, 1, 14, 5, 9), '', 1]");
}

TEST(Workbook, GoesOnToFurtherSheetsInsteadOfLosingRows) {
    Sheet many{"Stavke", {{"rbr", "opis"}}};
    for (int number = 1; number <= 33'000; ++number)
        many.rows.append({number, QString(250, u'x')}); // Large enough for a second-level allocation table.
    // A sheet holds 16,384 rows, and each repeats the heading, which leaves 16,383 for data: the
    // first ends at 16,383, the second at 32,766, and the third takes the other 234.
    EXPECT_EQ(readByXlrd(many, "print([(s.name, s.cell_value(0, 0), s.cell_value(-1, 0)) for s in book.sheets()])"),
              "[('Stavke', 'rbr', 16383.0), ('Stavke (2)', 'rbr', 32766.0), ('Stavke (3)', 'rbr', 33000.0)]");
}

TEST(Workbook, ReadsTheResultsOfFormulas) {
    // Builds a formula cell of row 0 with its stored result. The 25 is the length of what follows
    // it: three fields of 2 bytes, the 8 of the result and the 11 of the closing hexadecimal
    // bytes.
    const auto formula = [](quint16 column, quint64 result) {
        return littleEndian(quint16(6), quint16(25), quint16(0), column, quint16(15), result) +
               QByteArray::fromHex("000000000000 0300 1E0100");
    };
    // The result of the first formula is a number kept in its own record. The text of the second
    // stands in the record right after it, so the reader has to carry the cell over from one
    // record to the next.
    const QByteArray cells = formula(0, std::bit_cast<quint64>(42.5)) + formula(1, 0xFFFF000000000000) +
                             QByteArray::fromHex("0702 0500 0300") + toCp1250(u"čaj");
    // The stream is taken out of its container, changed and wrapped again, since the formulas
    // change its length and the container has to match.
    QByteArray stream = compoundStream(toWorkbook({"List", {{"marker", {}, 7}}}), "Book");
    // Cuts out the whole record of the marker cell: 12 bytes before its text and the 6 letters, 18
    // in all. The 7 in the third column stays, and shows that reading goes on correctly after the
    // formulas.
    stream.replace(stream.indexOf("marker") - 12, 18, cells);
    writeFile("book.xls", toCompoundFile("Book", stream));
    EXPECT_EQ(readWorkbook("book.xls").value(0).rows.value(0), (QList<Value>{42.5_d, "čaj", 7}));
}

TEST(Workbook, ReadsCellsAndRefusesDamagedFiles) {
    const QByteArray bytes = toWorkbook(goods);
    writeFile("book.xls", bytes);
    const Sheet read = readWorkbook("book.xls").value(0);
    EXPECT_EQ(read.rows.value(0), goods.rows[0]);
    EXPECT_EQ(read.rows.value(1).mid(0, 4), goods.rows[1].mid(0, 4));
    EXPECT_TRUE(read.cell(1, 4).isNull());

    // Puts FFFF into the two bytes that lie 10 past the start of the first such record, which is 4
    // bytes of header and 6 of data. The length of the file stays the same, so only the record's
    // own claim is wrong.
    const auto overstated = [&](const QByteArray& record) {
        return QByteArray(bytes).replace(bytes.indexOf(record) + 10, 2, "\xFF\xFF");
    };
    // QByteArrayLiteral keeps the zero bytes; a plain literal made into a QByteArray would end at
    // the first of them.
    const QByteArray tooWide = overstated(QByteArrayLiteral("\x00\x02\x0A\x00"));
    const QByteArray textTooLong = overstated("\x04\x02");
    // The last case is a sound container whose stream lacks its first 20 bytes, so the check of
    // the beginning has to look at the stream as well as at the file.
    const std::pair<QByteArray, const char*> damaged[] = {
        {QByteArray(), "ne počinje kao radna knjiga"},
        {QByteArray("a;b\n").repeated(500), "ne počinje kao radna knjiga"},
        {bytes.left(2000), "nema radne knjige, ili je skraćena"},
        {tooWide, "zapis u njoj navodi više nego što sadrži"},
        {textTooLong, "zapis u njoj navodi više nego što sadrži"},
        {toCompoundFile("Book", compoundStream(bytes, "Book").mid(20)), "ne počinje kao radna knjiga"},
    };
    for (const auto& [file, cause] : damaged) {
        writeFile("bad.xls", file);
        EXPECT_EQ(errorOf([] { readWorkbook("bad.xls"); }),
                  QString("bad.xls: Datoteka nije ispravna Excel tablica (.xls): ") + cause);
    }
}

TEST(Workbook, ReadsTheTextsThatItsCellsShare) {
    // The first text goes on in a second record, in two bytes a character from there on.
    const QString longText = QString(10'000, u'x') + "čćž";
    // The arguments are row, column and the number of the text in the table, counted from 0. Text
    // 1 is shown by two cells. The sheet declares three columns and fills two, so each row read
    // ends in a null value.
    const QByteArray cells =
        sharedTextCell(0, 0, 0) + sharedTextCell(0, 1, 1) + sharedTextCell(1, 0, 2) + sharedTextCell(1, 1, 1);
    writeFile("kruh.xls", excel97Book(sharedTexts({longText, "Šipak", "kom"}, 3), cells, 2, 3));
    EXPECT_EQ(readWorkbook("kruh.xls").value(0).rows,
              (QList<QList<Value>>{{longText, "Šipak", Value()}, {"kom", "Šipak", Value()}}));
}

// FreeXL opens no table of more than 1,048,576 texts. The cells of each sheet show texts from anywhere in the table, in
// an order of their own, and the second sheet's stand where the first's do.
TEST(Workbook, ReadsATableOfMoreTextsThanFreeXLTakesInEverySheet) {
    QStringList texts;
    for (int text = 0; text < 1'100'000; ++text)
        texts << QString("tekst %1").arg(text);
    // Texts are numbered from 0, so 1,048,576 is the first one past a table of 1,048,576. The
    // cells are written out of order, last row first, and include both ends of the table.
    const QByteArray first = sharedTextCell(1, 1, 1'099'999) + sharedTextCell(0, 1, 7) +
                             sharedTextCell(0, 0, 1'048'576) + sharedTextCell(1, 0, 0);
    const QByteArray second = sharedTextCell(0, 0, 1'048'577) + sharedTextCell(0, 1, 5);
    writeFile("veliki.xls", excel97Book(sharedTexts(texts, texts.size()), {{first, 2, 2}, {second, 1, 2}}));

    const QList<Sheet> sheets = readWorkbook("veliki.xls");
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].rows, (QList<QList<Value>>{{"tekst 1048576", "tekst 7"}, {"tekst 0", "tekst 1099999"}}));
    EXPECT_EQ(sheets[1].rows, (QList<QList<Value>>{{"tekst 1048577", "tekst 5"}}));
    EXPECT_EQ(
        runTool("/usr/bin/python3", {"-c", "import xlrd; b = xlrd.open_workbook('veliki.xls')\n"
                                           "print([s.name for s in b.sheets()], b.sheet_by_index(0).row_values(0),"
                                           " b.sheet_by_index(1).row_values(0))"})
            .trimmed(),
        "['List', 'List2'] ['tekst 1048576', 'tekst 7'] ['tekst 1048577', 'tekst 5']");
}

// Turns values into their neutral text, so that they can be set against what Python prints.
QStringList neutralTexts(const QList<Value>& values) {
    QStringList texts;
    for (const Value& value : values)
        texts << toNeutral(value);
    return texts;
}

// Runs Python on a workbook that is already written, with the book in the variable b. The file
// name goes between single quotes as it is, so it must not contain one.
QString byXlrd(const QString& file, const QString& program) {
    return runTool("/usr/bin/python3",
                   {"-X", "utf8", "-c", "import xlrd; b = xlrd.open_workbook('" + file + "')\n" + program})
        .trimmed();
}

// Charts and sheets of macros are no sheets of cells, wherever they stand; the office's own workbook goes on in
// further sheets.
TEST(Workbook, ReadsTheWorksheetsThatItLists) {
    Sheet continued{"Stavke", {{"rbr"}}};
    // With the heading, 16,400 numbers are 17 more than one sheet takes, which gives a second
    // sheet.
    for (int number = 1; number <= 16'400; ++number)
        continued.rows.append(QList<Value>{number});
    const QByteArray texts = sharedTexts({"a", "b", "c"}, 3);
    // The fourth value of a sheet is its kind: 0 for a worksheet, 1 for macros and 2 for a chart.
    // The helper names sheets by their place, so the worksheets that remain of four are List and
    // List4.
    const struct {
        const char* what;
        QByteArray book;
        QStringList names;
        QList<Value> firstCells;
    } cases[] = {
        {"worksheets, a sheet of macros and a chart",
         excel97Book(texts, {{sharedTextCell(0, 0, 0), 1, 1, 0},
                             {sharedTextCell(0, 0, 1), 1, 1, 1},
                             {sharedTextCell(0, 0, 2), 1, 1, 2},
                             {sharedTextCell(0, 0, 1), 1, 1, 0}}),
         {"List", "List4"},
         {"a", "b"}},
        {"a chart before the worksheet",
         excel97Book(texts, {{sharedTextCell(0, 0, 2), 1, 1, 2}, {sharedTextCell(0, 0, 1), 1, 1, 0}}),
         {"List2"},
         {"b"}},
        {"the office's own workbook of more rows than a sheet holds",
         toWorkbook(continued),
         {"Stavke", "Stavke (2)"},
         {"rbr", "rbr"}},
    };
    for (const auto& [what, book, names, firstCells] : cases) {
        writeFile("listovi.xls", book);
        QStringList read;
        QList<Value> cells;
        for (const Sheet& sheet : readWorkbook("listovi.xls")) {
            read << sheet.name;
            cells << sheet.cell(0, 0);
        }
        EXPECT_EQ(read, names) << what;
        EXPECT_EQ(cells, firstCells) << what;
        // The expected output is put together in the form of two Python lists of texts. This works
        // only while the first cells are texts without quotes, since Python prints numbers bare.
        EXPECT_EQ(
            byXlrd("listovi.xls", "print([s.name for s in b.sheets()], [s.cell_value(0, 0) for s in b.sheets()])"),
            QString("['%1'] ['%2']").arg(names.join("', '"), neutralTexts(firstCells).join("', '")))
            << what;
    }
}

/// A sheet's name and its rows of texts, as Python writes them.
QString asPython(const Sheet& sheet) {
    // Null values come out as empty texts, which is also how xlrd reports empty cells, so one
    // expected string serves for both readers.
    QStringList rows;
    for (const QList<Value>& row : sheet.rows)
        rows << "['" + neutralTexts(row).join("', '") + "']";
    return QString("'%1' [%2]").arg(sheet.name, rows.join(", "));
}

// What FreeXL refused: a sheet whose cells go past the rows and columns that it declares, that declares them again
// after its first cells, that holds a chart with cells of its own, or that has no name; and a cell that stands in no
// sheet that the workbook lists.
TEST(Workbook, ReadsEveryCellOfAWorksheetAsAnotherProgramDoes) {
    const QByteArray texts = sharedTexts({"a", "b", "c"}, 3);
    // A whole chart to be set between the cells of a worksheet. Its own cell is also at row 0,
    // column 0, so a reader that does not skip the chart would replace "a" with "c".
    const QByteArray chart = excel97Substream({sharedTextCell(0, 0, 2), 1, 1, 2});
    // After the cells, a sheet gives its declared rows and columns, its kind, how often the
    // workbook lists it, and its name. In the case declared again, the new size of 3 by 3 sets the
    // shape that is read, empty cells included.
    const struct {
        const char* what;
        QList<Excel97Sheet> sheets;
        QString read;
    } cases[] = {
        {"one cell declared and three held",
         {{sharedTextCell(0, 0, 0) + sharedTextCell(0, 1, 1) + sharedTextCell(1, 0, 2), 1, 1}},
         "'List' [['a', 'b'], ['c', '']]"},
        {"none declared and two held",
         {{sharedTextCell(0, 0, 0) + sharedTextCell(0, 1, 1), 0, 0}},
         "'List' [['a', 'b']]"},
        {"declared again after a cell",
         {{sharedTextCell(0, 0, 0) +
               biffRecord(Biff::Dimensions, littleEndian(quint32(0), quint32(3), quint16(0), quint16(3), quint16(0))) +
               sharedTextCell(2, 2, 1),
           1, 1}},
         "'List' [['a', '', ''], ['', '', ''], ['', '', 'b']]"},
        {"a chart inside with a cell of its own",
         {{sharedTextCell(0, 0, 0) + chart + sharedTextCell(1, 1, 1), 2, 2}},
         "'List' [['a', ''], ['', 'b']]"},
        {"no name", {{sharedTextCell(0, 0, 0), 1, 1, 0, 1, QString()}}, "'' [['a']]"},
        {"a cell in a sheet that is not listed",
         {{sharedTextCell(0, 0, 0), 1, 1}, {sharedTextCell(0, 0, 1), 1, 1, 0, 0}},
         "'List' [['a']]"},
    };
    for (const auto& [what, sheets, read] : cases) {
        writeFile("celije.xls", excel97Book(texts, sheets));
        // An Error is recorded as a failure of its case, so the remaining cases still run.
        try {
            const QList<Sheet> book = readWorkbook("celije.xls");
            ASSERT_EQ(book.size(), 1) << what;
            EXPECT_EQ(asPython(book[0]), read) << what;
        } catch (const Error& error) {
            ADD_FAILURE() << what << ": " << error.message().toStdString();
        }
        EXPECT_EQ(byXlrd("celije.xls",
                         "s = b.sheet_by_index(0)\nprint(repr(s.name), [s.row_values(r) for r in range(s.nrows)])"),
                  read)
            << what;
    }
}

// A record holds 8,224 bytes: the table's first holds 8,213 one-byte letters of its first text, and each record that
// continues it 8,223 bytes after the byte that gives their width.
TEST(Workbook, ReadsALongSharedTextAcrossTheRecordsThatHoldIt) {
    // The lengths sit on both sides of each boundary. In one-byte letters the second record ends
    // at 8,213 + 8,223 = 16,436. In two-byte letters the first takes 4,106, since half a letter
    // does not fit, and the next 4,111, so 10,200 goes past 8,217 into a third record.
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"one-byte letters that fill the first record", QString(8'213, u'x')},
        {"one more, in a continuing record", QString(8'214, u'x')},
        {"one-byte letters that fill the continuing record", QString(16'436, u'x')},
        {"one more, in a second continuing record", QString(16'437, u'x')},
        {"as long as a cell holds", QString(32'767, u'x')},
        {"two-byte letters that fill the first record", QString(4'106, u'č')},
        {"one more, in a continuing record", QString(4'107, u'č')},
        {"two-byte letters in a second continuing record", QString(10'200, u'č')},
        {"two-byte letters as long as a cell holds", QString(32'767, u'č')},
        {"one-byte letters that go on in two bytes", QString(16'000, u'x') + QString(4'000, u'ž')},
    };
    for (const auto& [what, text] : cases) {
        // The short second text shows that the reader finds exactly where the long one ends. The
        // cell at row 1, column 1 is left out and has to be read as null.
        writeFile("dugi.xls",
                  excel97Book(sharedTexts({text, "kraj"}, 2),
                              sharedTextCell(0, 0, 0) + sharedTextCell(0, 1, 1) + sharedTextCell(1, 0, 1), 2, 2));
        // Python compares the long text with this file itself, so only True or False has to come
        // back through its output.
        writeFile("dugi.txt", text.toUtf8());
        EXPECT_EQ(
            runTool("/usr/bin/python3",
                    {"-X", "utf8", "-c",
                     "import xlrd; s = xlrd.open_workbook('dugi.xls').sheet_by_index(0)\n"
                     "print(s.cell_value(0, 0) == open('dugi.txt').read(), s.cell_value(0, 1), s.cell_value(1, 0))"})
                .trimmed(),
            "True kraj kraj")
            << what;
        try {
            const QList<QList<Value>> rows = readWorkbook("dugi.xls").value(0).rows;
            const QString read = rows.value(0).value(0).text();
            // Compares inside EXPECT_TRUE so that a failure does not print two texts of up to
            // 32,767 letters; the length, the count of the first letter and the last three letters
            // tell where it went wrong.
            EXPECT_TRUE(read == text) << what << ": " << read.size() << " characters, " << read.count(text[0])
                                      << " as the first, " << read.right(3).toStdString();
            EXPECT_EQ(rows.value(0).mid(1), QList<Value>{"kraj"}) << what;
            EXPECT_EQ(rows.value(1), (QList<Value>{"kraj", Value()})) << what;
        } catch (const Error& error) {
            ADD_FAILURE() << what << ": " << error.message().toStdString();
        }
    }
}

// Each is refused before FreeXL has it. FreeXL takes memory for a sheet's cells at every place where the workbook lists
// it.
TEST(Workbook, RefusesSharedTextsAndSheetsThatExpandBeyondTheLimitsOrAreNotThere) {
    // A thousand cells that show one text of 60,000 letters come to 60,000,000. The table holds
    // the text once, so the limit has to count what the cells show and not what the file stores.
    QByteArray everyCell;
    for (quint16 row = 0; row < 1'000; ++row)
        everyCell += sharedTextCell(row, 0, 0);
    // One text of one letter that claims 65,535 runs of formatting, while the record ends right
    // after the letter.
    const QByteArray runsPastTheTable = biffRecord(
        Biff::SharedTexts, littleEndian(quint32(1), quint32(1), quint16(1), quint8(0x08), quint16(0xFFFF)) + "a");
    const QByteArray stream = compoundStream(excel97Book({}, {{{}, 1, 1}, {{}, 1, 1}}), "Workbook");
    // Where each listing of a sheet begins, before its name.
    const qsizetype first = stream.indexOf("List") - 8, second = stream.indexOf("List2") - 8;
    // The first four bytes of a listing give the place in the stream where its sheet begins.
    const quint32 firstSheet = qFromLittleEndian<quint32>(stream.data() + first);
    // Lets the second listing point to another place. Four bytes replace four, so nothing in the
    // stream moves and every other position stays valid.
    const auto secondListedAt = [&](quint32 at) {
        return toCompoundFile("Workbook", QByteArray(stream).replace(second, 4, littleEndian(at)));
    };
    const QString damaged = "kruh.xls: Datoteka nije ispravna Excel tablica (.xls): ";
    const QString overclaimed = damaged + "tablica zajedničkih tekstova navodi više nego što sadrži";
    const QString twice = damaged + "navodi jedan list više puta";
    const QString elsewhere = damaged + "navodi list ondje gdje nijedan ne počinje";
    // The listings are tried at each kind of wrong place: on another sheet's beginning, at the
    // start of the stream, at a record that begins no sheet, in the middle of a record and past
    // the end. Columns are numbered from 0 to 255, so 256 is the first outside.
    const struct {
        const char* what;
        QByteArray book;
        QString expected;
    } cases[] = {
        {"a text of 60,000 characters that 1,000 cells show",
         excel97Book(sharedTexts({QString(60'000, u'x')}, 1), everyCell, 1'000, 1),
         "kruh.xls: Ćelije tablice imaju 60.000.000 znakova teksta, a tablica koja se ovdje čita najviše 51.200.000"},
        {"more texts counted than the table can hold",
         excel97Book(sharedTexts({"a"}, 10'000'000), sharedTextCell(0, 0, 0), 1, 1), overclaimed},
        {"a cell that shows a text that is not there",
         excel97Book(sharedTexts({"a", "b"}, 2), sharedTextCell(0, 0, 2), 1, 1),
         damaged + "ćelija pokazuje zajednički tekst kojega nema"},
        {"a text whose formatting runs past the table", excel97Book(runsPastTheTable, sharedTextCell(0, 0, 0), 1, 1),
         overclaimed},
        {"a second table of shared texts",
         excel97Book(sharedTexts({"a"}, 1) + sharedTexts({"b"}, 1), sharedTextCell(0, 0, 0), 1, 1),
         damaged + "ima dvije tablice zajedničkih tekstova"},
        {"a sheet of a thousand rows listed 5,000 times", excel97Book({}, {{{}, 1'000, 1, 0, 5'000}}), twice},
        {"a second sheet listed where the first begins", secondListedAt(firstSheet), twice},
        {"a sheet listed at the beginning of the workbook", secondListedAt(0), elsewhere},
        {"a sheet listed at a record inside the first", secondListedAt(firstSheet + 20), elsewhere},
        {"a sheet listed inside a record", secondListedAt(firstSheet + 1), elsewhere},
        {"a sheet listed past the end", secondListedAt(quint32(stream.size() + 100)), elsewhere},
        {"a cell past the last column", excel97Book(sharedTexts({"a"}, 1), sharedTextCell(0, 256, 0), 1, 1),
         damaged + "ćelija je izvan lista"},
        {"a chart and no worksheet", excel97Book({}, {{{}, 1, 1, 2}}), damaged + "nema nijednog radnog lista"},
        {"a code page that FreeXL does not read",
         excel97Book(biffRecord(Biff::CodePage, littleEndian(quint16(1105))), sharedTextCell(0, 0, 0), 1, 1),
         damaged + "njezina kodna stranica nije podržana"},
        {"1,001 empty sheets", excel97Book({}, QList<Excel97Sheet>(1'001, {{}, 0, 0})),
         "kruh.xls: Broj listova tablice je 1.001, a tablica koja se ovdje čita ima ih najviše 1.000"},
    };
    for (const auto& [what, book, expected] : cases) {
        writeFile("kruh.xls", book);
        // The whole message is compared, so a book refused for a different reason than the one
        // named fails the case.
        EXPECT_EQ(errorOf([] { readWorkbook("kruh.xls"); }), expected) << what;
    }
}

} // namespace
} // namespace vestar
