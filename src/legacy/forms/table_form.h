#pragma once

#include "legacy/forms/entry_forms.h"
#include "legacy/forms/record_form.h"
#include "platform/values/record.h"

#include <functional>
#include <memory>

namespace vestar {

class DataCursor;
class GridEnhancement;
class GridSort;
class RuntimeGrid;

/// A control that opens a table-bound form as a look-up and takes the chosen row back.
class LookupCaller {
public:
    virtual ~LookupCaller() = default;
    /// The chosen row's fields by name, filled by the form when the operator chose with Enter.
    virtual Record& returnarray() = 0;
};

/// What a look-up control hands the form that it opens.
struct LookupRequest {
    LookupCaller* lookupobj = nullptr; ///< null: the form is no look-up
    QString lookuptable;               ///< the table of the adapter that `lookupfilter` narrows
    QString lookuporder;
    QString lookupfilter; ///< a condition: over the cursor's rows, or the adapter's WHERE with `dataenvironmentca`
    Value lookuprefparam;
};

/// The form on one table: its adapter's cursor in a grid built from a column init string, the data toolbar and the
/// hot keys over it. New and changed rows are entered on the form that `ceditform` opens, usually an AddForm on
/// table(). Adding, changing, deleting and importing are refused, after saying so, to a user whose `tableprop` names
/// the adapter's update table.
///
///     TableForm form{adapter, &user};
///     form.setColumns("artikli.sifra#Šifra;naziv#Naziv;cijena#Cijena");
///     form.cdefaultvalue = "kolicina=1;datum=DATE()";
///     form.ceditform = [&] { ArticleEntry entry{form.table(), &user}; entry.runEntry(); };
///     form.run();
///
/// Opened with a LookupRequest, Enter on a row closes it and hands every field of the row to the caller; an Enter
/// that ends a search in a column does not, and Esc hands nothing back.
class TableForm : public RecordForm, public Node {
public:
    /// `dataEnvironment` are further adapters of the form, which a look-up filter may narrow.
    TableForm(DataCursor& adapter, const LegacyUser* user, LookupRequest lookup = {},
              std::vector<DataCursor*> dataEnvironment = {});
    ~TableForm() override;

    std::function<void()> ceditform; ///< runs the entry form on the current row; empty for none
    QString cdefaultvalue;           ///< "field=expression;..." for a new row
    bool dataenvironmentca = false;
    QString loginx; ///< the login mode; one that begins with "T" stamps a row "B" before deleting it
    QString expinpkey, expinpnewfilds, expfildlist;
    std::function<void()> beforeappendblank, afterappendblank;

    /// Builds the grid again; without an init string it shows every column.
    void setColumns(const std::optional<QString>& initString);
    RuntimeGrid& grid() const { return *m_grid; }
    /// The grid's "Stupci" and the columns it keeps for the user; null on a form without them.
    GridEnhancement* gridEnhancement() const { return m_enhancement.get(); }
    /// The options above the grid, hidden while a row is entered.
    Container& options() const { return *m_options; }
    Cursor& cursor() const;
    DataCursor& adapter() const { return m_adapter; }
    /// The form's cursor as its entry forms write it.
    EditedTable table() const;
    bool arhivamod() const { return m_archive.has_value(); }

    /// Shows it and waits until it is closed.
    void run();

    void novizap() override;
    void izmjena() override;
    void brisi() override { brisi(false); }
    /// Without asking when `lforceda`.
    void brisi(bool lforceda);
    /// "Traži" from the grid's current cell.
    void trazi() override;
    void exportdata() override;
    void inportdata() override;
    void copytoclipboard(const QString& alias = {}) override;
    void izlaz() override;
    void refresh() override;

    void replacedefaultvalue();
    /// Refills (or only rereads) the adapter of that table's alias; false when it was not filled.
    bool requeryca(const QString& alias, bool lforcerefil = true);
    /// The adapter of the form that writes that table; null when there is none.
    DataCursor* vratica(const QString& ctablename) const;
    /// Switches the archive view of the update table on, showing the archive rows that the condition picks, or off
    /// again, back on the row that was current.
    void getarhiva(const QString& carhsqlupit = {});
    /// What the current archive row changed.
    void arhivauvid();
    /// Whether the signed-in user may change the adapter's update table.
    bool chkpristup() const;

    Cursor* findCursor(const QString& alias) const override;
    bool canNavigate(const QString&) const override { return true; }
    void reject() override;

protected:
    /// For a form whose grid offers no "Stupci" and keeps no user's columns.
    void dropGridEnhancement();
    Cursor* records() const override { return &cursor(); }
    /// A new row with its default values, between `beforeappendblank` and `afterappendblank`.
    void appendBlank();
    /// True when the key was taken.
    virtual bool hotKey(const QKeyEvent& key);
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void done(int result) override;

private:
    struct Archive {
        QString updateTable, keyField, where, orderBy, statement, caption, identityField;
        Value identity;
    };

    void enableToolbar(bool enabled);
    void entry(bool append);
    void rebuildGrid();
    /// Reads the adapter's statement afresh, its update table and key with it.
    void refill();
    void returnRow();
    /// Once, when it is first shown, since the using form sets `dataenvironmentca` after building it.
    void applyLookupFilter();
    QString identityField() const;

    DataCursor& m_adapter;
    const LegacyUser* m_user;
    LookupRequest m_lookup;
    std::vector<DataCursor*> m_dataEnvironment;
    std::optional<QString> m_initString;
    std::unique_ptr<Container> m_options;
    Cursor m_detached{"detached", {}};
    std::unique_ptr<RuntimeGrid> m_grid;
    std::unique_ptr<GridSort> m_sort;
    std::unique_ptr<GridEnhancement> m_enhancement;
    std::optional<Archive> m_archive;
    bool m_lastKeyEnter = false;
    bool m_started = false;
};

} // namespace vestar
