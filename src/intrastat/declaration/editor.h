#pragma once

#include "app/editor/document_controller.h"

namespace vestar {

class IntrastatModel;
struct IntrastatView;

/// The editor of one Intrastat declaration in a IntrastatView. Whatever changes its items keeps the header's totals
/// and the items' numbers in step; the declaration reaches the database only with its save.
///
/// | task | does |
/// |---|---|
/// | AUTOGEN | compiles the items from the source invoices for a CompileParameter::toRecord() |
/// | REBUILD | the same for the unit, period, flow and type that the header shows, unsaved changes included |
/// | IMPORT | shows the item import, which hands its items back as AUTOGEN2 |
/// | AUTOGEN2 | takes the items of a file, handed over as groupImportedItems() reads them |
/// | PRINT | the form "INSTFORM" or the specification "INSTSPECDOC" of the declaration as stored |
/// | INFO | lists the stored invoice lines that the current item stands for |
/// | INVOICE_NEW, INVOICE_EDIT | opens a new source invoice, or the one chosen on "Računi", on its own |
class IntrastatEditor : public DocumentController {
public:
    IntrastatEditor();

    /// Straight after "NEW", makes the new declaration a copy of the one handed over as "SELF" (see
    /// copyDeclaration()); a declaration already stored, or any other hand-over, stays as it is.
    bool importForm(const SourceRef& source, const Record& handOver) override;

protected:
    void itemsChanged(const SourceRef& items) override;
    void processNote(Note& note) override;

private:
    IntrastatModel& declaration() const;
    IntrastatView& form() const;

    /// Runs a step that changes the items and, when it succeeds, shows their list with the new totals.
    bool compiled(const std::function<void()>& step);
    bool showInvoiceLines();
    bool openSourceInvoice(bool existing);
    void takeTotals();
};

} // namespace vestar
