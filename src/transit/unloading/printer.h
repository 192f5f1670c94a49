#pragma once

#include "app/printing/print_controller.h"

namespace vestar {

/// Gives the form what the message sends: `statustext`, and in `ca__gdunlreport` a row for each reported side of an
/// item, with its packages and documents as lines of text.
class UnloadingPrinter : public PrintController {
protected:
    void beforePrint(PrintJob& job) override;
};

} // namespace vestar
