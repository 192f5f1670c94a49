#pragma once

#include "app/list/browser_controller.h"

namespace vestar {

/// The list of source invoices. "CLONE" opens a new invoice that copies the stored one, all its lines included.
class SourceInvoiceList : public BrowserController {
public:
    SourceInvoiceList();

    bool exportForm(const SourceRef& source = {}, const Record& parameter = {}) override;
    /// Opens the import wizard, whose invoices each open in an editor of their own.
    bool importForm(const SourceRef& source, const Record& parameter) override;

protected:
    bool newDoc(const SourceRef& source, const Record& parameter) override;
};

/// An invoice that has a Croatian party without a tax number, which its declaration cannot name, is yellow.
CellStyle sourceInvoiceStyle(const Record& head);

} // namespace vestar
