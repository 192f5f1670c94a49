/*
 * Lets the operator pick one of the installed printers in a dialog and makes it the current one,
 * changing nothing unless the dialog is accepted.
 */
#include "app/printing/printer_choice.h"

#include "controls/containers/dialog_form.h"
#include "controls/controls.h"
#include "platform/report/paper/printers.h"

namespace vestar {

bool chooseCurrentPrinter() {
    QList<Choice> installed;
    // Throws when there is no printer, before any dialog is opened.
    for (const QString& name : installedPrinters())
        installed.append({name, name});
    DialogForm dialog("Odabir pisača");
    ComboField printer{ColumnSpec{"printer"}, installed, {.caption = "Pisač"}};
    printer.assign(printers().currentName());
    dialog.setContent(Form{printer});
    dialog.addAcceptButton();
    dialog.addCancelButton();
    if (!dialog.run())
        return false;
    printers().setCurrentName(printer.value().text());
    return true;
}

} // namespace vestar
