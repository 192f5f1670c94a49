#include "figures.h"
#include "import/invoice_import/invoice_files.h"
#include "platform/diagnostics/error.h"
#include "platform/files/files.h"
#include "platform/values/text.h"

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

/// The peak growth of a process of its own that reads the file, in megabytes.
double growthOfReading(const QString& path) {
    QProcess reader;
    reader.start(QCoreApplication::applicationFilePath(), {"--read-file", commaFormat, path});
    reader.waitForFinished(-1);
    const QString said = reader.readAllStandardOutput().trimmed();
    require(reader.exitCode() == 0 && said.startsWith("grew "),
            "the file to be read: " + reader.readAllStandardError());
    return said.mid(5).toDouble();
}

} // namespace

Comparison measureImportFileMemory() {
    const QString path = commaFile();
    const double size = double(QFileInfo(path).size()) / (1024 * 1024);
    std::vector<double> growths;
    for (int round = 0; round < 3; ++round)
        growths.push_back(growthOfReading(path));
    return {median(growths), size, "a comma file of goods lines, read or refused by the invoice import"};
}

int readFileMeasured(const QString& format, const QString& path) {
    // The peak so far is forgotten, so that what the start took does not count.
    QFile peak("/proc/self/clear_refs");
    require(peak.open(QIODevice::WriteOnly) && peak.write("5") == 1, "the peak resident size to be reset");
    peak.close();
    const double before = megabytes("VmRSS");
    try {
        readInvoiceLines(format, path);
    } catch (const Error& error) {
        std::cerr << qPrintable(error.message()) << std::endl;
    }
    std::cout << "grew " << megabytes("VmHWM") - before << std::endl;
    return 0;
}

} // namespace vestar
