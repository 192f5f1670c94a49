#pragma once

#include "app/printing/print_controller.h"

namespace vestar {

/// Prints a voucher ("BLGUPL", "BLGISP", over `ca__blgprom`) and the journal ("BLGPROM", over `curblgprom` with
/// `curblgprompara`). The operator is told of cash desks whose opening amounts the journal could not read.
class VoucherPrinter : public PrintController {
protected:
    void beforePrint(PrintJob& job) override;
    void afterPrint(const PrintJob& job) override;
};

} // namespace vestar
