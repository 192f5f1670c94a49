#pragma once

#include "platform/report/report.h"

namespace vestar {

/// One form of one document: the detail of a printer component's task "PRINT".
struct PrintJob {
    // What to print.
    Record objId;
    Record reportPara; ///< periods and filters; a template reads them as `reportpara.name`

    // How, as getPrnEnv() finds it.
    QString idObr;
    QString naziv;
    QString idObl;
    QString idPrn;
    QString tip;
    QString rptFile;
    QString setupLines; ///< the variant's paper lines, which override the template's; see PageSetup::apply()

    // Where to: the preview, else `destFile` as PDF, else the printer.
    bool preview = false;
    QString destFile;
    int copies = 1;

    // For beforePrint(). It finds the first five reset, and `startSelect` naming the model's first cursor.
    QString startSelect;
    QString forWhile;
    QString scope;
    int startPage = 1;
    int endPage = ReportRun().endPage;
    QByteArray pdfData; ///< the document of a "PDFPRINT" form
    /// The MRN of the document, or its LRN while it has none, which the file name that the preview proposes
    /// carries. Found in the first cursor when beforePrint() leaves it empty.
    QString documentNumber;
};

} // namespace vestar
