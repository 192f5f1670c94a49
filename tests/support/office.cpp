/*
 * Runs the whole program inside a test and works it as an operator would. The constructor installs
 * a work area and start() opens it; after that, actions pass through act(), which brings the main
 * window forward, performs the action under the Desktop driver and answers with the window then in
 * front. Desktop is shared and keeps the steps queued for modal windows, so the destructor empties
 * that queue. What cannot be found or does not happen in time is thrown as DriverError, mostly
 * with what was there instead.
 */
#include "support/office.h"

#include "framework/controller/controller.h"
#include "shell/dashboard/dashboard.h"
#include "shell/startup/installation.h"
#include "shell/startup/program.h"
#include "shell/window/main_window.h"
#include "support/driver/controls.h"
#include "support/driver/desktop.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

namespace vestar {

using driver::Desktop;

namespace {

// Something that open() can choose, whether from the menu or the dashboard, with a path such as
// "/Šifrarnici/Države".
struct Choice {
    QString path;
    std::function<void()> choose;
};

void collectMenuItems(const QWidget& menu, const QString& path, QList<Choice>& choices) {
    for (QAction* item : menu.actions()) {
        const QString itemPath = path + '/' + driver::plainCaption(item->text());
        if (item->menu())
            collectMenuItems(*item->menu(), itemPath, choices);
        else if (!item->isSeparator())
            choices.append({itemPath, [item] { item->trigger(); }});
    }
}

// Menu items come before dashboard entries, so the menu wins where both end in the same text.
QList<Choice> choicesOf(Program& program) {
    QList<Choice> choices;
    collectMenuItems(*program.window().menuBar(), {}, choices);
    // The command is copied into the lambda, because `item` belongs to a temporary list that is
    // gone by the time the choice is made.
    for (const DashboardEntry& folder : program.dashboard().file().folders.value_or(QList<DashboardEntry>()))
        for (const DashboardEntry& item : folder.children)
            choices.append({'/' + folder.prompt + '/' + item.prompt,
                            [&program, command = item.command] { program.dashboard().run(command); }});
    return choices;
}

} // namespace

Office::Office(OfficeOptions given) : options(std::move(given)) {
    Desktop::instance();
    if (options.location.isEmpty())
        options.location = QDir::current().absoluteFilePath("TestData/data.sqlite");
    {
        // The installing program lives in this block alone and has ended before start() creates
        // the one under test. Both get the test's module, so that its tables are installed too.
        Program installer(options.edition, options.module);
        installWorkArea(installer, options.location,
                        options.rows == Rows::Sample ? Contents::Sample : Contents::SampleFirm);
    }
    start();
}

Office::~Office() {
    // Ended by hand, because members would be destroyed only after the check below.
    m_program.reset();
    // The queue is emptied in any case, so no steps reach the next test. While an exception is on
    // its way, unused steps are merely its consequence and are not reported.
    if (const int unused = Desktop::instance().dropExpectations(); unused > 0 && std::uncaught_exceptions() == 0)
        ADD_FAILURE() << unused << " modal window(s) expected with onDialog() never came";
}

void Office::start() {
    // What start-up has to say, about the missing card for one, is not the test's concern.
    const QStringList noticesSoFar = script().notices;
    m_program = std::make_unique<Program>(options.edition, options.module);
    Desktop::instance().perform([&] {
        m_program->openWorkArea({.name = "Test podaci",
                                 .location = options.location,
                                 .testMode = options.testMode,
                                 .localCache = {QDir::currentPath()}});
        m_program->beginSession(options.operatorId);
        m_program->loadDashboard();
        m_program->catchUp();
        m_program->window().show();
    });
    script().notices = noticesSoFar;
}

void Office::restart() {
    // Without this, start() would build the new program while the old one still lived, since the
    // assignment drops the old one last.
    m_program.reset();
    start();
}

Screen Office::act(const std::function<void()>& action) {
    Desktop::instance().bringForward(m_program->window());
    Desktop::instance().perform(action);
    return front();
}

// The text has to match whole parts from the end of the path: "Države" finds "/Šifrarnici/Države"
// but not "/Šifrarnici/Stare Države". The first match is taken, and letter case does not matter.
Screen Office::open(const QString& entry) {
    QStringList offered;
    for (const Choice& choice : choicesOf(*m_program)) {
        if (choice.path.endsWith('/' + driver::plainCaption(entry), Qt::CaseInsensitive))
            return act(choice.choose);
        offered << choice.path.mid(1);
    }
    throw DriverError(QString("The dashboard has no entry \"%1\", only:\n  %2").arg(entry, offered.join("\n  ")));
}

Screen Office::openComponent(const QString& component, const QString& module, const Record& parameters) {
    // The component is made inside the action, so that a modal window it opens meets the queued
    // steps.
    return act([&] {
        const ComponentRef named = ComponentRef::fromSourcePath(module);
        if (!m_program->dashboard().doDashboardPanel(
                doCompFactory(component, named.factoryClass, named.module, parameters)))
            throw DriverError(QString("The module \"%1\" gave no component \"%2\"").arg(module, component));
    });
}

Screen Office::run(const QString& command) {
    return act([&] { m_program->dashboard().run(command); });
}

Screen Office::front() const {
    Desktop::instance().perform([] {});
    return Screen(Desktop::instance().front());
}

Screen Office::panel() const {
    Desktop::instance().perform([] {});
    QWidget* shown = m_program->window().currentPanel();
    if (!shown)
        throw DriverError("No panel is open");
    return Screen(shown);
}

// Sends a real mouse click to the middle of the tab instead of setting the index, so the tab bar
// reacts as it does to the operator. The bar is found by its object name, and its parent must be
// the QTabWidget that holds the panel.
void Office::clickTabOf(const Screen& panel) const {
    auto& tabs = *mainWindow().widget().findChild<QTabBar*>("paneltabs");
    const int tab = dynamic_cast<QTabWidget&>(*tabs.parentWidget()).indexOf(&panel.widget());
    if (tab < 0)
        throw DriverError("The panel has no tab");
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
    QApplication::processEvents();
}

void Office::switchToAnotherProgram() {
    // A bare QWindow is no widget, so once it is active QApplication::activeWindow() gives null,
    // as when another program has the keys. It is gone again when this method returns.
    QWindow elsewhere;
    elsewhere.show();
    elsewhere.requestActivate();
    QApplication::processEvents();
    if (QApplication::activeWindow())
        throw DriverError("A window of the program stays active");
}

// Panels come first, then the other windows that are not among them already.
QWidgetList Office::openWindows() const {
    QWidgetList windows = m_program->window().openWindows();
    for (QWidget* window : Desktop::instance().windows())
        if (window != &m_program->window() && !windows.contains(window))
            windows << window;
    return windows;
}

// An exact title wins at once, otherwise the last title that contains the text. With "Luke" and
// "Luke 2" open, "Luke" gives the first and "Luk" the second.
Screen Office::window(const QString& caption) const {
    QWidget* found = nullptr;
    for (QWidget* window : openWindows()) {
        if (window->windowTitle() == caption)
            return Screen(window);
        if (window->windowTitle().contains(caption))
            found = window;
    }
    if (!found)
        throw DriverError(QString("No window is called \"%1\", only: %2").arg(caption, captions().join(" | ")));
    return Screen(found);
}

QStringList Office::captions() const {
    QStringList titles;
    for (const QWidget* window : openWindows())
        titles << window->windowTitle();
    return titles;
}

Screen Office::mainWindow() const {
    return Screen(&m_program->window());
}

void Office::onDialog(std::function<void(Screen)> steps) {
    vestar::onDialog(std::move(steps));
}

// The condition is tested before the deadline, so one that already holds costs no wait, and it
// gets a last test after the final pause. The pauses run under Desktop, so a window that a timer
// opens is handled as in any action.
void Office::waitUntil(const std::function<bool()>& condition, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            throw DriverError(QString("Waited %1 ms in vain.\n%2").arg(milliseconds).arg(front().describe()));
        Desktop::instance().perform([] { QTest::qWait(10); });
    }
}

QStringList formatFileRequests(const Screen& wizard, const ControlName& formatList, const QStringList& formats) {
    QStringList asked;
    for (const QString& format : formats) {
        // The empty name cancels the dialog and must be queued before the button is pressed. The
        // request is read in each round, before the next dialog replaces it.
        script().chooseFile("");
        wizard.choose(formatList, format).press("cmdchoose");
        asked << script().lastFileRequest();
    }
    return asked;
}

} // namespace vestar
