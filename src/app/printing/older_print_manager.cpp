/*
 * Turns form ids into printed or previewed reports. printOlderForms runs through the ticked
 * choices and surrounds each with the request's callbacks; printOlderForm finds the workstation's
 * variant and printer, builds a ReportRun and lays it out over the session's cursors. Settings
 * that rule a form out give false, while a run that cannot be carried out throws Error, which the
 * loop reports before going on. runOlderPrintManager puts the print form in front of the same
 * path.
 */
#include "app/printing/older_print_manager.h"

#include "app/printing/document_window.h"
#include "app/printing/older_print_form.h"
#include "app/printing/print_controller.h"
#include "app/printing/tables.h"
#include "data/database/db.h"
#include "data/texts/ini_text.h"
#include "framework/component/print_data.h"
#include "framework/context/app.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/prompts.h"
#include "platform/report/paper/printers.h"
#include "platform/report/report.h"
#include "platform/sql/select.h"

#include <QFileInfo>

namespace vestar {
namespace {

// A value of blanks alone counts as empty, and a value that is used comes back trimmed.
QString filled(const QString& text, const QString& otherwise) {
    return text.trimmed().isEmpty() ? otherwise : text.trimmed();
}

/// The report run that a form's data-environment text sets up.
ReportRun runOf(const QString& dataenv, const Scope& names) {
    // Entry names are compared in lower case, so "cStartSelect" and "CSTARTSELECT" are the same.
    // Unknown entries are passed over, and a setting that is not named keeps the ReportRun's
    // default.
    ReportRun run;
    for (const Record::Member& entry : parseIniStr(dataenv, {}, names)) {
        const QString name = entry.name.toLower();
        if (name == "cstartselect")
            run.cursor = entry.value.text().trimmed();
        else if (name == "cforwhile")
            run.forWhile = entry.value.text();
        else if (name == "cscope")
            run.scope = entry.value.text();
        else if (name == "nstartpage")
            run.startPage = int(entry.value.integer());
        else if (name == "nendpage")
            run.endPage = int(entry.value.integer());
    }
    return run;
}

} // namespace

QList<Record> offeredOlderForms(const QStringList& formIds) {
    QList<Record> offered;
    // One query for each id keeps the given order; an id given twice is offered twice.
    for (const QString& id : formIds)
        if (std::optional<Record> form = select(obrasci).where(equals(obrasci.id_obr, id.trimmed())).first(db()))
            offered.append(std::move(*form));
    return offered;
}

bool printOlderForm(const QString& formId, int copies, bool preview, const DataSession& session,
                    const QString& defaultCursor) {
    const QString form = formId.trimmed();
    const QString machine = app().machineId.trimmed();
    const std::optional<Record> choice = select(prn_path)
                                             .where(equals(prn_path.owner_type, "M") &&
                                                    equals(prn_path.owner_id, machine) && equals(prn_path.id_obr, form))
                                             .first(db());
    if (!choice) {
        // The row is there to be filled in with this workstation's variant and printer.
        insertRow(db(), prn_path, {{prn_path.owner_type, "M"}, {prn_path.owner_id, machine}, {prn_path.id_obr, form}});
        return false;
    }
    // Each falls back by itself: a row with a printer but a blank variant still prints the
    // standard variant on that printer.
    const QString variantId = filled((*choice)[prn_path.id_obl], standardVariant);
    const QString printer = filled((*choice)[prn_path.id_prn], printers().currentName());

    const std::optional<Record> variant =
        select(obl_obr).where(equals(obl_obr.id_obr, form) && equals(obl_obr.id_obl, variantId)).first(db());
    if (!variant || (*variant)[obl_obr.tip].trimmed() != "GREPORT")
        return false;
    const QString rptFile = (*variant)[obl_obr.rptfile].trimmed();
    // Checked before any layout, so a missing template ends in false and not in an error message.
    if (rptFile.isEmpty() || !QFileInfo(templatePath(rptFile)).isFile())
        return false;

    // The same names serve both the reading of `dataenv` and the layout.
    const Variables names = printNames(session);
    // A form without an `obrasci` row is treated like one with an empty `dataenv`, and then
    // depends on defaultCursor.
    const std::optional<Record> offered = select(obrasci).where(equals(obrasci.id_obr, form)).first(db());
    ReportRun run = runOf(offered ? (*offered)[obrasci.dataenv] : QString(), names);
    // The form's own cursor comes first, then the caller's default; with neither there is nothing
    // to read rows from, hence the Error.
    if (run.cursor.isEmpty())
        run.cursor = defaultCursor;
    if (run.cursor.isEmpty())
        throw Error(QString("Obrazac %1 ne imenuje kursor ispisa (cStartSelect u dataenv).").arg(form));
    run.templatePath = templatePath(rptFile);
    run.setupLines = (*variant)[obl_obr.obr_data];

    const std::shared_ptr<const Pages> pages = layOutReport(run, session, names);
    // The preview gets the printer as its proposal and ignores the copies. On paper 0 copies
    // become 1. Both ways return true, so a preview counts as printed.
    if (preview)
        showDocument(pages, reportPreviewCaption, printer);
    else
        printAll(*pages, printer, std::max(1, copies));
    return true;
}

int printOlderForms(const QList<OlderPrintChoice>& ticked, bool preview, const OlderPrintRequest& request) {
    // A workstation without a printer is told so once, not once for each form.
    if (!preview && !ticked.isEmpty()) {
        // Called just for the Error it may throw; the list itself is not used. Previews skip this
        // check.
        try {
            installedPrinters();
        } catch (const Error& error) {
            tell(error.message(), Question::Icon::Warning, "Pazite");
            return 0;
        }
    }
    int printed = 0;
    for (const OlderPrintChoice& choice : ticked) {
        const QString id = choice.formId.trimmed();
        // A missing callback counts as consent. After a refusal the form is skipped without a
        // message.
        if (!request.preparePrintData || request.preparePrintData(id)) {
            try {
                if (printOlderForm(id, choice.copies, preview, *request.session, request.defaultCursor))
                    ++printed;
            } catch (const Error& error) {
                tell(QString("Obrazac \"%1\" nije moguće ispisati.\n%2").arg(choice.name.trimmed(), error.message()),
                     Question::Icon::Warning, "Pazite");
            }
        }
        // Stands after the catch, so the print data is closed for each choice, also after a
        // refusal or a reported Error.
        if (request.closePrintData)
            request.closePrintData(id);
    }
    return printed;
}

void runOlderPrintManager(const OlderPrintRequest& request) {
    const auto form = makeController<OlderPrintForm>();
    // The form copies the request but not the session behind its pointer, which must therefore
    // live until showModal returns.
    form->offer(request, {.ticked = false, .closesAfterPrint = false});
    form->showModal();
}

} // namespace vestar
