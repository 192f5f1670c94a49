#pragma once

#include "data/database/db.h"
#include "shell/dashboard/dashboard_file.h"
#include "shell/startup/work_areas.h"

#include <functional>
#include <memory>
#include <optional>

namespace vestar {

class Dashboard;
class LookupCache;
class MainWindow;
class Registry;
class Schema;

/// The work areas on offer, with the first of them, which the chooser proposes, opening.
struct OfferedAreas {
    QList<WorkArea> areas; ///< empty when none can be read: the start then reads them itself, and tells why
    DatabaseOpening proposed;
    /// The proposed area's look-ups, read on its thread; empty when that read failed. Its own until `proposed` is
    /// taken.
    std::shared_ptr<std::optional<LookupCache>> proposedLookups;
};

/// What the start reads before the program is made, so that it is read on threads of their own while the window is
/// made: the work areas on offer and the dashboard.
struct StartAhead {
    QString edition;
    std::future<OfferedAreas> offered;    ///< not valid when the start is to read them itself
    std::future<DashboardFile> dashboard; ///< not valid when the operator is to be asked for its file
    std::future<void> commands;           ///< the table of the standard commands, made
    std::future<void> opening;            ///< the thread that reads the areas and opens the proposed one
};

/// Begins reading the work areas on offer, opening the proposed one, and making the table of the standard commands.
/// It needs no application, so that the program begins it before it makes one: the area is open by the time it is
/// chosen.
StartAhead readAhead(const QString& edition);
/// What needs the application: begins reading the dashboard, and drawing the start page's logo and the login form's
/// picture, each on a thread of its own.
void readAheadOnScreen(StartAhead& ahead);

/// One run of the program. Making it installs the modules and the main window; ending it rolls back what is open,
/// releases every form and closes the work area. There is one at a time.
class Program {
public:
    /// `extraModule` is installed after the program's own.
    explicit Program(const QString& edition, const std::function<void(Registry&)>& extraModule = {});
    ~Program();
    Q_DISABLE_COPY_MOVE(Program)

    /// Every step below, with the operator choosing the work area and logging in. False when the program is to end;
    /// the operator has then been told why, or has cancelled. The last step, catchUp(), runs from the event loop
    /// once the dashboard has been painted. What was read `ahead` for the program's edition is not read again.
    bool start(StartAhead ahead = {});

    // The steps, in their order. Those that can end the program throw.

    void openWorkArea(const WorkArea& area);
    /// Loads the context of the operator who logged in, and what the modules need before their first use.
    void beginSession(const QString& operatorId);
    void loadDashboard();
    /// What can wait until the operator sees the dashboard: the JIRs that this workstation holds are stored with their
    /// invoices, the local copies of the reference tables are brought up to date, then startG2b(). A failure is
    /// logged, and work goes on.
    void catchUp();
    /// Probes the G2B client, fixes the G2B settings and reads what the desktop client holds.
    void startG2b();

    MainWindow& window() const { return *m_window; }
    /// After loadDashboard().
    Dashboard& dashboard() const { return *m_dashboard; }

private:
    std::optional<WorkArea> askForWorkArea(std::future<OfferedAreas> ahead);
    void showCaption();

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<Dashboard> m_dashboard;
    /// The area that the chooser proposes, opened while the operator chooses.
    DatabaseOpening m_proposedArea;
    std::shared_ptr<std::optional<LookupCache>> m_proposedLookups;
    std::future<DashboardFile> m_dashboardFile;
};

/// The tables of the installed modules.
Schema installedSchema();

} // namespace vestar
