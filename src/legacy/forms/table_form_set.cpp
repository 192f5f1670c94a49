#include "legacy/forms/table_form_set.h"

#include "framework/component/component.h"
#include "framework/component/registry.h"
#include "framework/messages/messages.h"
#include "legacy/forms/toolbars.h"
#include "platform/cursor/cursor.h"
#include "platform/environment/prompts.h"

namespace vestar {

TableFormSet::TableFormSet(DataCursor& adapter, const LegacyUser* user, LookupRequest lookup)
    : TableForm(adapter, user, lookup) {
    setWindowTitle("Datoteka");
    if (datatoolbar())
        datatoolbar()->lthisformset = true;
    if (!lookup.lookuporder.isEmpty())
        cursor().setOrder({SortKey{.column = lookup.lookuporder}});
}

void TableFormSet::nazad() {
    if (cursor().position() > 0)
        cursor().previous();
    else
        cursor().first();
    refresh();
}

void TableFormSet::naprijed() {
    // The pointer never stays past the last row.
    if (cursor().position() + 1 < cursor().count())
        cursor().next();
    else
        cursor().last();
    refresh();
}

bool TableFormSet::runHostForm(const QString& name, const Record& parameters) {
    if (!registry().form(name)) {
        tell("Obrazac " + name + " nije ugrađen.", Question::Icon::Warning, "Pazite");
        return false;
    }
    if (datatoolbar())
        datatoolbar()->enableButtons(false);
    doForm(name, parameters);
    if (datatoolbar())
        datatoolbar()->enableButtons(true);
    return true;
}

void TableFormSet::trazi() {
    runHostForm("appsrch", {});
    refresh();
}

void TableFormSet::exportdata() {
    if (expinpdata.isEmpty() || expinpkey.isEmpty()) {
        dialog(" Ova opcija nije dostupna ! ", "Pazite", {" Ok  "});
        return;
    }
    runHostForm("exportdata",
                {{"expinpdata", expinpdata}, {"expinpkey", expinpkey}, {"expinpnewfilds", expinpnewfilds}});
}

void TableFormSet::inportdata() {
    if (arhivamod() || !chkpristup())
        return;
    if (expinpdata.isEmpty() || expinpkey.isEmpty())
        dialog(" Ova opcija nije dostupna ! ", "Pazite", {" Ok  "});
    else
        runHostForm("inportdata", {{"expinpdata", expinpdata}, {"expinpkey", expinpkey}});
    refresh();
}

} // namespace vestar
