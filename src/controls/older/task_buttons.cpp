#include "controls/older/task_buttons.h"

#include "framework/context/app.h"
#include "framework/controller/controller.h"

#include <QPointer>
#include <QScopeGuard>

namespace vestar {
namespace {

using Locks = OlderButton::Locks;

struct TaskButtonRow {
    OlderTask kind;
    const char* name;
    const char* caption;
    const char* task;
    /// The key by which the forms send the same task themselves; without one, the caption's access key.
    std::optional<QKeyCombination> key;
    Locks locks = Locks::Itself;
    const char* toolTip = "";
};

constexpr TaskButtonRow taskButtons[] = {
    {OlderTask::New, "cmdnew", "Novi", "NEW", Qt::CTRL | Qt::Key_N},
    {OlderTask::Edit, "cmdedit", "Izmjena", "EDIT", Qt::CTRL | Qt::Key_I, Locks::Form},
    {OlderTask::Save, "cmdsave", "&Spremi", "SAVE", Qt::CTRL | Qt::Key_W},
    // Esc reverts too, but leaves a form beside it: the access key is the undo's own.
    {OlderTask::Undo, "cmdundo", "&Vrati", "REVERT", std::nullopt},
    {OlderTask::RetResult, "cmdretresult", "Vrati rezultat", "RETRESULT", QKeyCombination(Qt::Key_Return)},
    {OlderTask::Exit, "cmdexit", "Izlaz", "EXIT", QKeyCombination(Qt::Key_Escape), Locks::Nothing,
     "Zatvori aktivnu Formu"},
};

/// The action may end the widget.
void runDisabled(QPointer<QWidget> widget, const std::function<void()>& action) {
    const QPointer<QWidget> focused = widget->window()->focusWidget();
    if (focused && (focused == widget || widget->isAncestorOf(focused)))
        focused->clearFocus(); // else disabling would pass it on to the next field
    widget->setEnabled(false);
    const auto restore = qScopeGuard([&] {
        if (widget)
            widget->setEnabled(true);
        if (focused && !focused->window()->focusWidget())
            focused->setFocus();
    });
    action();
}

} // namespace

OlderButton::OlderButton(const QString& name, const QString& caption, std::function<void()> action, Locks locks)
    : Button(name, caption, action) {
    if (locks == Locks::Nothing)
        return;
    onClick = [this, action, locks] {
        // A form that is a panel is not a window of its own.
        const Controller* form = locks == Locks::Form ? controller() : nullptr;
        runDisabled(form ? form->nodeWidget() : this, action);
    };
}

OlderButton::~OlderButton() {
    app().profile.putSettings(
        UserProfile::pathOf(*this),
        {{"Top", y()}, {"Left", x()}, {"Height", height()}, {"Width", width()}, {"Visible", !isHidden()}});
}

Button* taskButton(OlderTask task) {
    const TaskButtonRow& row = *std::ranges::find(taskButtons, task, &TaskButtonRow::kind);
    struct Sender : OlderButton {
        explicit Sender(const TaskButtonRow& row)
            : OlderButton(
                  row.name, row.caption, [this, &row] { execTask(row.task); }, row.locks) {
            setToolTip(row.toolTip);
            if (row.key)
                showKey(*row.key);
        }
    };
    return new Sender(row);
}

} // namespace vestar
