/*
 * Runs the list's actions on the selected invoice by its key, on what is stored rather than on the
 * row shown. Fiscalising goes through the shared functions, while e-invoices and reversals go
 * through an invoice data component made for the call. After fiscalising or an e-invoice task the
 * list is reloaded, as its row may be out of date.
 */
#include "invoicing/invoices/list.h"

#include "invoicing/invoices/fiscalisation.h"
#include "invoicing/invoices/model.h"
#include "invoicing/invoices/print_forms.h"

namespace vestar {

InvoiceList::InvoiceList() {
    onTask("FISKAL", [this](const Task& task) {
        if (!cursor().hasRow())
            return true;
        fiscaliseOnRequest(getObjId(), task.parameter.value("delayeddelivery").logical());
        return reloadForm();
    });
    onTask("EINVOICESEND", [this] { return eInvoice(true); });
    onTask("EINVOICERELOAD", [this] { return eInvoice(false); });
}

bool InvoiceList::eInvoice(bool send) {
    if (!cursor().hasRow())
        return true;
    // The model works on the invoice that dataRead() loads into it, so the read comes before
    // either e-invoice call.
    const Component data = doCompFactory("data", "factory", "invoice");
    if (!data || !data->dataRead({}, getObjId()))
        return false;
    auto& invoice = data->modelAs<InvoiceModel>();
    if (send)
        invoice.sendEInvoice();
    else
        invoice.reloadEInvoice();
    return reloadForm();
}

bool InvoiceList::stornoForm(const SourceRef&, const Record&) {
    if (!cursor().hasRow())
        return true;
    // The data component tells the operator why a reversal failed.
    const Component data = doCompFactory("data", "factory", "invoice");
    return data && data->execTask("STORNO", getObjId());
}

bool InvoiceList::exportForm(const SourceRef& source, const Record&) {
    return BrowserController::exportForm(source, {{"filename", "INVOICE"}});
}

PrintData InvoiceList::setPrintConfiguration(const SourceRef&) {
    if (cursor().hasRow() && printingFiscalises()) {
        // Comes before the forms are chosen, so that they are picked from the reloaded row; a
        // false answer does not stop the printing.
        fiscaliseStoredInvoice(getObjId(), false);
        reloadForm();
    }
    return cursor().hasRow() ? printOffers(invoicePrintForms(cursor().row())) : PrintData();
}

void InvoiceList::callback(const TaskCallback& callback) {
    BrowserController::callback(callback);
    // The editor's "JIR" has locked the invoice, whether it got its JIR or not.
    if ((callback.task == "PRINT" && callback.succeeded) || callback.task == "FISKAL")
        reloadForm();
}

} // namespace vestar
