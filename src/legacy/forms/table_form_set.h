#pragma once

#include "legacy/controls/base_controls.h"
#include "legacy/forms/document_form.h"

namespace vestar {

/// "Upis - Izmjena ": the form on which a form set's row is entered, modal and above every other window. The set's
/// subclass lays the row's fields out with setContent(), bound to the set's alias. "Snimi" calls the set's snimi(),
/// "Odustajem" and Esc its odustajem(); each of them hides the form.
class FormSetEntry : public BaseForm {
public:
    FormSetEntry(DataCursor& adapter, std::function<void()> snimi, std::function<void()> odustajem);

    void reject() override;
    Cursor* findCursor(const QString& alias) const override;

private:
    DataCursor& m_adapter;
    std::function<void()> m_odustajem;
};

/// What makes a table-bound form one of the earlier form sets: its data toolbar works on the set rather than on the
/// form in front, so going back or on stops at the first and the last row; Ctrl+T and the filter button open the
/// host's search form "appsrch", and export and import open the host's forms "exportdata" and "inportdata" on
/// `expinpdata` and `expinpkey`, saying " Ova opcija nije dostupna ! " while either is empty. A look-up order sorts
/// the rows. A row is added or changed on the set's entry form addedit(), after the user's table rights are checked;
/// deleting is the form's own.
template <class Form>
class FormSet : public Form {
public:
    using Form::Form;

    QString expinpdata;  ///< the table that the export and import forms exchange
    bool append = false; ///< true while a new row is entered

    FormSetEntry& addedit();

    /// Opens the entry form on a new row, with the form's default values, and waits until it is hidden.
    void novizap() override;
    /// The same on the current row.
    void izmjena() override;
    /// Writes every pending row of the set's cursor, overwriting what others changed in between and stamping
    /// nothing; when that fails the operator sees " Podatak postoji promjena nije snimljena ! " and the rows are
    /// reverted. Either way the entry ends.
    void snimi();
    /// Reverts every pending row, and after a new row stands on the last; the entry ends.
    void odustajem();

    void nazad() override;
    void naprijed() override;
    void trazi() override;
    void filter() override { trazi(); }
    void exportdata() override;
    void inportdata() override;

protected:
    /// For the constructor of the set, with its look-up.
    void becomeFormSet(const LookupRequest& lookup);

private:
    /// Runs a host's form with the toolbar off.
    void runWithToolbarOff(const QString& name, const Record& parameters);
    void entry(bool append);
    void endEntry();

    std::unique_ptr<FormSetEntry> m_entry;
    /// The list's own controls, each with whether it was enabled before the entry.
    std::vector<std::pair<QWidget*, bool>> m_listStates;
};

extern template class FormSet<TableForm>;
extern template class FormSet<DocumentForm>;

/// The earlier table-bound form: a list "Datoteka" of one table as a form set.
class TableFormSet : public FormSet<TableForm> {
public:
    TableFormSet(DataCursor& adapter, const LegacyUser* user, LookupRequest lookup = {});
};

} // namespace vestar
