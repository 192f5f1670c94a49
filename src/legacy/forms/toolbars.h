#pragma once

#include "controls/commands/tool_bar.h"
#include "controls/containers/container.h"
#include "data/adapter/write_back.h"

#include <QPointer>

#include <functional>

namespace vestar {

class Cursor;
class RecordOperations;
struct LegacyUser;

/// Stores "field=expression;..." into the current row; an expression may name the row's fields, and holds neither ";"
/// nor "=". Empty items are skipped.
void replaceDefaultValues(Cursor& rows, const QString& defaults);

/// "Zahvat": the record buttons of the table-bound forms, docked at the top of the main window. Each button calls
/// its operation on the form the operator worked in last, or, with `lthisformset`, on the form set that holds the
/// bar. The bar never takes the focus and handles no keys; the forms enable and hide its buttons.
class DataToolbar : public ToolBar {
public:
    DataToolbar();

    bool lthisformset = false;

    /// The form that the buttons work on now; null when the operator has worked in none.
    RecordOperations* target() const;
    /// Every button but `newreport`, which stays as it is.
    void enableButtons(bool enabled);
    /// Shows or hides one button; `newreport` starts hidden.
    void showButton(const QString& name, bool shown);

private:
    void remember(QWidget* focused);

    QPointer<QWidget> m_form;
};

/// The buttons of one table on a header-and-items form: add, edit, delete, print, exit, filter and copy. Add, edit
/// and delete first check that the signed-in user may change the table. A right-click on print chooses the printer
/// that every later print naming none goes to.
class RecordToolbar : public Container {
public:
    /// `store` says where a deletion is written.
    RecordToolbar(const QString& name, Cursor& table, WriteTarget store, const LegacyUser* user);

    Cursor& ctable;
    /// Runs the data-entry form on the current row; empty for none.
    std::function<void()> ceditform;
    /// "field=expression;..." stored into a new row; an expression may name the row's fields, and holds neither ";"
    /// nor "=".
    QString cdefaultvalue;
    bool appendmod = false;            ///< set by the hosting form while a new row is entered
    QString addsetfocus, editsetfocus; ///< the control that the hosting form focuses after add or edit
    bool ldeleteall = false;           ///< a right-click on delete offers to delete every row

    /// Each answers false when the rights refused it or the write failed.
    bool recordadd();
    bool recordedit();
    bool recorddelete();
    void replacedefaultvalue();
    void izlaz();
    /// What the print button prints: nothing here.
    virtual void recordprint() {}

    /// Asks, then deletes the current row.
    void deleteAsked();
    /// With `ldeleteall`, asks, then deletes every row, each write by itself, until one fails.
    void deleteAllAsked();

    Button& button(const QString& name);

private:
    RecordOperations* host() const;
    bool deleteCurrent();
    void refreshHost() const;
    bool mayChange() const;

    WriteTarget m_store;
    const LegacyUser* m_user;
    std::vector<std::unique_ptr<Button>> m_buttons;
};

} // namespace vestar
