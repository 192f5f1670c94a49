#pragma once

#include "app/printing/print_controller.h"

namespace vestar {

/// Prints the forms of a transit declaration. One that cannot be read is not printed. docs/transit_forms.md
/// lists the variables that it gives the templates.
class DeclarationPrinter : public PrintController {
protected:
    void beforePrint(PrintJob& job) override;
};

} // namespace vestar
