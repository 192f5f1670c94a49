#pragma once

#include "legacy/forms/document_form.h"

namespace vestar {

/// What makes a table-bound form one of the earlier form sets: its data toolbar works on the set rather than on the
/// form in front, so going back or on stops at the first and the last row; Ctrl+T and the filter button open the
/// host's search form "appsrch", and export and import open the host's forms "exportdata" and "inportdata" on
/// `expinpdata` and `expinpkey`, saying " Ova opcija nije dostupna ! " while either is empty. A look-up order sorts
/// the rows. Entering, changing and deleting are the form's own.
template <class Form>
class FormSet : public Form {
public:
    using Form::Form;

    QString expinpdata; ///< the table that the export and import forms exchange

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
};

extern template class FormSet<TableForm>;
extern template class FormSet<DocumentForm>;

/// The earlier table-bound form: a list "Datoteka" of one table as a form set.
class TableFormSet : public FormSet<TableForm> {
public:
    TableFormSet(DataCursor& adapter, const LegacyUser* user, LookupRequest lookup = {});
};

} // namespace vestar
