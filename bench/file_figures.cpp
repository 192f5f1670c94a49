#include "figures.h"
#include "import/invoice_import/invoice_files.h"
#include "intrastat/import/imported_invoice.h"
#include "intrastat/import/line_files.h"
#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"
#include "platform/values/text.h"
#include "support/excel97_book.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <iostream>

namespace vestar {
namespace {

constexpr qint64 fileSize = 100 * 1024 * 1024;
constexpr char commaFormat[] = "Zuv_CSV_v_1_0";
constexpr char xmlFormat[] = "Zuv_XML_v_1_0";
/// Read by the readers of workbooks, not by the invoice import.
constexpr char workbookFormat[] = "xls";

double megabytes(const char* field) {
    const QString status = readFile("/proc/self/status");
    return QRegularExpression(QString(R"(%1:\s*(\d+))").arg(field)).match(status).captured(1).toDouble() / 1024;
}

/// An office's comma file of goods lines, as many as make its size.
QString commaFile() {
    const QString path = "invoice-100mb.csv";
    if (QFileInfo(path).size() >= fileSize)
        return path;
    QByteArray text = toCp1250(u"tarbroj,kolicina,mjera,tezina,cijena,iznos,naziv,sifra,zempod,trfrnizn,trfrnval,"
                               u"trdomizn,trdomval\r\n");
    for (int line = 0; text.size() < fileSize; ++line)
        text += toCp1250(QString("84%1,%2,11,\"%3,5\",\"2,50\",0,\"Dio stroja, čelični %4\",D-%4,CN,0,\"\",0,\"\"\r\n")
                             .arg(line % 1'000'000, 6, 10, QChar('0'))
                             .arg(1 + line % 7)
                             .arg(line % 5)
                             .arg(line % 999));
    writeFile(path, text);
    return path;
}

/// The office's XML file of as many lines as an invoice holds, each with every field as long as it may be: the
/// largest that the import takes.
QString xmlFile() {
    const QString path = "invoice-lines.xml";
    if (QFileInfo::exists(path))
        return path;
    QString text = "<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n<stavke>\r\n";
    for (int line = 0; line < mostFileLines; ++line) {
        text += "<curinvitem>";
        for (const ColumnSpec& column : curinvitem.columnSpecs()) {
            // The masses of the lines add up to the invoice's, which must hold their sum.
            const int width = column.name == curinvitem.nettomass.name ? 11 : column.width;
            const QString digits = QString::number(line).rightJustified(width, u'7');
            const QString value = column.type == ColumnType::Text
                                      ? QString("Čelik %1 ").arg(line).leftJustified(column.width, u'ž', true)
                                      : digits.left(width - column.decimals - 2) + '.' + digits.right(column.decimals);
            text += '<' + column.name + '>' + value + "</" + column.name + '>';
        }
        text += "</curinvitem>\r\n";
    }
    writeFile(path, toCp1250(text + "</stavke>\r\n"));
    return path;
}

/// A workbook of one cell whose table of shared texts holds as many empty ones as the readers' limit of bytes leaves
/// room for.
QString sharedTextsWorkbook() {
    const QString path = "shared-texts.xls";
    if (QFileInfo::exists(path))
        return path;
    constexpr quint32 texts = 16'445'997;
    writeFile(path, excel97Book(sharedTexts(QStringList(texts), texts), sharedTextCell(0, 0, 0), 1, 1));
    return path;
}

/// A workbook that lists one sheet of a thousand rows 100,000 times, where that sheet begins.
QString listedSheetsWorkbook() {
    const QString path = "listed-sheets.xls";
    if (!QFileInfo::exists(path))
        writeFile(path, excel97Book({}, {{{}, 1'000, 1, 0, 100'000}}));
    return path;
}

/// The peak growth of a process of its own that reads the file, in megabytes, and the lines that it read.
std::pair<double, int> growthOfReading(const QString& format, const QString& path) {
    QProcess reader;
    reader.start(QCoreApplication::applicationFilePath(), {"--read-file", format, path});
    reader.waitForFinished(-1);
    const QString said = reader.readAllStandardOutput().trimmed();
    const QStringList words = said.split(u' ');
    require(reader.exitCode() == 0 && words.size() == 4 && words[0] == "grew",
            "the file to be read: " + reader.readAllStandardError());
    return {words[1].toDouble(), words[3].toInt()};
}

/// The median growth of three readings against the file's size, each of which reads as many lines as `read` says,
/// when it says any.
Comparison readingsMemory(const QString& format, const QString& path, std::optional<int> read, const char* detail) {
    std::vector<double> growths;
    for (int round = 0; round < 3; ++round) {
        const auto [growth, lines] = growthOfReading(format, path);
        require(!read || lines == *read,
                QString("%1 lines or rows to be read, not %2").arg(read.value_or(0)).arg(lines));
        growths.push_back(growth);
    }
    return {median(growths), double(QFileInfo(path).size()) / (1024 * 1024), detail};
}

} // namespace

Comparison measureImportFileMemory() {
    return readingsMemory(commaFormat, commaFile(), std::nullopt,
                          "a comma file of goods lines, read or refused by the invoice import");
}

Comparison measureImportXmlMemory() {
    return readingsMemory(xmlFormat, xmlFile(), mostFileLines,
                          "the largest XML file of goods lines that the invoice import reads");
}

Comparison measureImportSharedTextsMemory() {
    return readingsMemory(workbookFormat, sharedTextsWorkbook(), 1,
                          "a workbook of one cell and as many empty shared texts as the readers take");
}

Comparison measureImportListedSheetsMemory() {
    return readingsMemory(workbookFormat, listedSheetsWorkbook(), 0,
                          "a workbook that lists one sheet of a thousand rows 100,000 times, refused");
}

int readFileMeasured(const QString& format, const QString& path) {
    // The peak so far is forgotten, so that what the start took does not count.
    QFile peak("/proc/self/clear_refs");
    require(peak.open(QIODevice::WriteOnly) && peak.write("5") == 1, "the peak resident size to be reset");
    peak.close();
    const double before = megabytes("VmRSS");
    qsizetype read = 0;
    try {
        if (format == workbookFormat) {
            for (const Sheet& sheet : readWorkbook(path))
                read += sheet.rows.size();
        } else
            read = readInvoiceLines(format, path).value_or(QList<Record>()).size();
    } catch (const Error& error) {
        std::cerr << qPrintable(error.message()) << std::endl;
    }
    std::cout << "grew " << megabytes("VmHWM") - before << " lines " << read << std::endl;
    return 0;
}

} // namespace vestar
