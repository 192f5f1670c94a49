#pragma once

#include "framework/component/component.h"
#include "shell/dashboard/dashboard_file.h"

class QMenu;
class QToolBar;

namespace vestar {

class MainWindow;

/// Builds the menus, the navigator and the toolbar of a dashboard file into the main window, and runs their commands.
class Dashboard {
public:
    Dashboard(MainWindow& window, DashboardFile file);
    Q_DISABLE_COPY_MOVE(Dashboard)

    const DashboardFile& file() const { return m_file; }

    /// A command is one expression over doDashboardPanel(), doCompFactory(), doForm(), izlaz() and the registry's
    /// procedures. Throws when it fails.
    void run(const QString& command);

    /// Shows the component. With the option "name:..." a panel that is open under that name comes forward instead.
    /// Gives the one that is shown.
    Component doDashboardPanel(const Component& component, const QString& options = {});

    /// The navigation toolbar is there from the first call of the one until as many calls of the other.
    void showAppToolBar();
    void removeAppToolBar();

private:
    void addItems(QMenu& menu, const QList<DashboardEntry>& entries);
    void addNavigator(const QList<DashboardEntry>& folders);
    QToolBar* addNavigationToolBar();
    void runChosen(const QString& command);

    MainWindow& m_window;
    DashboardFile m_file;
    std::map<QString, std::weak_ptr<Controller>> m_namedPanels;
    QToolBar* m_toolBar = nullptr;
    int m_toolBarUsers = 0;
};

} // namespace vestar
