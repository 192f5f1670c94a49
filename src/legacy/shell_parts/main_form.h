#pragma once

#include <QColor>
#include <QWidget>

#include <functional>

class QMainWindow;
class QMenu;
class QAction;

namespace vestar {

/// The command bars of the main window: its main menu of pads and items, and the visual theme with its colour
/// scheme, which give the colours of the window and of the forms' pages.
class CommandBarManager {
public:
    explicit CommandBarManager(QMainWindow& window);

    /// The name of the main menu; empty while there is none.
    QString mainMenu;
    int theme = 0, colorScheme = 0;
    bool officeFrame = false;

    /// The pad of that name; null when there is none.
    QMenu* pad(const QString& name) const;
    /// A visible pad; "\\<" marks its access key.
    QMenu& addPad(const QString& name, const QString& caption);
    /// A visible item that runs `action` and is ticked while `checked` holds.
    QAction& addItem(QMenu& pad, const QString& caption, std::function<void()> action, std::function<bool()> checked);
    void setTheme(int number);
    void setTheme(int number, int scheme);
    /// The colour of a page, which follows the theme.
    QColor pageColour() const;
    /// Ticks each item whose condition holds now.
    void updateChecks() const;

private:
    QMainWindow& m_window;
    std::vector<std::pair<QAction*, std::function<bool()>>> m_checks;
};

/// What builds a main menu into the manager; it is given the menu's name.
using MenuProgram = std::function<void(CommandBarManager& manager, const QString& menuName)>;

/// The hidden form that holds the main window's command bars and offers the visual themes under "Theme". It starts
/// with theme 5 and colour scheme 2 whatever was chosen last; a choice is stored per user and program.
class MainForm : public QWidget {
public:
    /// `program` builds the menu named by the stem of `cmenuname`.
    MainForm(QMainWindow& window, const QString& cmenuname, const MenuProgram& program);

    CommandBarManager cbm;

    /// An item of the pad `mnuTheme`, made first when missing; without a main menu the operator is told so.
    void addtheme(int nOfficeThema, int nOfficeColor, const QString& copisteme);
    void changetheme(int nOfficeThema, int nOfficeColor);

private:
    QMainWindow& m_window;
};

} // namespace vestar
