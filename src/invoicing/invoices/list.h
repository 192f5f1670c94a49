#pragma once

#include "app/list/browser_controller.h"

namespace vestar {

/// The list of invoices: the newest of the operator's business unit, reversed ones in red and locked ones on grey.
class InvoiceList : public BrowserController {
public:
    /// "FISKAL" ("JIR") fiscalises the selected invoice, late when the parameter's `delayeddelivery` says so.
    /// "EINVOICESEND" ("->eRačun") sends it as an e-invoice, once; "EINVOICERELOAD" ("eRačun") asks for its status.
    InvoiceList();

protected:
    /// Reverses the invoice, or takes its reversal back; tells the operator when that fails.
    bool stornoForm(const SourceRef& source, const Record& parameter) override;
    /// Writes the invoice as XML into the file that the operator chooses.
    bool exportForm(const SourceRef& source, const Record& parameter) override;
    /// While the firm fiscalises its prints, the invoice is fiscalised before it is offered for printing.
    PrintData setPrintConfiguration(const SourceRef& source) override;
    /// After a print, which may have locked the invoice, and after the editor's fiscalisation, shows it as it is
    /// stored.
    void callback(const TaskCallback& callback) override;

private:
    bool eInvoice(bool send);
};

} // namespace vestar
