/*
 * Turns a PrintJob into pages and sends them to a preview, a PDF file or a printer. Both tasks end
 * in printDocument(), which calls prepare(), then deliver() and, unless it was a preview,
 * afterDelivery(); render() stops after prepare(). Within prepare(), beforePrint() reads the
 * document, layOut() makes the pages and afterPrint() closes the run. They share one job, so what
 * beforePrint() changes in it reaches the layout and the delivery.
 */
#include "app/printing/print_controller.h"

#include "app/printing/document_window.h"
#include "framework/component/registry.h"
#include "framework/context/app.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/resources.h"
#include "platform/report/paper/pdf_pages.h"

#include <QScopeGuard>

namespace vestar {
namespace {

PrintJob jobOf(const Task& task) {
    if (const auto* job = task.detailAs<PrintJob>())
        return *job;
    throw Error("Nije zadano što treba ispisati.");
}

bool isPdfJob(const PrintJob& job) {
    return job.tip.trimmed() == "PDFPRINT";
}

// The order decides: a job with both a preview and a destFile is only shown, and the copies count
// for the printer alone.
void deliver(const std::shared_ptr<const Pages>& pages, const PrintJob& job) {
    if (job.preview) {
        showDocument(pages, isPdfJob(job) ? pdfPreviewCaption : reportPreviewCaption, job.idPrn, job.documentNumber);
    } else if (!job.destFile.isEmpty()) {
        writePdf(*pages, job.destFile);
    } else {
        printAll(*pages, job.idPrn, job.copies);
    }
}

/// Every document that customs knows keeps its numbers in these columns.
QString documentNumber(const Cursor& document) {
    // The order gives the MRN precedence. A blank "movrefnum" is passed over, so "  " beside a
    // "locrefnum" of "A1" gives "A1".
    for (const char* column : {"movrefnum", "locrefnum"}) {
        if (document.has(column) && document.hasRow()) {
            if (const QString number = document.value(column).text().trimmed(); !number.isEmpty())
                return number;
        }
    }
    return {};
}

} // namespace

PrintController::PrintController() : m_names(printNames(session())) {
    onTask("PRINT", [this](const Task& task) { printDocument(jobOf(task)); });
    onTask("PRINTTOFILE", [this](const Task& task) {
        PrintJob job = jobOf(task);
        if (job.destFile.isEmpty())
            throw Error("Nije zadana datoteka za ispis.");
        // deliver() looks at the preview first, so a job that still asked for one would open a
        // window and write no file.
        job.preview = false;
        printDocument(job);
    });
}

// Only the listed tasks go on to Controller; any other counts as done without an effect.
bool PrintController::standardTask(const Task& task) {
    static const QStringList harmless{"EXIT",     "MOVEFIRST", "MOVEPREV", "MOVENEXT",
                                      "MOVELAST", "FINDFIRST", "FINDNEXT", "FILTER"};
    return !harmless.contains(task.name) || Controller::standardTask(task);
}

void PrintController::printDocument(const PrintJob& job) {
    try {
        // prepare() writes into its argument. The copy carries the hooks' findings on to delivery,
        // while the caller's job stays as it was.
        PrintJob prepared = job;
        const std::shared_ptr<const Pages> pages = prepare(prepared);
        deliver(pages, prepared);
        if (!prepared.preview)
            afterDelivery(prepared);
    } catch (const Error& error) {
        const QString form = job.naziv.isEmpty() ? job.idObr : QString("\"%1\" (%2)").arg(job.naziv, job.idObr);
        throw Error(QString("Obrazac %1 nije moguće ispisati.\n%2").arg(form, error.message()), error.number(),
                    error.details(), error.where());
    }
}

std::shared_ptr<const Pages> PrintController::render(PrintJob job) {
    return prepare(job);
}

std::shared_ptr<const Pages> PrintController::prepare(PrintJob& job) {
    // Whatever run the caller's job carries is dropped here, ahead of beforePrint(), which may
    // then set these fields for good.
    const PrintJob fresh;
    job.forWhile = fresh.forWhile;
    job.scope = fresh.scope;
    job.startPage = fresh.startPage;
    job.endPage = fresh.endPage;
    job.startSelect = defaultAlias();

    // Set up before beforePrint(), so that afterPrint() follows a failure in either step below. An
    // exception leaving the guard would end the program, hence attempt().
    const auto cleanUp = qScopeGuard([&] { attempt([&] { afterPrint(job); }); });
    beforePrint(job);
    // Has to wait for beforePrint(), which brings the document into the cursor and may set a
    // number of its own.
    if (job.documentNumber.isEmpty() && hasModel())
        job.documentNumber = documentNumber(cursor());
    return layOut(job);
}

void PrintController::beforePrint(PrintJob& job) {
    // A document deleted since it was listed would print as an empty form.
    if (hasModel() && !job.objId.isEmpty() && (!dataRead({}, job.objId) || !cursor().hasRow()))
        throw Error("Dokument za ispis nije pronađen.");
}

std::shared_ptr<const Pages> PrintController::layOut(const PrintJob& job) {
    if (isPdfJob(job)) {
        if (job.pdfData.isEmpty())
            throw Error("Poruka ne sadrži PDF dokument.");
        return std::make_shared<PdfPages>(job.pdfData);
    }
    if (job.tip.trimmed().isEmpty())
        throw Error(QString("Za oblik %1 nije upisan predložak.").arg(job.idObl));
    if (job.tip.trimmed() != "GREPORT")
        throw Error(QString("Nepoznata vrsta ispisa \"%1\".").arg(job.tip));
    const QString path = templatePath(job.rptFile);
    if (!QFileInfo(path).isFile())
        throw Error(QString("Predložak \"%1\" ne postoji.").arg(job.rptFile));

    // m_names outlives the job, so this is set for each one; otherwise a template would see the
    // periods and filters of the job before.
    m_names.set("reportpara", job.reportPara);
    return layOutReport({path, job.startSelect, job.forWhile, job.scope, job.startPage, job.endPage, job.setupLines},
                        session(), m_names);
}

// The trimming matters for absolute paths: with a blank in front, QDir would take one for a
// relative path.
QString templatePath(const QString& rptFile) {
    return QDir(resourcePath("reports")).filePath(rptFile.trimmed());
}

Variables printNames(const DataSession& session) {
    Variables names(Record{{"oapp", app().toRecord()}});
    for (const auto& [name, function] : registry().printFunctions()) {
        // The session is held by reference, so the names must not be used after it has ended; the
        // function itself is copied.
        const auto call = [&session, call = function.call](const Arguments& given) { return call(given, session); };
        names.define(name, {function.arguments, function.arguments, call});
    }
    return names;
}

} // namespace vestar
