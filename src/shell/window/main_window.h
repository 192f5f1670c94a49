#pragma once

#include "framework/controller/window_host.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QStackedWidget;
class QTabWidget;

namespace vestar {

class StartPage;

/// The frame around everything: panels as tabs, and a status bar. The dashboard adds its menus and its navigator.
class MainWindow : public QMainWindow, public WindowHost {
public:
    MainWindow();
    ~MainWindow() override;

    void present(QWidget& window, Placement placement) override;
    void withdraw(QWidget& window) override;

    /// Null when no panel is open.
    QWidget* currentPanel() const;
    /// The panels from left to right, then the other windows.
    QWidgetList openWindows() const;

    /// Shows who works where, from app().
    void showContext();
    /// A line on the background, for what went wrong while the dashboard was built.
    void printLine(const QString& text);

    /// Asked when the window is to close; false keeps it open.
    std::function<bool()> mayClose;
    /// Runs `work` once from the event loop after the window was first painted, so that what start-up can leave
    /// until then does not keep the operator from the window. A window that is not painted within a second, as a
    /// minimised one, runs it then.
    void afterFirstPaint(std::function<void()> work);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void runAfterFirstPaint();
    void presentPanel(QWidget& panel);
    void turnPanels(int step);
    void showTitle(QWidget& panel);
    void showPanelsOrStartPage();
    void addStatusFields();

    QStackedWidget* m_centre;
    StartPage* m_startPage;
    QTabWidget* m_panels;
    QList<QPointer<QWidget>> m_windows;
    QList<QPointer<QWidget>> m_history; ///< of the panels, the one in front last
    QLabel* m_testMode = nullptr;
    QLabel* m_workArea = nullptr;
    QLabel* m_operator = nullptr;
    std::function<void()> m_afterFirstPaint;
};

} // namespace vestar
