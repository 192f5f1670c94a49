/*
 * Builds the main window's menus, keeps their ticks current and recolours the registered pages
 * when the theme changes. MainForm lets the menu program fill its CommandBarManager first and then
 * adds a theme item for each row of the table. Choosing one runs changetheme(), which goes through
 * setTheme() to paintPages() and stores the choice. MirrorBar works apart from the themes: it
 * relays clicks to a toolbar's buttons and follows their state.
 */
#include "legacy/shell_parts/main_form.h"

#include "data/settings/setting_store.h"
#include "platform/environment/prompts.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabWidget>

namespace vestar {
namespace {

// One entry of the theme menu. The scheme matters only for themes above 5; for the others it just
// becomes part of the item's object name.
struct ThemeRow {
    int theme;
    int scheme;
    const char* label;
};

const ThemeRow themes[] = {
    {0, 0, "Office XP Visual Theme "},
    {1, 0, " Office 2000 Visual Theme"},
    {2, 0, "Office 2003 Visual Theme"},
    {3, 0, "Windows XP Visual Theme"},
    {4, 0, "Office 2003 on Windows XP (Luna) Visual Theme"},
    {5, 0, "Visual Studio 2005 Visual Theme"},
    {6, 0, "Office 2007 Visual Theme (Blue)"},
    {6, 1, "Office 2007 Theme (Black)"},
    {6, 2, "Office 2007 Theme (Aqua)"},
    {6, 3, "Office 2007 Visual Theme (Silver)"},
    {7, 0, "Office 2007 Ribbon Visual Theme"},
};

// The page colour of each theme up to 5, and of each colour scheme of the later ones.
const QColor themeColours[] = {"#f0f0f0", "#d4d0c8", "#e3effe", "#ece9d8", "#dbe6f4", "#f5f5f5"};
const QColor schemeColours[] = {"#dfe9f5", "#d7d7d7", "#d9f0ee", "#e8eaee"};

// Set by the latest MainForm made and cleared by its destructor.
MainForm* currentMainForm = nullptr;

} // namespace

MainForm* mainForm() {
    return currentMainForm;
}

// Picture and caption are read once, here; follow() later carries over only whether a button is
// shown and enabled. Entries of the toolbar that are not buttons, such as separators, are left
// out.
MirrorBar::MirrorBar(const QToolBar& mirrored) : QToolBar("commandbar") {
    setObjectName("commandbar");
    setMovable(false);
    setFloatable(false);
    for (QAction* shown : mirrored.actions()) {
        auto* button = qobject_cast<QAbstractButton*>(mirrored.widgetForAction(shown));
        if (!button)
            continue;
        QAction* item = addAction(button->icon(), button->text().isEmpty() ? button->toolTip() : button->text());
        if (QWidget* itemButton = widgetForAction(item))
            itemButton->setObjectName(button->objectName());
        // The guarded pointer lets the bar outlive the toolbar's buttons: once a button is gone,
        // its item does nothing.
        QObject::connect(item, &QAction::triggered, this, [button = QPointer(button)] {
            if (button)
                button->click();
        });
        QObject::connect(shown, &QAction::changed, this, [this] { follow(); });
        // Enabling or disabling a button reaches the bar as an event on the button, while hiding
        // it arrives through the action's changed signal above.
        button->installEventFilter(this);
        m_items.push_back({item, shown, button});
    }
    follow();
}

void MirrorBar::setAvailable(bool available) {
    m_available = available;
    follow();
}

bool MirrorBar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::EnabledChange)
        follow();
    return QToolBar::eventFilter(watched, event);
}

void MirrorBar::follow() {
    for (const Item& entry : m_items) {
        // A button on a toolbar hides through its action there.
        entry.item->setVisible(entry.button && entry.shown && entry.shown->isVisible());
        // All three must hold, so the items of a new bar stay disabled until setAvailable(true),
        // even where their buttons are enabled.
        entry.item->setEnabled(m_available && entry.button && entry.button->isEnabled());
    }
}

CommandBarManager::CommandBarManager(QMainWindow& window) : m_window(window) {}

QMenu* CommandBarManager::pad(const QString& name) const {
    // A ribbon may stand in place of the menu bar, and asking the window for its menu bar would replace it.
    if (auto* bar = qobject_cast<QMenuBar*>(m_window.menuWidget()))
        return bar->findChild<QMenu*>(name, Qt::FindDirectChildrenOnly);
    return nullptr;
}

QTabWidget& CommandBarManager::ribbon(const QString& name) {
    if (auto* shown = qobject_cast<QTabWidget*>(m_window.menuWidget()); shown && shown->objectName() == name)
        return *shown;
    auto* made = new QTabWidget;
    made->setObjectName(name);
    made->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    // The window discards the menu bar or other ribbon that stood here, so references to its pads
    // or tabs must not be used afterwards.
    m_window.setMenuWidget(made);
    return *made;
}

QWidget& CommandBarManager::ribbonTab(QTabWidget& ribbon, const QString& name, const QString& caption) {
    for (int index = 0; index < ribbon.count(); ++index)
        if (ribbon.widget(index)->objectName() == name)
            return *ribbon.widget(index);
    auto* tab = new QWidget;
    tab->setObjectName(name);
    auto* row = new QHBoxLayout(tab);
    // This stretch stays the last entry of the row; addRibbonGroup() relies on it.
    row->addStretch();
    ribbon.addTab(tab, caption);
    return *tab;
}

QGroupBox& CommandBarManager::addRibbonGroup(QWidget& tab, const QString& name, const QString& caption,
                                             const std::vector<QWidget*>& controls) {
    auto* group = new QGroupBox(caption);
    group->setObjectName(name);
    auto* row = new QHBoxLayout(group);
    for (QWidget* control : controls)
        row->addWidget(control);
    // Before the stretch that keeps the groups at the left.
    auto* groups = static_cast<QHBoxLayout*>(tab.layout());
    groups->insertWidget(groups->count() - 1, group);
    return *group;
}

QMenu& CommandBarManager::addPad(const QString& name, const QString& caption) {
    QMenu* menu = m_window.menuBar()->addMenu(QString(caption).replace("\\<", "&"));
    menu->setObjectName(name);
    // A condition can change without any item being chosen, so the ticks are worked out again each
    // time the pad opens.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [this] { updateChecks(); });
    return *menu;
}

// `checked` must hold a function, since updateChecks() calls it without testing it, the first time
// before this method returns.
QAction& CommandBarManager::addItem(QMenu& pad, const QString& caption, std::function<void()> action,
                                    std::function<bool()> checked) {
    QAction* item = pad.addAction(caption);
    item->setCheckable(true);
    // Qt flips the tick of a checkable action by itself when it is clicked. Working the ticks out
    // again after the action corrects that, so choosing the current theme a second time leaves it
    // ticked.
    QObject::connect(item, &QAction::triggered, item, [action = std::move(action), this] {
        action();
        updateChecks();
    });
    m_checks.emplace_back(item, std::move(checked));
    updateChecks();
    return *item;
}

void CommandBarManager::updateChecks() const {
    for (const auto& [item, checked] : m_checks)
        item->setChecked(checked());
}

std::unique_ptr<MirrorBar> CommandBarManager::addCommandBar(const QToolBar& mirrored) {
    auto bar = std::make_unique<MirrorBar>(mirrored);
    paintPage(*bar);
    return bar;
}

void CommandBarManager::setTheme(int number) {
    theme = number;
    paintPages();
}

void CommandBarManager::setTheme(int number, int scheme) {
    // The one-argument form leaves colorScheme alone; here both are set before painting, so the
    // pages are painted once with the final pair.
    theme = number;
    colorScheme = scheme;
    paintPages();
}

void CommandBarManager::paintPage(QWidget& page) {
    // Entries of destroyed pages are dropped here, whenever a page is added; paintPages() merely
    // skips them.
    std::erase_if(m_pages, [](const QPointer<QWidget>& painted) { return !painted; });
    m_pages.emplace_back(&page);
    // Without this a child widget would let its parent's background show through instead of the
    // palette's window colour.
    page.setAutoFillBackground(true);
    paintPages();
}

void CommandBarManager::paintPages() {
    const QColor colour = pageColour();
    for (const QPointer<QWidget>& page : m_pages) {
        if (!page)
            continue;
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, colour);
        page->setPalette(palette);
    }
}

// Theme 3 gives the fourth theme colour whatever the scheme is, while theme 6 with scheme 1 gives
// the second scheme colour. Numbers out of range are held to the nearest valid index.
QColor CommandBarManager::pageColour() const {
    if (theme > 5)
        return schemeColours[std::clamp(colorScheme, 0, 3)];
    return themeColours[std::clamp(theme, 0, 5)];
}

MainForm::MainForm(QMainWindow& window, const QString& cmenuname, const MenuProgram& program)
    : cbm(window), m_window(window) {
    setObjectName("_mainform");
    hide();
    currentMainForm = this;
    const QString stem = QFileInfo(cmenuname).completeBaseName();
    if (program)
        program(cbm, stem);
    cbm.mainMenu = stem;
    cbm.mainMenu = cmenuname;
    cbm.officeFrame = false;
    // The first call leaves scheme 2 behind and the second changes only the theme, which gives
    // theme 5 with scheme 2.
    cbm.setTheme(7, 2);
    cbm.setTheme(5);
    cbm.paintPage(m_window);
    // addtheme() refuses to work while mainMenu is empty, so the name has to be set before this
    // loop.
    for (const ThemeRow& row : themes)
        addtheme(row.theme, row.scheme, row.label);
}

MainForm::~MainForm() {
    // A newer form may have taken the place already, and it must stay when an older one goes.
    if (currentMainForm == this)
        currentMainForm = nullptr;
}

void MainForm::addtheme(int nOfficeThema, int nOfficeColor, const QString& copisteme) {
    if (cbm.mainMenu.isEmpty()) {
        tell("Glavni izbornik nije definiran", Question::Icon::Warning);
        return;
    }
    QMenu* pad = cbm.pad("mnuTheme");
    if (!pad)
        pad = &cbm.addPad("mnuTheme", "\\<Theme");
    QAction& item = cbm.addItem(
        *pad, QString("(%1) %2").arg(nOfficeThema).arg(copisteme),
        [this, nOfficeThema, nOfficeColor] { changetheme(nOfficeThema, nOfficeColor); },
        [this, nOfficeThema, nOfficeColor] {
            // Up to theme 5 the scheme is ignored, because it may be left from an earlier choice:
            // at theme 5 with scheme 2, the item made for 5 and 0 is still ticked.
            return cbm.theme == nOfficeThema && (nOfficeThema <= 5 || cbm.colorScheme == nOfficeColor);
        });
    item.setObjectName(QString("theme%1_%2").arg(nOfficeThema).arg(nOfficeColor));
}

void MainForm::changetheme(int nOfficeThema, int nOfficeColor) {
    if (nOfficeThema > 5) {
        cbm.setTheme(nOfficeThema, nOfficeColor);
        cbm.officeFrame = true;
    } else {
        cbm.setTheme(nOfficeThema);
        cbm.officeFrame = false;
    }
    // The manager's values are stored, not the arguments. Choosing theme 6 with scheme 3 and then
    // theme 2 stores theme 2 with scheme 3.
    saveSetting(cbm.theme, "visualtheme", {.user = true, .program = true});
    saveSetting(cbm.colorScheme, "colorscheme", {.user = true, .program = true});
    cbm.updateChecks();
}

} // namespace vestar
