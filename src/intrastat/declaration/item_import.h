#pragma once

#include "app/editor/editor_view.h"
#include "controls/containers/page_frame.h"
#include "controls/fields/check_field.h"
#include "controls/fields/combo_field.h"
#include "controls/fields/text_field.h"
#include "framework/controller/form_controller.h"

namespace vestar {

/// "Učitavanje podataka u Intrastat obrazac": the format, the file and how its items join the declaration, then the
/// start of the import.
struct DeclarationImportView : EditorView {
    DeclarationImportView();

    PageFrame pgframe1;
    ComboField ctldataformat;
    TextField ctldatafile;
    CheckField ctlmergemode;
    CheckField ctlgroupdata;
};

/// Reads an item file and hands its items to the declaration editor that it serves, as the task "AUTOGEN2" with
/// `importscope`, `autogenmode`, `mergemode`, `groupdata` and the items under `data.items`; the editor groups them
/// into its declaration, which waits unsaved. "IMPORT" takes the choices of the form; "IMPORTDATA" takes
/// `dataformat`, `datafile`, `mergemode` and `groupdata` from its parameter. A file that cannot be read changes
/// nothing and says why, which file and where; an editor that does not take the items changes nothing and says so. It
/// stays open for a further import.
class DeclarationImportWizard : public FormController {
public:
    DeclarationImportWizard();

    /// Items go to `caller`, with these two values in the hand-over.
    void serve(Controller& caller, const QString& scope, const QString& mode);
    /// Choices are no unsaved work: the wizard closes without asking.
    void setUpdatedStatus(bool, Node*) override {}

private:
    DeclarationImportView& form() const;
    void showPage(const QString& name);
    void chooseFile();
    bool importData(const Record& parameter);

    std::weak_ptr<Controller> m_caller;
    QString m_scope;
    QString m_mode;
};

/// Shows the wizard that a declaration editor keeps under "import", made on first need, serving it with the scope
/// "ITEMS" and the mode "EDIT".
bool showDeclarationImport(Controller& editor);

} // namespace vestar
