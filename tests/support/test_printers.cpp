/*
 * Gives each print job a numbered PDF path in the current folder, and reads the results back as
 * text or barcodes through command line tools.
 */
#include "support/test_printers.h"

#include "support/test_support.h"

namespace vestar {

QString TestPrinters::Job::text() const {
    return pdfText(file);
}

QStringList TestPrinters::printed() const {
    QStringList printed;
    for (const Job& job : jobs) {
        if (QFile::exists(job.file))
            printed << job.printer + ": " + job.text().simplified();
    }
    return printed;
}

PrinterJob TestPrinters::open(const QString& name) {
    jobs.append({name, QDir::current().filePath(QString("job%1.pdf").arg(jobs.size() + 1))});
    return {name, jobs.last().file};
}

QString pdfText(const QString& path) {
    // Runs of blanks shrink first, so the next pattern need allow only one before a line end: "a
    // b  \n\n  c" becomes "a b\nc". The last pattern strips what leads each page.
    return runTool("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"})
        .replace(QRegularExpression(" +"), " ")
        .replace(QRegularExpression(" ?\n[ \n]*"), "\n")
        .replace(QRegularExpression("(^|\f)[ \n]+"), "\\1");
}

QStringList pdfBarcodes(const QString& path) {
    runTool("pdftoppm", {"-r", "200", "-png", "-singlefile", path, "scanned"});
    return runTool("zbarimg", {"--quiet", "--raw", "--nodbus", "scanned.png"}).split('\n', Qt::SkipEmptyParts);
}

} // namespace vestar
