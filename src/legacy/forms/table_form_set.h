#pragma once

#include "legacy/forms/table_form.h"

namespace vestar {

/// The earlier table-bound form, a list "Datoteka" whose data toolbar works on the set rather than on the form in
/// front: going back or on stops at the first and the last row, Ctrl+T and the filter button open the host's search
/// form "appsrch", and export and import open the host's forms "exportdata" and "inportdata" on `expinpdata` and
/// `expinpkey`, saying " Ova opcija nije dostupna ! " while either is empty. A look-up order sorts the rows.
class TableFormSet : public TableForm {
public:
    TableFormSet(DataCursor& adapter, const LegacyUser* user, LookupRequest lookup = {});

    QString expinpdata; ///< the table that the export and import forms exchange

    void nazad() override;
    void naprijed() override;
    void trazi() override;
    void filter() override { trazi(); }
    void exportdata() override;
    void inportdata() override;

private:
    /// Runs a host's form with the toolbar off; false, after saying so, when the host has none of that name.
    bool runHostForm(const QString& name, const Record& parameters);
};

} // namespace vestar
