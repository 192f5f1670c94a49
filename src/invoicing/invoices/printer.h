#pragma once

#include "app/printing/print_controller.h"

namespace vestar {

/// Prints an invoice ("INVOICE", over its lines), the posting notice of a free-of-charge one ("INVOICEOK", over
/// `ca__invokitem`: the lines that can be credited, with their sums in `ca__invokhead`), and the specification of
/// issued invoices ("SPECINV", over `curspecinv` with `curspecinvpara`). An invoice that cannot be read prints
/// nothing. For a firm that the setting `invoice.lockonprint` names, an invoice that was printed or written to its
/// file is locked; a preview locks nothing.
class InvoicePrinter : public PrintController {
protected:
    void beforePrint(PrintJob& job) override;
    void afterPrint(const PrintJob& job) override;
    void afterDelivery(const PrintJob& job) override;

private:
    void open(const Cursor& rows);

    QStringList m_opened;
};

class Registry;

/// `f_prn_fispaycode(code)`, the printed name of a payment code, and `f_prn_issuerdata()`, the firm's name with its
/// register's data on one line (empty when it has none), for the templates.
void addInvoicePrintFunctions(Registry& registry);

} // namespace vestar
