#pragma once

#include <QColor>
#include <QPointer>
#include <QToolBar>

#include <functional>
#include <memory>

class QMainWindow;
class QMenu;
class QAction;
class QAbstractButton;
class QGroupBox;
class QTabWidget;

namespace vestar {

/// A command bar that offers the buttons of a toolbar: each item presses its button and shows the button's picture,
/// caption and whether it is shown and enabled. Its items can be chosen only while it is available.
class MirrorBar : public QToolBar {
public:
    explicit MirrorBar(const QToolBar& mirrored);

    /// The form that the bar serves makes its items available while it has the focus; a new bar is unavailable.
    void setAvailable(bool available);
    bool available() const { return m_available; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    struct Item {
        QAction* item;
        QPointer<QAction> shown; ///< the button's action on the mirrored toolbar
        QPointer<QAbstractButton> button;
    };

    bool m_available = false;
    std::vector<Item> m_items;
};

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
    /// The ribbon that stands in place of the main menu, made when there is none.
    QTabWidget& ribbon(const QString& name);
    /// A tab of the ribbon, made when missing.
    QWidget& ribbonTab(QTabWidget& ribbon, const QString& name, const QString& caption);
    /// A group of controls on a tab of the ribbon, side by side.
    QGroupBox& addRibbonGroup(QWidget& tab, const QString& name, const QString& caption,
                              const std::vector<QWidget*>& controls);
    /// A visible item that runs `action` and is ticked while `checked` holds.
    QAction& addItem(QMenu& pad, const QString& caption, std::function<void()> action, std::function<bool()> checked);
    void setTheme(int number);
    void setTheme(int number, int scheme);
    /// The colour of a page, which follows the theme.
    QColor pageColour() const;
    /// Gives the widget the page colour, now and whenever the theme changes, for as long as it lives.
    void paintPage(QWidget& page);
    /// Ticks each item whose condition holds now.
    void updateChecks() const;
    /// A command bar that mirrors the toolbar, for the form that owns the toolbar to show in its place.
    std::unique_ptr<MirrorBar> addCommandBar(const QToolBar& mirrored);

private:
    void paintPages();

    QMainWindow& m_window;
    std::vector<std::pair<QAction*, std::function<bool()>>> m_checks;
    std::vector<QPointer<QWidget>> m_pages;
};

/// What builds a main menu into the manager; it is given the menu's name.
using MenuProgram = std::function<void(CommandBarManager& manager, const QString& menuName)>;

/// The hidden form that holds the main window's command bars and offers the visual themes under "Theme". It starts
/// with theme 5 and colour scheme 2 whatever was chosen last; a choice is stored per user and program.
class MainForm : public QWidget {
public:
    /// `program` builds the menu named by the stem of `cmenuname`.
    MainForm(QMainWindow& window, const QString& cmenuname, const MenuProgram& program);
    ~MainForm() override;

    CommandBarManager cbm;

    /// An item of the pad `mnuTheme`, made first when missing; without a main menu the operator is told so.
    void addtheme(int nOfficeThema, int nOfficeColor, const QString& copisteme);
    void changetheme(int nOfficeThema, int nOfficeColor);

private:
    QMainWindow& m_window;
};

/// The program's main form while the host keeps one, the latest made; null otherwise. The forms of the data toolbar
/// offer its actions on a command bar of the main form's manager then.
MainForm* mainForm();

} // namespace vestar
