#pragma once

#include "app/editor/editor_view.h"
#include "controls/commands/button.h"
#include "controls/containers/page_frame.h"
#include "controls/fields/combo_field.h"
#include "controls/fields/text_field.h"
#include "framework/controller/form_controller.h"

namespace vestar {

/// The pages of "Učitavanje računa": the format and the file, then the start of the import.
struct InvoiceImportView : EditorView {
    InvoiceImportView();

    PageFrame pgframe1;
    ComboField ctldataformat;
    TextField ctldatafile;
    ComboField ctlcodelinkedto;
    ComboField ctlcatalogue;
};

/// Reads an invoice file for the list that opened it ("INVOICE": each invoice goes into an editor of its own, is
/// saved there and stays open) or for an open invoice ("ITEM": the lines go to that invoice, which waits unsaved).
/// A file that cannot be read, and a format that does not serve the scope, import nothing and say so.
class InvoiceImportWizard : public FormController {
public:
    InvoiceImportWizard();

    /// Imports go to `caller`'s "AUTOGEN" with `scope`; a list's gets new invoices instead.
    void serve(Controller& caller, const QString& scope);

private:
    InvoiceImportView& form() const;
    void showPage(const QString& name);
    void chooseFile();
    bool importData();
    void importInvoices(const QList<Record>& invoices);
    bool handToCaller(const Record& invoice, const QString& scope);

    std::weak_ptr<Controller> m_caller;
    QString m_scope;
};

/// Shows the wizard that `caller` keeps under "import", made on first need, serving it with `scope`.
bool showImportWizard(Controller& caller, const QString& scope);

} // namespace vestar
