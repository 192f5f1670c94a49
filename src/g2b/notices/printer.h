#pragma once

#include "app/printing/print_controller.h"

namespace vestar {

/// Prints a received message: the forms "CC043" and "CC599" from its data, and "DM101PPI", "DM401" and "CCEADA" as the
/// PDF that it carries. The job fails when the message lacks what its form needs.
class MessagePrinter : public PrintController {
protected:
    void beforePrint(PrintJob& job) override;

private:
    /// Each opens the form's cursors and gives the alias that it runs over.
    QString openPermission(const QString& document);
    QString openExitResult(const QString& document);
};

} // namespace vestar
