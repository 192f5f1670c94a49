/*
 * Runs a table-bound form as a list with a separate entry form. novizap() and izmjena() make their
 * checks and pass to entry(), which disables the list and its toolbar and then waits in the entry
 * form's run(). That form's buttons call back into snimi() or odustajem(), and both finish in
 * endEntry(), which closes the form and restores the controls remembered in m_listStates. Search,
 * export and import run the host's forms by name with the toolbar off.
 */
#include "legacy/forms/table_form_set.h"

#include "data/devlib/data_cursor.h"
#include "framework/messages/messages.h"
#include "legacy/controls/base_controls.h"
#include "legacy/forms/toolbars.h"
#include "legacy/shell_parts/host_forms.h"
#include "platform/cursor/cursor.h"

namespace vestar {

FormSetEntry::FormSetEntry(DataCursor& adapter, std::function<void()> snimi, std::function<void()> odustajem)
    : BaseForm("Upis - Izmjena "), m_adapter(adapter), m_odustajem(std::move(odustajem)) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    addAcceptButton("Snimi", "snimi");
    addCancelButton("Odustajem", "odustajem");
    // By the time snimi() returns, endEntry() has already closed the form with done(), so false is
    // returned whether or not the write succeeded.
    onAccept = [snimi = std::move(snimi)] {
        snimi();
        return false;
    };
}

// Does not call the base reject(): the set's odustajem() has to revert the rows first, and its
// endEntry() then closes the form through done().
void FormSetEntry::reject() {
    m_odustajem();
}

Cursor* FormSetEntry::findCursor(const QString& alias) const {
    // The adapter's cursor of the moment: a refill may have made it anew.
    if (alias.compare(m_adapter.cursor().alias(), Qt::CaseInsensitive) == 0)
        return &m_adapter.cursor();
    return DialogForm::findCursor(alias);
}

template <class Form>
FormSetEntry& FormSet<Form>::addedit() {
    // Built on first use and kept for later entries; the callbacks hold `this`, which is sound
    // because the set owns the form.
    if (!m_entry)
        m_entry = std::make_unique<FormSetEntry>(
            this->adapter(), [this] { snimi(); }, [this] { odustajem(); });
    return *m_entry;
}

template <class Form>
void FormSet<Form>::novizap() {
    if (this->arhivamod() || !this->chkpristup())
        return;
    entry(true);
}

template <class Form>
void FormSet<Form>::izmjena() {
    if (this->arhivamod() || !this->cursor().hasRow() || !this->chkpristup())
        return;
    entry(false);
}

template <class Form>
void FormSet<Form>::entry(bool appending) {
    FormSetEntry& form = addedit();
    if (this->datatoolbar())
        this->datatoolbar()->enableButtons(false);
    // The states must be read before the controls are disabled, or endEntry() would restore them
    // all as disabled. Child windows are passed over, and the toolbar is handled by
    // enableButtons() above.
    m_listStates.clear();
    for (QWidget* control : this->template findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow() && control != this->datatoolbar()) {
            m_listStates.emplace_back(control, control->isEnabled());
            control->setEnabled(false);
        }
    if (appending)
        this->appendBlank();
    this->refresh();
    // Set only after appendBlank() and the refresh, so code that runs during those two still sees
    // false, while the entry form's refreshNode() sees the new value.
    append = appending;
    form.refreshNode();
    form.run();
}

// Ends a saved and an abandoned entry alike, so the result Accepted does not tell which it was.
// The remembered states are taken out of m_listStates, so a second call restores nothing twice.
template <class Form>
void FormSet<Form>::endEntry() {
    if (m_entry)
        m_entry->done(QDialog::Accepted);
    if (this->datatoolbar())
        this->datatoolbar()->enableButtons(true);
    append = false;
    // Each control as it was, so that one that the form keeps disabled stays so.
    for (const auto& [control, enabled] : std::exchange(m_listStates, {}))
        control->setEnabled(enabled);
}

template <class Form>
void FormSet<Form>::snimi() {
    try {
        this->table().writeAll();
    } catch (const Error&) {
        dialog(" Podatak postoji promjena nije snimljena ! ", "Pazite", {" Ok "});
        this->table().rows().revertAll();
    }
    endEntry();
}

template <class Form>
void FormSet<Form>::odustajem() {
    Cursor& rows = this->table().rows();
    // Read before revertAll(), because reverting drops an appended row and its number with it.
    const int current = rows.hasRow() ? rows.recno() : 0;
    rows.revertAll();
    // A new row given up leaves the end of the cursor behind it, and from there the last row is current.
    if (!rows.goTo(current))
        rows.last();
    endEntry();
    this->refresh();
}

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
    // Positions count from 0, so anything above 0 has a row before it.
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
    // With three rows, position 1 gives 2 < 3 and moves on; position 2 gives 3 < 3, which fails,
    // so last() keeps the pointer on the last row.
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

// The member templates are defined in this file and the header declares these instances extern, so
// a further base form needs a line in both places.
template class FormSet<TableForm>;
template class FormSet<DocumentForm>;

TableFormSet::TableFormSet(DataCursor& adapter, const LegacyUser* user, LookupRequest lookup)
    : FormSet(adapter, user, lookup) {
    setWindowTitle("Datoteka");
    becomeFormSet(lookup);
    // Calling addedit() here builds the entry form together with the set, so it can be found by
    // its object name before the first entry.
    addedit().setObjectName("ADDEDIT");
}

} // namespace vestar
