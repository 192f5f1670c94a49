#include "legacy/forms/table_form_set.h"

#include "framework/messages/messages.h"
#include "legacy/forms/toolbars.h"
#include "legacy/shell_parts/host_forms.h"
#include "platform/cursor/cursor.h"

namespace vestar {

template <class Form>
void FormSet<Form>::becomeFormSet(const LookupRequest& lookup) {
    if (this->datatoolbar())
        this->datatoolbar()->lthisformset = true;
    if (!lookup.lookuporder.isEmpty())
        this->cursor().setOrder({SortKey{.column = lookup.lookuporder}});
}

template <class Form>
void FormSet<Form>::nazad() {
    Cursor& rows = this->cursor();
    if (rows.position() > 0)
        rows.previous();
    else
        rows.first();
    this->refresh();
}

template <class Form>
void FormSet<Form>::naprijed() {
    // The pointer never stays past the last row.
    Cursor& rows = this->cursor();
    if (rows.position() + 1 < rows.count())
        rows.next();
    else
        rows.last();
    this->refresh();
}

template <class Form>
void FormSet<Form>::runWithToolbarOff(const QString& name, const Record& parameters) {
    DataToolbar* toolbar = this->datatoolbar();
    if (toolbar)
        toolbar->enableButtons(false);
    runHostForm(name, parameters);
    if (toolbar)
        toolbar->enableButtons(true);
}

template <class Form>
void FormSet<Form>::trazi() {
    runWithToolbarOff("appsrch", {});
    this->refresh();
}

template <class Form>
void FormSet<Form>::exportdata() {
    if (expinpdata.isEmpty() || this->expinpkey.isEmpty()) {
        dialog(" Ova opcija nije dostupna ! ", "Pazite", {" Ok  "});
        return;
    }
    runWithToolbarOff(
        "exportdata",
        {{"expinpdata", expinpdata}, {"expinpkey", this->expinpkey}, {"expinpnewfilds", this->expinpnewfilds}});
}

template <class Form>
void FormSet<Form>::inportdata() {
    if (this->arhivamod() || !this->chkpristup())
        return;
    if (expinpdata.isEmpty() || this->expinpkey.isEmpty())
        dialog(" Ova opcija nije dostupna ! ", "Pazite", {" Ok  "});
    else
        runWithToolbarOff("inportdata", {{"expinpdata", expinpdata}, {"expinpkey", this->expinpkey}});
    this->refresh();
}

template class FormSet<TableForm>;
template class FormSet<DocumentForm>;

TableFormSet::TableFormSet(DataCursor& adapter, const LegacyUser* user, LookupRequest lookup)
    : FormSet(adapter, user, lookup) {
    setWindowTitle("Datoteka");
    becomeFormSet(lookup);
}

} // namespace vestar
