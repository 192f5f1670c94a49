#pragma once

#include "app/printing/print_job.h"
#include "framework/controller/controller.h"

namespace vestar {

/// The controller of a module's "printer" component. It reads one document into cursors of its own and prints one
/// form of it. Used as it is, it reads the job's key through its model; derive to prepare more.
///
///     void TransitPrinter::beforePrint(PrintJob& job) {
///         PrintController::beforePrint(job);
///         if (job.idObr == "POPISSTAVAKA")
///             job.startSelect = gditem.cursorAlias();
///     }
///
/// "PRINT" takes a PrintJob as its detail. When nothing could be printed the operator is told which form it was, and
/// the task fails. "PRINTTOFILE" does the same, but only ever writes the job's file.
class PrintController : public Controller {
public:
    PrintController();

    /// Runs both hooks around the layout, and sends the pages nowhere. Throws Error.
    std::shared_ptr<const Pages> render(PrintJob job);

protected:
    /// Reads the document, and prepares the cursors or the `pdfData` that the job's form needs. Throws Error, so
    /// that nothing is printed, when the job's key finds no document.
    virtual void beforePrint(PrintJob& job);
    /// Also runs when the job has failed.
    virtual void afterPrint(const PrintJob&) {}
    /// Runs once the pages have gone to the printer or into the job's file; not after a preview, nor after a failure.
    virtual void afterDelivery(const PrintJob&) {}
    /// Variables and functions for this component's templates alone: `names().set("rate", rate)`.
    Variables& names() { return m_names; }

    bool standardTask(const Task& task) override;

private:
    void printDocument(const PrintJob& job);
    /// render(), leaving in the job what the hooks found.
    std::shared_ptr<const Pages> prepare(PrintJob& job);
    std::shared_ptr<const Pages> layOut(const PrintJob& job);

    Variables m_names;
};

/// An absolute `rptfile` as it stands, any other under resources/reports.
QString templatePath(const QString& rptFile);

/// What every template may use: `oapp` and the registered print functions, which read `session`.
Variables printNames(const DataSession& session);

} // namespace vestar
