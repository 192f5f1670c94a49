/*
 * Readies a print job from the message under the cursor, choosing the way by the form's `idObr`.
 * For the two forms printed from data, a loader turns the document into rows, which go into
 * cursors of the session, and the job gets the alias to run over. For the PDF forms the job gets
 * the file embedded in the message. Other forms keep what the base class set up.
 */
#include "g2b/notices/printer.h"

#include "g2b/notices/export_notices.h"
#include "g2b/notices/notice_reader.h"
#include "g2b/notices/unloading_permission.h"
#include "g2b/tables.h"
#include "g2b/viewer/message_kinds.h"
#include "platform/diagnostics/error.h"

namespace vestar {

void MessagePrinter::beforePrint(PrintJob& job) {
    // Maps a form to the message element that carries its PDF: "DM101PPI" makes findNotice() look
    // for "DM101A".
    static const QHash<QString, QString> kindOfPdfForm{
        {"DM101PPI", "DM101A"}, {"DM401", "DM401A"}, {"CCEADA", "CCEADA"}};

    PrintController::beforePrint(job);
    if (!cursor().hasRow())
        throw Error("Poruka nije pronađena.");
    const QString document = cursor()[g2bmsg.g2bdata];
    if (job.idObr == "CC043")
        job.startSelect = openPermission(document);
    else if (job.idObr == "CC599")
        job.startSelect = openExitResult(document);
    else if (kindOfPdfForm.contains(job.idObr))
        job.pdfData = embeddedPdf(findNotice(document, kindOfPdfForm[job.idObr]));
}

QString MessagePrinter::openPermission(const QString& document) {
    const auto permission = loadUnloadingPermission(document);
    // The check comes before any cursor is created, so a failed job leaves none behind.
    if (!permission)
        throw Error("Poruka ne sadrži dozvolu za istovar (CC043A).");
    session().create(gdunphead).append(permission->head);
    Cursor& items = session().create(gdunpitem);
    for (const Record& item : permission->items)
        items.append(item);
    // Appending leaves the cursor on the last item, so it goes back to the first before the form
    // runs over it.
    items.first();
    return items.alias();
}

QString MessagePrinter::openExitResult(const QString& document) {
    const auto result = loadExitResult(document);
    if (!result)
        throw Error("Poruka ne sadrži obavijest o izvozu (CC599A).");
    session().create(gdextnot).append(*result);
    return gdextnot.cursorAlias();
}

} // namespace vestar
