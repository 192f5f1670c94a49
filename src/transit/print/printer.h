#pragma once

#include "app/printing/print_controller.h"

namespace vestar {

/// Prints the forms of a transit declaration. One that cannot be read is not printed.
class DeclarationPrinter : public PrintController {
protected:
    void beforePrint(PrintJob& job) override;
};

} // namespace vestar
