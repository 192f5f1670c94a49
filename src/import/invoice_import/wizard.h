#pragma once

#include "app/editor/editor_view.h"
#include "controls/containers/page_frame.h"
#include "controls/fields/combo_field.h"
#include "controls/fields/text_field.h"
#include "framework/controller/form_controller.h"

namespace vestar {

class Registry;

/// The pages of "Učitavanje računa": the format and the file, then the start of the import.
struct InvoiceImportView : EditorView {
    InvoiceImportView();

    PageFrame pgframe1;
    ComboField ctldataformat;
    TextField ctldatafile;
    ComboField ctlcodelinkedto;
};

/// Reads the lines of an invoice file and hands them to the declaration editor that it serves, whose task "AUTOGEN"
/// puts them in place of its invoice lines. A file that cannot be read hands over nothing and says so; the wizard
/// stays on its last page, and a second press reads the file again.
class InvoiceImportWizard : public FormController {
public:
    InvoiceImportWizard();

    void serve(Controller& caller) { m_caller = caller.weak_from_this(); }

    /// Choosing a format and a file changes no data, so closing asks nothing.
    void setUpdatedStatus(bool, Node*) override {}

private:
    InvoiceImportView& form() const;
    bool showPage(const QString& name);
    bool chooseFile();
    bool importData();

    std::weak_ptr<Controller> m_caller;
};

/// The editor's task "IMPORT": shows the wizard that the editor keeps under its link "import", made on first need.
bool showInvoiceImport(Controller& editor);

/// Task "AUTOGEN" of a declaration editor: the parameter's `data`.`items` take the place of the invoice lines, which
/// wait for the declaration's save; the editor shows the first and the declaration as changed. The operator is told
/// of lines that were not taken in full. A parameter without lines changes nothing.
bool takeImportedLines(FormController& editor, const Record& parameter);

void installInvoiceImport(Registry& registry);

} // namespace vestar
