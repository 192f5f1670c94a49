/*
 * Adds command bar upkeep, validation and print offers to the plain form controller. The overrides
 * let the base finish first and then call adjustCmdBar(), so the buttons are set from the state
 * that the refresh, task or status change left behind, even when it failed. Print forms are stored
 * once and turned into offers for the current row on request.
 */
#include "app/forms/standard_form.h"

#include "app/validation/result_view.h"

namespace vestar {
namespace {

// The comparison is exact: "ITEM" gives Item, while "item", an unknown word or a missing scope
// gives All.
CheckScope scopeOf(const Task& task) {
    const QString scope = task.parameter.value("scope").text();
    return scope == "ITEM" ? CheckScope::Item : scope == "HEADER" ? CheckScope::Header : CheckScope::All;
}

} // namespace

StandardForm::StandardForm() : m_cmdBar(new CommandBar) {
    setCommandBar(m_cmdBar);
}

void StandardForm::setPrintForms(std::vector<PrintForm> forms, ComponentRef printer) {
    m_printForms = std::move(forms);
    m_printer = std::move(printer);
}

bool StandardForm::refreshForm() {
    const bool refreshed = FormController::refreshForm();
    adjustCmdBar();
    return refreshed;
}

void StandardForm::onValidate(std::function<Findings(CheckScope)> checker) {
    onTask("VALIDATE", [checker = std::move(checker)](const Task& task) { showResult(checker(scopeOf(task))); });
}

bool StandardForm::taskDispatch(const Task& task) {
    const bool succeeded = FormController::taskDispatch(task);
    adjustCmdBar();
    return succeeded;
}

void StandardForm::updatedStatusChanged() {
    FormController::updatedStatusChanged();
    adjustCmdBar();
}

PrintOffer StandardForm::printOffer(const PrintForm& form) const {
    return {form.formId, getObjId(), m_printer, form.recSel, form.idObl, form.copies};
}

PrintData StandardForm::printOffers(const std::vector<PrintForm>& forms) const {
    PrintData offers;
    for (const PrintForm& form : forms) {
        // hasRow() is tested first, because offeredFor is handed the current row.
        if (cursor().hasRow() && (!form.offeredFor || form.offeredFor(cursor().row())))
            offers.push_back(printOffer(form));
    }
    return offers;
}

PrintData StandardForm::setPrintConfiguration(const SourceRef&) {
    return printOffers(m_printForms);
}

} // namespace vestar
