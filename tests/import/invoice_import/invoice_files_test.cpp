/*
 * Feeds the invoice and Intrastat readers small files written on the spot and checks what they
 * take and what they refuse. `families()` pairs a writer with the reader of the same file, so one
 * table of written amounts runs through every pair and comes back as a number or as an error with
 * line, field and value. The other tests try the readers with wide text, too many lines and too
 * large a workbook. The files have fixed relative names and are overwritten from case to case, so
 * a write must come before its read.
 */
#include "import/invoice_import/invoice_files.h"
#include "intrastat/declaration/item_files.h"
#include "intrastat/import/goods_receipts.h"
#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/line_files.h"
#include "platform/diagnostics/error.h"
#include "platform/files/dbf.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/values/text.h"
#include "support/office.h"

namespace vestar {
namespace {

/// A reader of invoice lines with one amount written as `text`, and where the file has it.
struct Family {
    QString name;
    bool officeMarks; ///< the office's own files; else a decimal point with commas between thousands
    int width;        ///< how many characters of the amount the file can carry
    std::function<void(const QString& text)> write;
    std::function<Decimal()> read;
    // A refusal must contain this text. `goodsinvvalue` also tells the test to compare with a
    // rounded amount, so a new name here has to be carried over there.
    QString field;
    int line;
};

// Columns count from 1, so the price of column 123 starts at index 122. Set right in 15 characters
// it fills columns 123 to 137; a longer one would run on towards the next field at 139, hence the
// family's width of 15.
QString korvaText(const QString& price) {
    QString line(170, ' ');
    for (const auto& [first, text] : QList<std::pair<int, QString>>{{65, "K-1"},
                                                                    {71, "Zatik"},
                                                                    {112, QString("1").rightJustified(11)},
                                                                    {123, price.rightJustified(15)},
                                                                    {139, "1000"},
                                                                    {154, "DE"},
                                                                    {157, "73181595"}})
        line.replace(first - 1, text.size(), text);
    return line + "\r\n";
}

// An empty optional throws here, and not as a `ParseError`, so it fails the test instead of
// passing for a refusal.
Decimal firstAmount(const std::optional<QList<Record>>& lines) {
    return lines.value().value(0).value("amount").number();
}

// The Intrastat readers give the whole invoice as one record, with its lines as records under
// `linesMember`.
Decimal firstAmount(const Record& invoice) {
    return invoice.value(linesMember).records().value(0).value("amount").number();
}

void writeSheet(const QList<Value>& row) {
    writeFile("file.xls", toWorkbook({"List1", {row}}));
}

// The amount is the eleventh value and so lands in column K, which the family's field names. A
// value put in before it would move it.
QList<Value> receipt(const QString& amount) {
    return {"73181595",
            "A1",
            "Čep",
            "",
            "S1",
            "Kovinar",
            "SI",
            "SI",
            10_d,
            5_d,
            amount,
            "EUR",
            "Z1",
            "N-1",
            "O-1",
            "10",
            "UR-100",
            "J",
            QDate(2026, 3, 2),
            QDate(2026, 3, 5)};
}

const QList<Family>& families() {
    // The quotes keep a comma of the amount inside its field. Without them `1234,56` would split
    // in two and push the fields behind it one place on.
    const auto comma = [](const QString& text) {
        writeFile("file.csv",
                  toCp1250("tarbroj,kolicina,mjera\r\n73181595,1,11,1,0,\"" + text + "\",Zatik,Z-1,DE,0,,0,\r\n"));
    };
    // Commas do not separate here, so the amount stands without quotes.
    const auto semicolon = [](const QString& text) {
        writeFile("file.csv", toCp1250("73181595;1;11;1;0;" + text + ";Zatik;Z-1;DE;0;;0;\r\n"));
    };
    const auto pelma = [](const QString& text) { writeSheet({"73181595", 1, "11", 1, text, "Zatik", "P-1", "DE"}); };
    static const QList<Family> all{
        {"Zuv_CSV_v_1_0", true, 100, comma, [] { return firstAmount(readInvoiceLines("Zuv_CSV_v_1_0", "file.csv")); },
         "iznos", 2},
        {"Zuv_CSV_SC_v_1_0", true, 100, semicolon,
         [] { return firstAmount(readInvoiceLines("Zuv_CSV_SC_v_1_0", "file.csv")); }, "iznos", 1},
        {"PELMA_XLS_1", false, 100, pelma,
         [] {
             return firstAmount(
                 readInvoiceLines("PELMA_XLS_1", "file.xls", [](const Layout&, const QList<Record>&) {}));
         },
         "euro (stupac E)", 1},
        {"KORVA_TXT_1", false, 15, [](const QString& text) { writeFile("file.txt", korvaText(text).toUtf8()); },
         [] { return firstAmount(readInvoiceLines("KORVA_TXT_1", "file.txt")); }, "price", 1},
        {"IR001_XML_1", false, 100,
         [](const QString& text) {
             // The line breaks matter: they put the amount in the third line, where the refusal
             // must point.
             writeFile("file.xml", ("<Ir001><Envelope><Header><FlowOfGoods>1</FlowOfGoods></Header>\n"
                                    "<Declaration><Item><CN8Code>73181595</CN8Code>\n"
                                    "<InvoicedAmount>" +
                                    text + "</InvoicedAmount></Item></Declaration></Envelope></Ir001>")
                                       .toUtf8());
         },
         [] { return firstAmount(readInvoiceLines("IR001_XML_1", "file.xml")); }, "InvoicedAmount", 3},
        {"Intrastat Zuv_CSV_v_1_0", true, 100, comma, [] { return firstAmount(readCommaLines("file.csv")); }, "iznos",
         2},
        {"Intrastat Zuv_CSV_SC_v_1_0", true, 100, semicolon, [] { return firstAmount(readSemicolonLines("file.csv")); },
         "iznos", 1},
        {"Intrastat PELMA_XLS_1", false, 100, pelma, [] { return firstAmount(readPelmaLines("file.xls")); },
         "euro (stupac E)", 1},
        {"TROLD_XLS_1", false, 100, [](const QString& text) { writeSheet(receipt(text)); },
         [] {
             // The single row makes a single document, whose total is then the amount of that row.
             GoodsReceiptImport receipts("Kupac", "");
             receipts.read("file.xls");
             return receipts.documents().value(0).value("totalamount").number();
         },
         "amount (stupac K)", 1},
        {"Intrastat items Zuv_CSV_SC_v_1_0", true, 100,
         [](const QString& text) {
             writeFile("file.csv", toCp1250("73181595;Čepovi;1,5;SI;SI;" + text + ";99;100;11;3;11;EXW;2\r\n"));
         },
         // The item keeps whole amounts.
         [] { return readSemicolonItems(readFile("file.csv"), "file.csv").value(0).value("goodsinvvalue").number(); },
         "goodsinvvalue", 1},
    };
    return all;
}

// Runs every text through every family. A text either comes back as exactly the expected number or
// ends in a `ParseError`; any other exception fails the test.
TEST(InvoiceFiles, NumbersAreReadWholeInTheirFilesMarksOrRefusedWithLineFieldAndValue) {
    Office office;
    const struct {
        QString text;
        // No value means the text must be refused, while 0 is a number that was read: the empty
        // text gives 0 and `ten` gives an error. `1234,56` is where the two kinds of marks part,
        // 1234.56 for the office and a refusal where the comma stands between thousands.
        std::optional<Decimal> office, point;
    } cases[] = {
        {"1.234,56", {}, {}},
        {"ten", {}, {}},
        {"10kg", {}, {}},
        {"1e3", {}, {}},
        {"1-2", {}, {}},
        {"12345678901234567890123", {}, {}},
        {"", 0, 0},
        {"1,234.56", 1234.56_d, 1234.56_d},
        {"1234,56", 1234.56_d, {}},
    };
    for (const Family& family : families()) {
        for (const auto& c : cases) {
            // Keeps the last characters that fit. With a width of 15 the 23 digits become
            // `901234567890123`, still to be refused; the other texts are short enough to stay
            // whole.
            const QString text = c.text.right(family.width);
            SCOPED_TRACE((family.name + " " + text).toStdString());
            family.write(text);
            const std::optional<Decimal> expected = family.officeMarks ? c.office : c.point;
            try {
                const Decimal read = family.read();
                // Must stand before the next check, which takes the value out of `expected`. A
                // failure here leaves the whole test, not just this case.
                ASSERT_TRUE(expected) << "read as " << read.toString().toStdString();
                EXPECT_EQ(read, family.field == "goodsinvvalue" ? expected->rounded() : *expected);
            } catch (const ParseError& error) {
                ASSERT_FALSE(expected) << error.message().toStdString();
                EXPECT_EQ(error.line(), family.line);
                EXPECT_TRUE(error.problem().contains(family.field)) << error.message().toStdString();
                // The text is compared as it was cut to the width, since the file held no more
                // than that.
                EXPECT_TRUE(error.problem().contains(text)) << error.message().toStdString();
            }
        }
    }
}

// Low byte first, then the high one, with FF FE in front if marked. `K` becomes 4B 00 and `č`
// becomes 0D 01, so a reader that looked for line ends byte by byte would break a line inside a
// word.
QByteArray utf16(const QString& text, bool marked) {
    QByteArray bytes = marked ? QByteArray("\xFF\xFE") : QByteArray();
    for (const QChar c : text)
        bytes += QByteArray{1, char(c.unicode() & 0xFF)} + char(c.unicode() >> 8);
    return bytes;
}

TEST(InvoiceFiles, AUtf16TextIsReadAsTheSameLines) {
    Office office;
    const QString comma = "tarbroj,kolicina\r\n73181595,2,11,1,0,\"12,50\",Vijak čelični,V-1,DE,0,,0,\r\n";
    const QString korva = korvaText("1.5");
    // `format` is a plain `const char*` here, so the comparison below needs the `QString`; two
    // bare pointers would be compared by address.
    for (const auto& [format, text] : {std::pair{"Zuv_CSV_v_1_0", comma}, std::pair{"KORVA_TXT_1", korva}}) {
        writeFile("plain.txt", format == QString("KORVA_TXT_1") ? text.toUtf8() : toCp1250(text));
        const auto plain = readInvoiceLines(format, "plain.txt");
        // Without this, two readings that both found nothing would count as equal.
        ASSERT_EQ(plain.value().size(), 1) << format;
        // The text has to be recognised without its leading mark too.
        for (const bool marked : {true, false}) {
            writeFile("wide.txt", utf16(text, marked));
            EXPECT_EQ(readInvoiceLines(format, "wide.txt"), plain) << format << marked;
        }
    }
}

TEST(InvoiceFiles, EachFileOfMoreLinesThanAnInvoiceHoldsIsRefusedAtTheLinePastThem) {
    const auto repeated = [](const QByteArray& head, const QByteArray& line, const QByteArray& tail) {
        QByteArray file = head;
        // Runs up to and including the limit, which makes one line more than is allowed.
        for (int at = 0; at <= mostFileLines; ++at)
            file += line;
        return file + tail;
    };
    const struct {
        QString format;
        std::function<void(const QString& path)> write;
        int line; ///< of the file, or its record, that is refused
    } cases[] = {
        {"Zuv_CSV_SC_v_1_0", [&](const QString& path) { writeFile(path, repeated({}, "73181595\r\n", {})); },
         mostFileLines + 1},
        {"Zuv_XML_v_1_0",
         [&](const QString& path) {
             // The opening tag takes the first line, so the first line too many is `mostFileLines
             // + 2`. In the semicolon file, which has nothing in front, it is `mostFileLines + 1`.
             writeFile(path, repeated("<stavke>\n", "<a><commodcode>73181595</commodcode></a>\n", "</stavke>"));
         },
         mostFileLines + 2},
        {"IR001_XML_1",
         [&](const QString& path) {
             writeFile(path,
                       repeated("<Ir001><Envelope><Header/><Declaration>\n",
                                "<Item><CN8Code>73181595</CN8Code></Item>\n", "</Declaration></Envelope></Ir001>"));
         },
         mostFileLines + 2},
        {"Zuv_DBF_v_1_0",
         [](const QString& path) {
             writeDbf(path, {{"tarbroj", ColumnType::Text, 10}},
                      QList<Record>(mostFileLines + 1, Record{{"tarbroj", "73181595"}}));
         },
         mostFileLines + 1},
    };
    for (const auto& [format, write, line] : cases) {
        SCOPED_TRACE(format.toStdString());
        // The name has no extension, so the reader has the format alone to go by.
        write("many");
        try {
            readInvoiceLines(format, "many");
            // Reading to the end throws nothing, so it has to be made a failure here.
            ADD_FAILURE() << "read";
        } catch (const ParseError& error) {
            EXPECT_EQ(error.line(), line);
            EXPECT_THAT(error.message(), Holds("many"));
            EXPECT_THAT(error.message(), Holds("99.999 stavaka"));
        }
    }
}

TEST(InvoiceFiles, AWorkbookTooLargeForInvoiceLinesIsRefusedBeforeItsCellsAreRead) {
    // 16,384 times 200 is 3,276,800, the number of cells that the message must give.
    writeFile("wide.xls", workbookDeclaring(16'384, 200));
    EXPECT_THAT(errorOf([] { readInvoiceLines("PELMA_XLS_1", "wide.xls"); }), Holds("3.276.800 ćelija"));

    QFile large("large.xls");
    // Resizing gives the file its length, one byte past the limit, without writing that much. If
    // it cannot be made, the test ends here, as the read below would fail for another reason.
    ASSERT_TRUE(large.open(QIODevice::WriteOnly) && large.resize(workbookLimits.bytes + 1));
    large.close();
    EXPECT_THAT(errorOf([] { readInvoiceLines("PELMA_XLS_1", "large.xls"); }), Holds("large.xls"));
}

} // namespace
} // namespace vestar
