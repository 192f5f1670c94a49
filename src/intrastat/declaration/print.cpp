#include "intrastat/declaration/print.h"

#include "intrastat/declaration/tables.h"
#include "intrastat/invoices/tables.h"

namespace vestar {

void IntrastatPrinter::beforePrint(PrintJob& job) {
    PrintController::beforePrint(job);
    const Cursor& head = cursor(insthead);
    if (!head.hasRow())
        throw Error("Intrastat obrazac nije pronađen u bazi: možda ga je netko obrisao.");
    job.documentNumber = head[insthead.declrefnum];
    const QString form = job.idObr.trimmed().toUpper();
    if (form == "INSTFORM") {
        const QString type = head[insthead.typeofdecl];
        // An empty form and a deletion still go out with one goods line, which is left blank.
        if (type == ReportType::empty || type == ReportType::deletion) {
            Cursor& items = cursor(institem);
            items.append(Record());
        }
        job.startSelect = institem.cursorAlias();
    } else if (form == "INSTSPECDOC") {
        job.startSelect = instinvhead.cursorAlias();
    }
}

} // namespace vestar
