/*
 * Builds the menus, the navigator and the navigation toolbar of the main window from a
 * DashboardFile and carries out what is chosen there. Menu items and navigator entries pass their
 * command text to runChosen(), which runs it as an expression in a CommandScope; functions of that
 * scope come back to doDashboardPanel() to show a component. The toolbar's buttons bypass
 * expressions and give a task to the form in the current panel. The toolbar lives as long as
 * someone uses it, and panels opened under a name are found again by it.
 */
#include "shell/dashboard/dashboard.h"

#include "framework/controller/form_controller.h"
#include "framework/look/icons.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/press.h"
#include "platform/expression/expression.h"
#include "shell/dashboard/command_scope.h"
#include "shell/dashboard/navigator.h"
#include "shell/window/error_window.h"
#include "shell/window/main_window.h"

#include <QDockWidget>
#include <QMenuBar>
#include <QToolBar>

namespace vestar {
namespace {

// The table below fills the flags by position, so their order here matters: group, refresh,
// validate.
struct NavigationButton {
    const char* name;
    const char* icon;
    const char* tip;
    const char* task;
    bool startsGroup = false;
    bool refreshes = false;
    /// The value being typed in the form's active control is taken, or refused, before the task.
    bool validates = false;
};

// The toolbar's handlers keep references to these entries, which therefore have to last as long as
// the program.
constexpr NavigationButton navigationButtons[] = {
    {"cmdnew", "new", "Novi", "NEW"},
    {"cmdedit", "edit", "Izmijeni", "EDIT", false, false, true},
    {"cmdsave", "save", "Snimi", "SAVE", false, false, true},
    {"cmdundo", "revert", "Poništi izmjene", "REVERT", false, false, true},
    {"cmddelete", "delete", "Obriši", "DELETE", false, false, true},
    {"cmdfind", "search", "Traži", "SEARCH", true},
    {"cmdfirst", "first", "Prvi", "MOVEFIRST"},
    {"cmdback", "previous", "Prethodni", "MOVEPREV", false, true},
    {"cmdnext", "next", "Sljedeći", "MOVENEXT", false, true},
    {"cmdlast", "last", "Zadnji", "MOVELAST", false, true},
};

/// A menu that no installed module has filled is not shown.
bool isEmptyGroup(const DashboardEntry& entry) {
    // Nothing is true of all of no children, so an entry with neither command nor children counts
    // as empty, and a group does when everything beneath it is empty.
    return entry.command.isEmpty() && std::ranges::all_of(entry.children, isEmptyGroup);
}

// Qt's menus show what follows the tab in the shortcut column, so a prompt "Snimi" with the label
// "Ctrl+S" appears as two columns.
QString menuText(const DashboardEntry& entry) {
    const bool hasLabel = !entry.keyName.isEmpty() && !entry.keyLabel.isEmpty();
    return hasLabel ? entry.prompt + '\t' + entry.keyLabel : entry.prompt;
}

/// From "name:partneri; style:D". Every panel is a tab, so a style changes nothing.
QString panelNameIn(const QString& options) {
    // The example splits into "name:partneri" and " style:D"; the first matches and gives
    // "partneri". The word `name` may be in any case, but the panel's name keeps its own.
    for (const QString& option : options.split(';'))
        if (option.section(':', 0, 0).trimmed().toLower() == "name")
            return option.section(':', 1, 1).trimmed();
    return {};
}

} // namespace

Dashboard::Dashboard(MainWindow& window, DashboardFile file) : m_window(window), m_file(std::move(file)) {
    // Read from m_file, since `file` has already been moved from.
    for (const DashboardEntry& pad : m_file.menus) {
        if (isEmptyGroup(pad))
            continue;
        QMenu* menu = window.menuBar()->addMenu(pad.prompt);
        menu->setObjectName(pad.name);
        addItems(*menu, pad.children);
    }
    if (m_file.folders)
        addNavigator(*m_file.folders);
    if (m_file.hasNavigationToolBar)
        showAppToolBar();
    for (const QString& problem : m_file.problems)
        window.printLine(problem);
}

void Dashboard::addItems(QMenu& menu, const QList<DashboardEntry>& entries) {
    for (const DashboardEntry& entry : entries) {
        if (entry.isSeparator()) {
            menu.addSeparator();
        } else if (!entry.command.isEmpty()) {
            QAction* item = menu.addAction(iconOf(entry), menuText(entry));
            item->setObjectName(entry.name);
            item->setShortcut(QKeySequence(entry.keyName, QKeySequence::PortableText));
            item->setStatusTip(entry.message);
            // The command is copied into the handler, and the connection ends with the menu item.
            QObject::connect(item, &QAction::triggered, item, [this, command = entry.command] { runChosen(command); });
        } else if (!isEmptyGroup(entry)) {
            QMenu* inner = menu.addMenu(iconOf(entry), entry.prompt);
            inner->setObjectName(entry.name);
            inner->menuAction()->setStatusTip(entry.message);
            addItems(*inner, entry.children);
        }
    }
}

void Dashboard::addNavigator(const QList<DashboardEntry>& folders) {
    auto* dock = new QDockWidget(&m_window);
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget in place of the title bar is how Qt hides it. Together with the features
    // turned off, the dock can be neither closed, moved nor floated.
    dock->setTitleBarWidget(new QWidget(dock));
    dock->setWidget(new Navigator(folders, [this](const QString& command) { runChosen(command); }));
    m_window.addDockWidget(Qt::LeftDockWidgetArea, dock);
}

// Counts its users: two calls make one toolbar, which stays after the first removeAppToolBar() and
// goes with the second.
void Dashboard::showAppToolBar() {
    if (m_toolBarUsers++ == 0)
        m_toolBar = addNavigationToolBar();
}

void Dashboard::removeAppToolBar() {
    // A removal without a matching call is ignored, so the count never falls below zero. The
    // pointer is cleared at once, but the bar is deleted later from the event loop, so a button
    // whose handler led here is not destroyed while it still runs.
    if (m_toolBarUsers > 0 && --m_toolBarUsers == 0)
        std::exchange(m_toolBar, nullptr)->deleteLater();
}

QToolBar* Dashboard::addNavigationToolBar() {
    QToolBar* bar = m_window.addToolBar("Navigation");
    bar->setObjectName("navigation");
    bar->setMovable(false);
    for (const NavigationButton& button : navigationButtons) {
        if (button.startsGroup)
            bar->addSeparator();
        QAction* action = bar->addAction(icon(button.icon), button.tip, bar, [this, &button] {
            // Only the form whose window is the current panel gets the task; without such a form
            // the button does nothing. The return ends the walk through the forms right after the
            // task, which may itself open or close some.
            for (const auto& form : FormController::shownForms())
                if (&form->window() == m_window.currentPanel()) {
                    if (Node* active = form->activeNode(); active && button.validates)
                        runGuarded([&] { active->procDataEntry(); });
                    form->execTask(button.task);
                    if (button.refreshes)
                        runGuarded([&] { form->refreshForm(); });
                    return;
                }
        });
        bar->widgetForAction(action)->setObjectName(button.name);
    }
    return bar;
}

// Entry point for menu and navigator handlers. Errors are handled here because an exception must
// not pass through Qt's event loop, while run() lets them through to its caller.
void Dashboard::runChosen(const QString& command) {
    const OperatorPress press;
    handlingErrors([&] { run(command); });
}

void Dashboard::run(const QString& command) {
    const Operation operation(command);
    // The scope is a temporary that lives until evaluate() returns, so every command starts with
    // no components, and handles cannot pass from one command to another.
    Expression(command, "naredba izbornika").evaluate(CommandScope(*this, m_window));
}

// With a name whose panel is still open, that panel is shown and returned, and `component` is left
// aside. Otherwise `component` takes over the name. The table does not keep panels alive, so a
// name whose panel is gone or released is free again.
Component Dashboard::doDashboardPanel(const Component& component, const QString& options) {
    Component shown = component;
    if (const QString name = panelNameIn(options); !name.isEmpty()) {
        if (const Component open = m_namedPanels[name].lock(); open && !open->isReleased())
            shown = open;
        m_namedPanels[name] = shown;
    }
    // A null component is passed back to the caller without anything being shown.
    if (shown)
        shown->show();
    return shown;
}

} // namespace vestar
