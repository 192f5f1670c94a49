#pragma once

#include "app/editor/document_controller.h"

namespace vestar {

struct InvoiceView;

/// The editor of one invoice in an InvoiceView. Choosing the type fills the header from it; an amount typed in a line
/// brings the line's other amounts and the invoice's totals along.
class InvoiceEditor : public DocumentController {
public:
    /// "FISKAL" ("JIR") saves what the operator changed, fiscalises the stored invoice and shows it as it then is.
    InvoiceEditor();

    /// Straight after the task NEW, makes the new invoice one for the declaration handed over: "GD" a transit
    /// declaration, whose carrier is the customer and whose driver drives; "AISGD" an import declaration, whose
    /// consignee is the customer. Only the header is filled; the operator picks the type and adds the lines. Other
    /// hand-overs change nothing.
    bool importForm(const SourceRef& source, const Record& handOver) override;

protected:
    /// A line of an invoice shown locked is not opened for correction, by Ctrl+I as by "Ispravak", which is not
    /// offered then.
    bool beforeEdit(const SourceRef& source) override;
    void processNote(Note& note) override;
    void itemsChanged(const SourceRef& items) override;
    void adjustControls(const QString& action, const SourceRef& source) override;
    /// While the firm fiscalises its prints, the invoice is fiscalised before it is offered for printing.
    PrintData setPrintConfiguration(const SourceRef& source) override;

private:
    InvoiceView& form() const;
    Cursor& head() const;
    Cursor& lines() const;
    bool fiscalise();
    void typeChosen();
    void lineChanged(Record line);
    /// The header's totals from the lines on the screen.
    void adjustTotals();
};

} // namespace vestar
