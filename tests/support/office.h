#pragma once

#include "support/screen.h"
#include "support/test_support.h"

#include <functional>
#include <memory>

namespace vestar {

class Program;
class Registry;

enum class Rows {
    Starter, ///< those of every new work area, with the sample firm, its units and its operators
    Sample   ///< and the whole sample office
};

struct OfficeOptions {
    Rows rows = Rows::Starter;
    /// Installs a module of the test's own after the program's; its tables are created with the others.
    std::function<void(Registry&)> module = {};
    /// An empty database to use in place of a new SQLite file: `location()` of a BothEngines test.
    QString location = {};
    QString edition = "VESTAR";
    /// Who is logged in: "1" is the administrator Ana Horvat of unit "01", "2" Marko Kovačević of the same unit,
    /// "3" Ivana Babić of unit "02".
    QString operatorId = "1";
    bool testMode = true;
};

/// The whole program, started over a new work area in the test's working folder. While it lives, `db()`, `app()`
/// and the registry are the running program's.
///
///     struct Countries : testing::Test {
///         Office office;   // or: Office office{{.rows = Rows::Sample, .module = installOrders}};
///     };
///
///     TEST_F(Countries, NewRowIsListed) {
///         auto list = office.open("Države");
///         list.press("cmdnew").fill({{"isoa2", "XK"}, {"naziv", "Kosovo"}}).press("cmdsave").close();
///         EXPECT_EQ(list.cell("Naziv"), "Kosovo");
///     }
///
/// Questions, notices and file dialogs are answered by `script()` of support/test_support.h.
class Office {
public:
    explicit Office(OfficeOptions options = {});
    ~Office();
    Q_DISABLE_COPY_MOVE(Office)

    /// Chooses the dashboard's entry with this text ("Države", or "Šifrarnici/Države") and gives the front window.
    Screen open(const QString& entry);
    /// Shows a component that needs no dashboard entry: `office.openComponent("viewer", "orders")`.
    Screen openComponent(const QString& component, const QString& module, const Record& parameters = {});
    /// Runs a dashboard command.
    Screen run(const QString& command);

    /// The window that the operator would type into: a dialog, else the panel in front, else the main window.
    Screen front() const;
    /// The panel in front of the main window, whichever window has the keys.
    Screen panel() const;
    /// The open panel or window whose caption contains the text.
    Screen window(const QString& caption) const;
    /// Of the open panels and windows, without the main window.
    QStringList captions() const;
    Screen mainWindow() const;
    /// Clicks the tab of this panel, as the operator brings it to the front with the mouse.
    void clickTabOf(const Screen& panel) const;
    /// Another program comes to the front: no window of this one is active.
    static void switchToAnotherProgram();

    /// Says what to do in the next modal window, before the action that opens it. Several calls queue up.
    ///
    ///     office.onDialog([](Screen find) { find.fill("value", "HR").press("Traži"); });
    ///     list.press("cmdfind");
    ///
    /// A window that blocks with nothing queued, or that its steps leave open, is closed and the action throws
    /// DriverError. Steps that no window asked for fail the test at its end.
    void onDialog(std::function<void(Screen)> steps);

    /// Lets timers run until the condition holds; throws DriverError after the time.
    void waitUntil(const std::function<bool()>& condition, int milliseconds = 5000);

    /// Ends the program and starts it again over the same work area, as `options` then say.
    void restart();

    Program& program() const { return *m_program; }

    OfficeOptions options;

private:
    void start();
    QWidgetList openWindows() const;
    Screen act(const std::function<void()>& action);

    std::unique_ptr<Program> m_program;
};

/// What "Odabir" of a wizard that reads files asks, "title|prompt|accept button|extension", with each of the formats
/// chosen in turn in its list and the dialog cancelled.
QStringList formatFileRequests(const Screen& wizard, const ControlName& formatList, const QStringList& formats);

} // namespace vestar
