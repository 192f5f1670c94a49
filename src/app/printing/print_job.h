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
};

} // namespace vestar
