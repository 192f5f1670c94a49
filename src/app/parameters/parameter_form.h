#pragma once

#include "app/editor/editor_view.h"
#include "framework/controller/form_controller.h"

namespace vestar {

/// The period that every parameter form hands over, whether or not it shows it.
struct PeriodParameters : Layout {
    PeriodParameters() : Layout("periodparameters") {}
    Date startdate{this, "startdate"};
    Date enddate{this, "enddate"};
};
extern const PeriodParameters periodParameters;

/// Asks for the parameters of a report. Its fields are unbound; each is a parameter under its name.
///
///     struct GuaranteeParameters : ParameterView {
///         ComboField guarantee{ColumnSpec{"guarefnum"}, guaranteeChoices(), {.caption = "bankovno jamstvo:"}};
///         GuaranteeParameters() { setFields(Form{period("period izdavanja jamstva"), guarantee}); }
///     };
class ParameterView : public EditorView {
public:
    ParameterView();

    /// Lays the fields out above the button "Radi", which prints.
    void setFields(const Item& fields);
    /// The same above "Ipis" and "->XLS", which writes the rows for the parameters into a spreadsheet.
    void setFields(const Item& fields, std::function<Cursor(const Record& parameters)> spreadsheetRows);
    /// For work in place of a report: "Radi" runs the task, and closes the window when that has succeeded, unless the
    /// window is to stay open for further runs.
    enum class AfterJob { Close, StayOpen };
    void setJobFields(const Item& fields, const QString& task, AfterJob after = AfterJob::Close);
    /// Both dates on one line.
    Item period(const QString& caption = "period izrade");

    /// The period and the value of every other field.
    Record parameters() const;
    void showParameters(const Record& values);
    Cursor spreadsheetRows(const Record& values) const { return m_spreadsheetRows(values); }

    // Today at first. They are parameters also when they are not placed.
    TextField startDate{ColumnSpec(periodParameters.startdate), {.caption = "od"}};
    TextField endDate{ColumnSpec(periodParameters.enddate), {.caption = "do"}};

private:
    Button* button(const QString& name, const QString& caption, const QString& task);
    static Button* withKey(Button* button);

    std::function<Cursor(const Record&)> m_spreadsheetRows;
};

/// The window of a ParameterView. "SAVE" takes the fields into data(), "RELOAD" puts it back, "PRINT" offers the print
/// form with data() as its `ReportPara`, and "EXPORT" writes the spreadsheet.
class ParameterController : public FormController {
public:
    ParameterController();

    void setPrintForm(const QString& formId, ComponentRef printer);
    const Record& data() const { return m_data; }

    void postInit() override;
    bool saveForm(const SourceRef& source = {}) override;
    bool reloadForm(const SourceRef& source = {}) override;
    bool exportForm(const SourceRef& source = {}, const Record& parameter = {}) override;
    /// Parameters are never unsaved work.
    void setUpdatedStatus(bool, Node*) override {}

protected:
    PrintData setPrintConfiguration(const SourceRef& source) override;

private:
    Record m_data;
    QString m_formId;
    ComponentRef m_printer;
};

} // namespace vestar
