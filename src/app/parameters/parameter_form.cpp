/*
 * Collects the parameters of a report or job, then prints, exports or runs a task with them. The
 * view's buttons execute SAVE first, which checks the entries and copies them into m_data;
 * printing and export read that copy, not the controls. The same copy is what a reload puts back,
 * so a reload returns to the last saved values, or to the initial ones before a save.
 */
#include "app/parameters/parameter_form.h"

#include "app/commands/command.h"
#include "platform/environment/clock.h"
#include "platform/environment/prompts.h"
#include "platform/files/files.h"
#include "platform/files/workbook.h"

namespace vestar {

const PeriodParameters periodParameters;

ParameterView::ParameterView() {
    // Room for the long titles of these windows.
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);
    // The period starts as today to today.
    startDate.assign(today());
    endDate.assign(today());
}

void ParameterView::setFields(const Item& fields) {
    setScrollingContent(Column{fields, Stretch{}, Row{Stretch{}, button("cmddo", "Radi", "PRINT")}});
}

void ParameterView::setFields(const Item& fields, std::function<Cursor(const Record&)> spreadsheetRows) {
    m_spreadsheetRows = std::move(spreadsheetRows);
    setScrollingContent(
        Column{fields, Stretch{},
               Row{Stretch{}, button("btnprint", "Ipis", "PRINT"), button("btnexportxls", "->XLS", "EXPORT")}});
}

void ParameterView::setJobFields(const Item& fields, const QString& task, AfterJob after) {
    // Each step needs the one before it: a failed save stops the job, and a failed job leaves the
    // window open. The task and the choice are captured by value, because the button is pressed
    // after this function has returned.
    const auto run = [this, task, after] {
        if (execTask("SAVE") && execTask(task) && after == AfterJob::Close)
            execTask("EXIT");
    };
    setScrollingContent(Column{fields, Stretch{}, Row{Stretch{}, withKey(new Button("cmddo", "Radi", run))}});
}

Button* ParameterView::button(const QString& name, const QString& caption, const QString& task) {
    return withKey(new Button(name, caption, [this, task] {
        if (execTask("SAVE"))
            execTask(task);
    }));
}

Button* ParameterView::withKey(Button* button) {
    // The shortcut is found by the button's object name, so renaming a button can change or remove
    // its key.
    if (const auto key = commandKey(button->objectName()))
        button->setKey(*key);
    return button;
}

Item ParameterView::period(const QString& caption) {
    return Labelled{caption, "od", startDate, "do", endDate};
}

Record ParameterView::parameters() const {
    // The period is included even if the view does not show it. Fields found in the view are set
    // afterwards, so one of the same name replaces the value.
    Record values{{periodParameters.startdate.name, startDate.value()},
                  {periodParameters.enddate.name, endDate.value()}};
    for (const Field* each : fieldsIn(*this))
        values.set(each->source().shape.name, each->value());
    return values;
}

void ParameterView::showParameters(const Record& values) {
    for (Field* each : fieldsIn(*this)) {
        // A field without a stored value keeps what it shows.
        if (values.has(each->source().shape))
            each->assign(values.at(each->source().shape.name));
    }
}

ParameterController::ParameterController() {
    setPlacement(Placement::Window);
}

void ParameterController::setPrintForm(const QString& formId, ComponentRef printer) {
    m_formId = formId;
    m_printer = std::move(printer);
}

void ParameterController::postInit() {
    FormController::postInit();
    // Gives m_data the initial values, so that a reload or print before the first save has
    // something to work with.
    m_data = viewAs<ParameterView>().parameters();
    focusFirstField(*this);
}

bool ParameterController::saveForm(const SourceRef&) {
    // Nothing is copied when a check fails, so m_data keeps the last accepted values.
    if (!checkEntries())
        return false;
    auto& fields = viewAs<ParameterView>();
    m_data = fields.parameters();
    fields.setUpdatedStatus(false, this);
    return true;
}

bool ParameterController::reloadForm(const SourceRef&) {
    viewAs<ParameterView>().showParameters(m_data);
    return true;
}

PrintData ParameterController::setPrintConfiguration(const SourceRef&) {
    return {{.formId = m_formId, .factory = m_printer, .reportPara = m_data}};
}

bool ParameterController::exportForm(const SourceRef&, const Record&) {
    // The rows are fetched before the file is chosen. An empty path means that no file was chosen;
    // nothing is written, and the export still counts as done.
    const Cursor rows = viewAs<ParameterView>().spreadsheetRows(m_data);
    const QString path = prompts().chooseFileToSave({.title = "Unesite naziv datoteke", .extension = "xls"});
    if (!path.isEmpty())
        writeFile(path, toWorkbook(sheetFromRows(m_formId, rows.columns(), rows.rows())));
    return true;
}

} // namespace vestar
