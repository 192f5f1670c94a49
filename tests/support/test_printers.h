#pragma once

#include "platform/report/paper/printers.h"

#include <QList>

namespace vestar {

/// While it lives, the workstation has the printers "Ured" (the default) and "Skladište". Each job that they get
/// becomes a PDF file in the working folder.
class TestPrinters : public Printers {
public:
    struct Job {
        QString printer;
        QString file;

        QString text() const;
    };

    TestPrinters() { setPrinters(this); }
    ~TestPrinters() override { setPrinters(nullptr); }
    Q_DISABLE_COPY_MOVE(TestPrinters)

    QStringList installed{"Skladište", "Ured"};
    QList<Job> jobs;
    /// Each job as "printer: text", the text's blanks and lines simplified. A job whose dialog the operator
    /// cancelled wrote no file, and is left out.
    QStringList printed() const;

    QStringList names() const override { return installed; }
    QString defaultName() const override { return installed.value(installed.size() - 1); }
    PrinterJob open(const QString& name) override;
};

/// What pdftotext reads, line by line, with each run of blanks as one blank. Pages end in "\f".
QString pdfText(const QString& path);
/// What zbarimg reads from the first page at 200 dpi.
QStringList pdfBarcodes(const QString& path);

} // namespace vestar
