#pragma once

#include "controls/grid/grid.h"
#include "framework/controller/form_controller.h"

namespace vestar {

class Container;

/// A grid of the older forms: read-only, one column a field of its cursor but for the record keys, each headed by the
/// field's caption and 7 pixels wide a character of the field, and 10 more.
class OlderGrid : public Grid {
public:
    explicit OlderGrid(const Layout& recordSource, GridOptions options = {.name = "browsegrid"});
};

/// A list of one column of the older forms: read-only, without a header, lines or row marks, its column as wide as the
/// list beside the vertical scroll bar, which is its only one, and `nrows` rows high.
class ListGrid : public Grid {
public:
    explicit ListGrid(GridColumn column, int nrows = 10, GridOptions options = {.name = "lstgrid"});

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    int rowsHeight() const;

    int m_rows;
};

/// A formset of the older forms: a browse form with the main cursor's rows and a data form with the fields of the
/// current row, over the sources of its model, whose rules keep the dependents with their master:
///
///     struct PortsFormset : DataFormset {
///         PortsFormset() {
///             attachModel(std::make_unique<Model>(session(), Sources{tableSource(ports), itemSource(berths, ports)}));
///             setForms(new PortFields, {.caption = "Luke", .cobrasci = "LUKE"});
///         }
///     };
///
/// "NEW" and "EDIT" show the data form and "SAVE" or "REVERT" that succeed the browse form again; with `lmultiform`
/// both stay on the screen. The window's caption is the formset's, followed by " - pregled" while the browse form
/// shows alone and by " - unos/izmjena" while the data form does. A save stores the master and its dependents in one
/// transaction, and a delete, asked "Želite obrisati podatak ?", takes the dependents first; a failure of either stores
/// nothing and leaves the mode as it was. F2 lists the print templates; until that window closes the formset takes no
/// other data task. Opened with a `cLinkMode`, Enter on the grid hands the current row back ("RETRESULT");
/// `AfterRetResMode` "EXIT" (the default), "STAY" or "HIDE" says what becomes of the formset after that.
class DataFormset : public FormController {
public:
    struct Options {
        QString caption;
        QString cobrasci; ///< the print templates, separated by ";"
        bool lmultiform = false;
    };

    /// Its print form is the component "older" of "printman".
    DataFormset();

    Grid& browseGrid() const { return *m_grid; }
    QWidget& browseForm() const { return *m_browse; }
    QWidget& dataForm() const { return *m_data; }
    /// Whether the data form shows.
    bool inDataEntry() const;

    /// After setForms(), the properties then take effect: `StartMode`, when there is one, shows the forms; the index
    /// whose first column `ShowOrder` names orders the list; `ShowMode` "FLT" lists only the rows for which the
    /// expression `ShowCriteria` is true (an empty one lists every row) and goes to the first, and "HLT" shows those
    /// rows in bold.
    void parseParam(const Record& parameters) override;
    /// By `StartMode`: "BROWSE" the browse form, "DATAENTRY" the data form, "STEALTH" nothing, and any other the browse
    /// form, with the data form beside it under `lmultiform`. Always true.
    bool setStartMode();

    /// The script stored under `citem_id`, ";", `coper_id` and ";BEFORESAVE" may refuse the save, which is then a
    /// failure; the one under ";AFTERSAVE" answers for it once the rows are stored, so that false leaves the data form
    /// open although they are. Both know the formset's properties as `caller` and its cursors.
    bool saveForm(const SourceRef& source = {}) override;
    bool printForm(const SourceRef& source = {}, const Record& key = {}) override;

    /// Called by the print form before and after each template it prints; false from the first skips it.
    virtual bool openPrintData(const QString& /*idObr*/) { return true; }
    virtual void closePrintData(const QString& /*idObr*/) {}

protected:
    /// After attachModel(): the grid lists the main cursor, `fields` edits its current row.
    void setForms(Container* fields, Options options);

    bool standardTask(const Task& task) override;
    bool keyPress(QKeyCombination key) override;
    void afterDelete(const SourceRef& source, bool succeeded) override;
    /// When a dependent's rows could not be deleted: the whole delete has been rolled back.
    virtual void afterFailDelete(const SourceRef&) {}

private:
    bool saveScript(const char* step);
    bool printFormOpen();
    void applyShowOrder();
    void applyShowMode();
    void showData(bool show);
    void showForms(bool browse, bool data, bool focusData);
    bool deleteAsked();

    Options m_options;
    Grid* m_grid = nullptr;
    QWidget* m_browse = nullptr;
    QWidget* m_data = nullptr;
};

/// The look-up formset that a field's look-up opens as its pick list: a data formset whose read-only grid, with
/// vertical lines only, stands beside the data form, which always shows the grid's row. Each time it is shown the
/// grid has the focus. Register it under the `formsetname` of the look-up:
///
///     struct PortList : DataLookupFormset {
///         PortList() {
///             attachModel(std::make_unique<Model>(session(), Sources{tableSource(ports)}));
///             setForms(new PortFields, {.caption = "Luke"});
///         }
///     };
class DataLookupFormset : public DataFormset {
public:
    void show() override;

protected:
    /// Both forms stay on the screen, whatever `options` says.
    void setForms(Container* fields, Options options);
};

/// A data formset that works in the application's shared data session (sharedSession()) instead of one of its own,
/// so that other forms there, such as a MemoryFormset, work on its cursors. Its data form has the colours of the
/// system's buttons.
class DataPrintFormset : public DataFormset {
public:
    DataPrintFormset();

protected:
    void setForms(Container* fields, Options options);
};

/// The hand-over of an older formset's current row, the task "RETRESULT": nothing without a row; without a caller,
/// which gave it a `cLinkMode`, the operator is told "Nema vraćanja rezultata"; otherwise `AfterRetResMode` "EXIT"
/// (the default) ends the formset, "HIDE" hides it and "STAY" leaves it open. True when the row goes to the caller.
bool returnResult(FormController& formset, const Cursor* rows);

} // namespace vestar
