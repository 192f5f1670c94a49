/*
 * Two toolbars that turn clicks into operations on records. DataToolbar looks up its form at the
 * moment of the click, either the one that last had the focus or, in a form set, the one around
 * the toolbar, and calls the operation listed for the button. RecordToolbar works on its own
 * cursor: it checks the user's table rights, adds, edits or deletes there, and then refreshes the
 * form around it. Filter and copy are passed on to that form.
 */
#include "legacy/forms/toolbars.h"

#include "app/printing/printer_choice.h"
#include "controls/controls.h"
#include "data/database/db.h"
#include "framework/look/icons.h"
#include "framework/messages/messages.h"
#include "legacy/forms/record_operations.h"
#include "legacy/users/table_rights.h"
#include "platform/cursor/cursor.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/expression/expression.h"
#include "platform/expression/scope.h"

#include <QApplication>

namespace vestar {
namespace {

using Operation = void (RecordOperations::*)();

// One button of the data toolbar, with the operation for a plain form and the one for a form set.
// They differ where a set moves or searches in its own way, as with predhodni() and nazad().
struct DataButton {
    const char* name;
    const char* picture;
    const char* toolTip;
    Operation onForm;
    Operation onFormSet; ///< null: the button does nothing in a form set
};

const DataButton dataButtons[] = {
    {"newreport", "report", "Novi format izvješataja  ", &RecordOperations::createreport,
     &RecordOperations::createreport},
    {"prvi", "first", "Prvi zapis (Ctrl+Home)", &RecordOperations::prvi, &RecordOperations::prvi},
    {"nazad", "previous", "Predhodni zapis", &RecordOperations::predhodni, &RecordOperations::nazad},
    {"naprijed", "next", "Slijedeći zapis", &RecordOperations::sljedeci, &RecordOperations::naprijed},
    {"zadni", "last", "Zadnji zapis (Ctrl+End)", &RecordOperations::zadnji, &RecordOperations::zadnji},
    {"novi", "new", "Novi zapis  (Ctrl+N)", &RecordOperations::novizap, &RecordOperations::novizap},
    {"izmjena", "edit", "Izmjena  (Ctrl+I)", &RecordOperations::izmjena, &RecordOperations::izmjena},
    {"brisi", "delete", "Brisanje  (Ctrl+B)", &RecordOperations::brisi, &RecordOperations::brisi},
    {"trazi", "filter", "Filter po uvjetu (Ctrl+T)", &RecordOperations::filter, &RecordOperations::trazi},
    {"exportdata", "export", "Izvoz podataka (Ctrl+Z)", &RecordOperations::exportdata, &RecordOperations::exportdata},
    {"inportdata", "import", "Uvoz podataka (Ctrl+U)", &RecordOperations::inportdata, &RecordOperations::inportdata},
    {"copy", "copy", "Kopiraj u Clipboard (Ctrl+C)", nullptr, nullptr},
    {"izlaz", "exit", "Izlaz  (Esc)", &RecordOperations::izlaz, &RecordOperations::izlaz},
};

// Starts with the widget itself and climbs through its parents; null when none of them offers
// record operations.
RecordOperations* enclosingForm(QWidget* widget) {
    for (; widget; widget = widget->parentWidget())
        if (auto* form = dynamic_cast<RecordOperations*>(widget))
            return form;
    return nullptr;
}

} // namespace

DataToolbar::DataToolbar() : ToolBar("tbar", "Zahvat") {
    setMovable(false);
    setFloatable(false);
    for (const DataButton& entry : dataButtons) {
        const bool isCopy = QString(entry.name) == "copy";
        addButton(entry.name, icon(entry.picture), entry.toolTip, [this, entry, isCopy] {
            RecordOperations* form = target();
            if (!form)
                return;
            // The copy entry has null for both operations, since copytoclipboard() takes an alias
            // and does not fit Operation. It must therefore return here, before the call through
            // the member pointer below.
            if (isCopy) {
                if (!lthisformset)
                    form->copytoclipboard();
                return;
            }
            (form->*(lthisformset ? entry.onFormSet : entry.onForm))();
        });
    }
    // Stays hidden until showButton() is called for it.
    showButton("newreport", false);
    // The buttons take no focus, so the form that last had it is the one the operator means.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { remember(now); });
    // The signal reports only later changes, so the widget that has the focus now is taken
    // separately.
    remember(QApplication::focusWidget());
}

// Focus that moves to nothing, or to a widget outside such a form, leaves the remembered form as
// it was.
void DataToolbar::remember(QWidget* focused) {
    for (QWidget* widget = focused; widget; widget = widget->parentWidget())
        if (dynamic_cast<RecordOperations*>(widget)) {
            m_form = widget;
            return;
        }
}

RecordOperations* DataToolbar::target() const {
    if (lthisformset)
        return enclosingForm(parentWidget());
    return m_form ? dynamic_cast<RecordOperations*>(m_form.data()) : nullptr;
}

// Passes over "newreport", whose enabled state therefore stays as it is when an entry or a host
// form switches the others off and on.
void DataToolbar::enableButtons(bool enabled) {
    for (Button* button : findChildren<Button*>())
        if (button->objectName() != "newreport")
            button->setEnabled(enabled);
}

void DataToolbar::showButton(const QString& name, bool shown) {
    // A widget on a toolbar shows and hides through its action.
    for (QAction* action : actions())
        if (QWidget* button = widgetForAction(action); button && button->objectName() == name)
            action->setVisible(shown);
}

RecordToolbar::RecordToolbar(const QString& name, Cursor& table, WriteTarget store, const LegacyUser* user)
    : Container(name), ctable(table), m_store(std::move(store)), m_user(user) {
    const struct {
        const char* name;
        const char* picture;
        const char* toolTip;
        std::function<void()> onClick;
    } buttons[] = {
        {"add", "new", "Dodaj novi zapis", [this] { recordadd(); }},
        {"edit", "edit", "Izmjena označenog zapisa", [this] { recordedit(); }},
        {"delete", "delete", "Brisanje označenog zapisa", [this] { deleteAsked(); }},
        {"print", "print", "Ispis", [this] { recordprint(); }},
        {"exit", "exit", "Izlaz", [this] { izlaz(); }},
        {"trazi", "filter", "Filter po uvjetima",
         [this] {
             if (RecordOperations* form = host())
                 form->filter();
         }},
        {"copy", "copy", "Kopiraj u Clipboard",
         [this] {
             if (RecordOperations* form = host())
                 form->copytoclipboard(ctable.alias());
         }},
    };
    std::vector<Item> row;
    for (const auto& entry : buttons) {
        // The toolbar owns the button through m_buttons, while the row only refers to it. The
        // reference is used within this pass alone, because the next emplace_back may move the
        // vector's elements.
        auto& button = m_buttons.emplace_back(std::make_unique<BarButton>(entry.name, QString(), entry.onClick));
        button->setIcon(icon(entry.picture));
        button->setToolTip(entry.toolTip);
        row.emplace_back(*button);
    }
    row.push_back(Stretch{});
    setContent(Row(std::move(row)));
    // A right click on delete asks about deleting all rows, and a right click on print chooses the
    // printer.
    Button& remove = button("delete");
    remove.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&remove, &QWidget::customContextMenuRequested, this, [this] { deleteAllAsked(); });
    Button& print = button("print");
    print.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&print, &QWidget::customContextMenuRequested, this, [] {
        if (const auto told = attemptTelling("Pisač nije moguće odabrati", [] { chooseCurrentPrinter(); }))
            tell(*told, Question::Icon::Stop);
    });
}

// Compares the exact name, case included, and throws for an unknown one, so callers get a
// reference that needs no null check.
Button& RecordToolbar::button(const QString& name) {
    for (auto& button : m_buttons)
        if (button->objectName() == name)
            return *button;
    throw Error("RecordToolbar has no button " + name);
}

RecordOperations* RecordToolbar::host() const {
    return enclosingForm(parentWidget());
}

void RecordToolbar::refreshHost() const {
    if (RecordOperations* form = host())
        form->refresh();
}

bool RecordToolbar::mayChange() const {
    return chkpristup(m_user, m_store.table);
}

// True means that the rights allowed it and a row was appended, not that the row was stored:
// saving is left to `ceditform`. Default values are set first, so that the entry form opens on
// them.
bool RecordToolbar::recordadd() {
    if (!mayChange())
        return false;
    ctable.append();
    if (!cdefaultvalue.isEmpty())
        replacedefaultvalue();
    if (ceditform)
        ceditform();
    refreshHost();
    return true;
}

bool RecordToolbar::recordedit() {
    if (!mayChange())
        return false;
    if (ceditform)
        ceditform();
    refreshHost();
    return true;
}

// Deletes without asking or checking rights, which the callers do beforehand. The batch writes
// every pending change of `ctable`, not just this deletion, and a failure reverts all of them too.
bool RecordToolbar::deleteCurrent() {
    if (!ctable.hasRow())
        return false;
    ctable.remove();
    try {
        WriteBatch batch(db());
        batch.writeAll(ctable, m_store);
        batch.commit();
    } catch (const Error&) {
        // Otherwise the row would look gone while it is still stored.
        ctable.revertAll();
        dialog(" Brisanje nije uspjelo ! ", "Pazite", {" Ok "});
        return false;
    }
    return true;
}

// The host is refreshed even when the deletion was refused or failed.
bool RecordToolbar::recorddelete() {
    const bool deleted = mayChange() && deleteCurrent();
    refreshHost();
    return deleted;
}

// For "kolicina=1;datum=DATE()" it sets kolicina to the value of 1 and then datum to the value of
// DATE(). Each expression is evaluated with the current row's fields as variables, and the row is
// fetched again for each item.
void replaceDefaultValues(Cursor& rows, const QString& defaults) {
    for (const QString& item : defaults.split(';', Qt::SkipEmptyParts)) {
        const QStringList words = item.split('=', Qt::SkipEmptyParts);
        // Empty parts are skipped in the split, so "kolicina=" and "=1" both give a single word
        // and are passed over, as is an item whose name is only spaces.
        if (words.size() < 2 || words[0].trimmed().isEmpty())
            continue;
        rows.set(words[0].trimmed(), evaluate(words[1], Variables(rows.row())));
    }
}

void RecordToolbar::replacedefaultvalue() {
    replaceDefaultValues(ctable, cdefaultvalue);
}

void RecordToolbar::izlaz() {
    // Closes the top-level window that holds the toolbar, which need not be the form that host()
    // finds.
    window()->close();
}

void RecordToolbar::deleteAsked() {
    // The dialog's answer counts buttons from 1, so 2 is " Da ". The rights are checked first, so
    // a user without them is not asked.
    if (mayChange() && dialog("Sigurni ste da želite obrisati zapis ?", "Pazite", {" Ne ", " Da "}) == 2)
        deleteCurrent();
    refreshHost();
}

void RecordToolbar::deleteAllAsked() {
    // Does nothing but refresh unless `ldeleteall` is set.
    if (ldeleteall && mayChange() &&
        dialog("Sigurni ste da želite obrisati sve zapise ?", "Pazite", {" Ne ", " Da "}) == 2) {
        ctable.first();
        // Each row is deleted in a batch of its own, so those already deleted stay deleted when a
        // later one fails. The failure ends the loop, which would otherwise try the reverted row
        // again.
        while (ctable.hasRow() && deleteCurrent()) {
        }
    }
    refreshHost();
}

} // namespace vestar
