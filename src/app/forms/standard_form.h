#pragma once

#include "app/commands/command_bar.h"
#include "app/validation/findings.h"
#include "framework/controller/form_controller.h"

namespace vestar {

/// A print form that a list or an editor offers for its current document.
struct PrintForm {
    QString formId;
    bool recSel = true; ///< preselected
    QString idObl = standardVariant;
    int copies = 1;
    RowTest offeredFor = {}; ///< of the current row; without one, always
};

/// What lists and editors share: the command bar, the print forms and the "Provjeri" task.
class StandardForm : public FormController {
public:
    StandardForm();

    CommandBar& cmdBar() const { return *m_cmdBar; }
    /// `printer` is the component that prints them.
    void setPrintForms(std::vector<PrintForm> forms, ComponentRef printer);
    bool refreshForm() override;

protected:
    /// Answers "VALIDATE" with the checker's findings in "Rezultat provjere". A task without a scope checks all.
    void onValidate(std::function<Findings(CheckScope scope)> checker);
    /// Enables the buttons. Runs after each task, refresh and change of the unsaved mark.
    virtual void adjustCmdBar() {}
    /// The offer of one form for the current row, for overrides of setPrintConfiguration().
    PrintOffer printOffer(const PrintForm& form) const;
    /// The offers of those forms that are offered for the current row; none without one.
    PrintData printOffers(const std::vector<PrintForm>& forms) const;
    /// Whether it is the list's or the editor's own table.
    bool isDefault(const SourceRef& source) const { return resolved(source).is(defaultAlias()); }

    bool taskDispatch(const Task& task) override;
    void updatedStatusChanged() override;
    PrintData setPrintConfiguration(const SourceRef& source) override;

private:
    CommandBar* m_cmdBar;
    std::vector<PrintForm> m_printForms;
    ComponentRef m_printer;
};

} // namespace vestar
