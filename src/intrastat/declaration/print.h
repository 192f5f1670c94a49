#pragma once

#include "app/printing/print_controller.h"

namespace vestar {

/// Prints a declaration as stored: the form "INSTFORM" over its items, and "INSTSPECDOC" over the source invoices
/// that it is linked to. A form of type "0" or "B" prints one empty goods line after its items.
class IntrastatPrinter : public PrintController {
protected:
    void beforePrint(PrintJob& job) override;
};

} // namespace vestar
