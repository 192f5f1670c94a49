#pragma once

#include "app/parameters/parameter_form.h"
#include "app/printing/print_controller.h"

namespace vestar {

/// Prints one invoice ("INSTINVOICE", over its header with its lines) and the specification of issued invoices
/// ("SPECINSTINV", over `curspecinv`, with its period in `curspecinvpara`).
class SourceInvoicePrinter : public PrintController {
protected:
    void beforePrint(PrintJob& job) override;
    void afterPrint(const PrintJob& job) override;
};

/// The invoices of a period, by currency, then by issuer ("I") or customer ("K") and number, maybe of one name or tax
/// number alone: the rows of "SPECINSTINV". Both days of the period count.
Cursor issuedInvoices(const Record& parameters);

/// The parameters of the specification: the period, by whom, and which one.
struct IssuedInvoiceParameters : ParameterView {
    IssuedInvoiceParameters();

    ComboField byWhom{ColumnSpec{"constype", ColumnType::Text, 1},
                      {{"Izdavatelj računa", "I"}, {"Kupac", "K"}},
                      {.caption = "Prikaz po:"}};
    TextField name{ColumnSpec{"consname", ColumnType::Text, 35}, {.caption = "Naziv (ostaviti prazno za sve)"}};
    TextField eori{ColumnSpec{"eori", ColumnType::Text, 13}, {.caption = "EORI (ostaviti prazno za sve)"}};
};

} // namespace vestar
