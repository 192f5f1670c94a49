/*
 * Works a window as an operator would and reads back what it shows. An action looks its control up
 * by name, has reach() bring it forward and refuse it if hidden or disabled, and then runs inside
 * act(), which compares the front window before and after to decide which screen the caller gets.
 * The queries skip reach(), so they turn no page and also read a control that is disabled. A
 * Screen holds just a guarded pointer to its widget; the desktop that runs the actions is shared
 * by all screens.
 */
#include "support/screen.h"

#include "support/driver/controls.h"
#include "support/driver/desktop.h"
#include "support/driver/fit.h"
#include "support/driver/input.h"

#include "controls/commands/button.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

namespace vestar {

using namespace driver;

namespace {

Desktop& desktop() {
    return Desktop::instance();
}

void clickButton(QAbstractButton& button) {
    // A check box or option takes clicks on its mark and caption only. In a box 400 wide with a
    // short caption the centre, x = 200, would hit nothing, so the click goes to the mark at the
    // left edge.
    const bool hasIndicator = dynamic_cast<QCheckBox*>(&button) || dynamic_cast<QRadioButton*>(&button);
    click(button, hasIndicator ? QPoint(6, button.height() / 2) : button.rect().center());
}

/// As Tab would, but also where Tab is taken as text or has nowhere to go.
void leave(QWidget& input) {
    // Leaving runs the form's own handlers, which may delete the input.
    const QPointer<QWidget> alive = &input;
    // An open popup would take the Tab key in place of the input.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    // Text editors have this property and take Tab as text while it is false; an input without it
    // is left by Tab.
    if (const QVariant tabLeaves = input.property("tabChangesFocus"); !tabLeaves.isValid() || tabLeaves.toBool())
        pressKeys("Tab");
    // Still focused means that Tab was not pressed or found no other control, yet the input must
    // lose the focus for its leaving to be noticed.
    if (alive && alive->hasFocus())
        alive->clearFocus();
}

/// Goes through the drop-down list, so that the box reports a choice of the operator.
void pickInCombo(QComboBox& combo, int index) {
    combo.showPopup();
    combo.view()->setCurrentIndex(combo.model()->index(index, combo.modelColumn()));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QKeyEvent shortcut(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier);
    // Sending the first event may already accept the entry and close the list. The key press
    // follows only if the list still exists and is in sight, so that the choice is not made twice.
    const QPointer<QAbstractItemView> view = combo.view();
    QApplication::sendEvent(view, &shortcut);
    if (view && view->isVisible())
        QApplication::sendEvent(view, &enter);
}

// Null when the widget neither has a menu nor is one; choose() and entries() then turn to its
// items.
QMenu* menuOf(QWidget& button) {
    if (auto* push = dynamic_cast<QPushButton*>(&button))
        return push->menu();
    auto* tool = dynamic_cast<QToolButton*>(&button);
    return tool ? tool->menu() : dynamic_cast<QMenu*>(&button);
}

// choose() clicks by position in this list and entries() gives its texts, so both must go on using
// the same order.
QModelIndexList itemsOf(QWidget& input) {
    if (auto* combo = dynamic_cast<QComboBox*>(&input))
        return entriesOf(*combo->model(), combo->modelColumn());
    auto* view = dynamic_cast<QAbstractItemView*>(&input);
    return view && view->model() ? entriesOf(*view->model()) : QModelIndexList();
}

} // namespace

void onDialog(std::function<void(Screen)> steps) {
    desktop().expectDialog(std::move(steps));
}

void withDialogs(const std::function<void()>& code) {
    desktop().perform(code);
}

// Asks for the shared desktop already here, not only when the first action needs it.
Screen::Screen(QWidget* widget) : m_widget(widget) {
    desktop();
}

// Throws only once the widget is deleted. A window that is closed but still exists passes here,
// and reach() is what refuses it.
QWidget& Screen::widget() const {
    if (!m_widget)
        fail("This window is closed");
    return *m_widget;
}

// Describes this screen's own widget while it exists, otherwise the window in front, so that the
// error shows where the steps ended up.
void Screen::fail(const QString& problem) const {
    QWidget* shown = m_widget ? m_widget.data() : desktop().front();
    throw DriverError(problem + ".\n" + (shown ? driver::describe(*shown) : "Nothing is on the screen."));
}

QWidget& Screen::find(const ControlName& name) const {
    QWidget* found = findControl(widget(), name.text);
    if (!found)
        fail(QString("There is no control \"%1\"").arg(name.text));
    return *found;
}

// The order matters: coming forward may turn a page and run the form's code, so whether the
// control is enabled is asked only afterwards.
QWidget& Screen::reach(QWidget& control, const QString& name) const {
    if (!isOpen())
        fail("This window is closed");
    if (!isReachable(control, widget()))
        fail(QString("\"%1\" is hidden").arg(name));
    desktop().bringForward(control);
    if (!control.isEnabled())
        fail(QString("\"%1\" is disabled").arg(name));
    return control;
}

// The name may find a label or another holder, so inputOf() gives the widget that takes the focus.
// Taking it can run handlers that delete the input, hence the guarded pointer and the second
// check.
QWidget& Screen::enter(const ControlName& name) const {
    const QPointer<QWidget> input = &reach(inputOf(find(name)), name.text);
    desktop().perform([&] { input->setFocus(Qt::TabFocusReason); });
    if (!input)
        fail(QString("\"%1\" went away when it took the focus").arg(name.text));
    return *input;
}

// Gives the front window if it is another one than before, or if this screen has closed; otherwise
// this screen. A button that opens a dialog gives the dialog, closing that dialog gives the window
// beneath, and a plain edit keeps the caller's screen, even one made by within(). With nothing in
// front the caller also keeps its own.
Screen Screen::act(const std::function<void()>& action) const {
    const QPointer<QWidget> before = desktop().front();
    desktop().perform(action);
    QWidget* after = desktop().front();
    return after && (after != before || !isOpen()) ? Screen(after) : *this;
}

Screen Screen::press(const ControlName& button) const {
    auto* target = dynamic_cast<QAbstractButton*>(&inputOf(find(button)));
    if (!target)
        fail(QString("\"%1\" is no button").arg(button.text));
    reach(*target, button.text);
    return act([&] { clickButton(*target); });
}

// Each field is looked up on this screen, even if filling the one before opened another window.
Screen Screen::fill(const Record& values) const {
    for (const QString& name : values.names())
        fill(name, values.at(name));
    return *this;
}

Screen Screen::fill(const ControlName& field, const Value& value) const {
    QWidget& input = enter(field);
    if (!isEditable(input))
        fail(QString("\"%1\" is read-only").arg(field.text));

    // The new value may make the form delete this input, so it is checked again before it is left.
    const QPointer<QWidget> alive = &input;
    const auto* combo = dynamic_cast<QComboBox*>(&input);
    return act([&] {
        if (auto* box = dynamic_cast<QAbstractButton*>(&input)) {
            // A click toggles, so a box that already has the wanted state is not touched.
            if (box->isChecked() != value.logical())
                clickButton(*box);
        } else if (combo && !combo->isEditable()) {
            // A list that takes no typing is chosen from instead. This runs an action within the
            // action, and choose() enters the field again.
            choose(field, asTyped(value));
        } else {
            overtype(asTyped(value));
        }
        // If the input has already lost the focus, for example to a window that the value opened,
        // there is nothing to leave.
        if (alive && alive->hasFocus())
            leave(input);
    });
}

// The field keeps the focus, so whatever the form does on leaving it has not happened yet.
Screen Screen::type(const ControlName& field, const QString& text) const {
    enter(field);
    return act([&] { overtype(text); });
}

Screen Screen::type(const QString& text) const {
    takeKeys();
    return act([&] { typeText(text); });
}

Screen Screen::key(const QString& keys) const {
    takeKeys();
    return act([&] { pressKeys(keys); });
}

// Leaves the focus alone if it is on this screen already, so that successive keys go to the same
// control. Otherwise it returns to the control that last had it here, or to the screen's own input
// if none had.
void Screen::takeKeys() const {
    QWidget& root = reach(widget(), caption());
    const QWidget* focus = QApplication::focusWidget();
    if (focus != &root && !root.isAncestorOf(focus))
        desktop().perform([&] { (root.focusWidget() ? root.focusWidget() : &inputOf(root))->setFocus(); });
}

Screen Screen::focus(const ControlName& control) const {
    enter(control);
    return *this;
}

// Climbs from the control found to the nearest widget that is a page of a tab frame, so the name
// of a control on the page serves too. The climb ends at this screen's own widget, which is itself
// still tried.
Screen Screen::page(const ControlName& page) const {
    QWidget* target = &find(page);
    while (target && !frameOf(*target))
        target = target == m_widget ? nullptr : target->parentWidget();
    if (!target)
        fail(QString("\"%1\" is no page").arg(page.text));
    QTabWidget& frame = *frameOf(*target);
    if (!isReachable(*target, widget()) || !isEditable(*target))
        fail(QString("The page \"%1\" is hidden or disabled").arg(page.text));
    // The frame is brought forward, not the page, which may be behind another one until the action
    // turns to it.
    reach(frame, page.text);
    return act([&] { frame.setCurrentWidget(target); });
}

Screen Screen::choose(const ControlName& control, const QString& entry) const {
    QWidget& input = enter(control);
    const QStringList offered = entries(control);
    // The first match wins, with outer spaces ignored.
    const auto found = std::ranges::find_if(
        offered, [&](const QString& text) { return text.trimmed() == entry.trimmed() || sameCaption(text, entry); });
    if (found == offered.end())
        fail(QString("\"%1\" has no entry \"%2\", only: %3").arg(control.text, entry, offered.join(" | ")));

    // The position counts in entries(), which lists a menu's actions, separators included, or the
    // items in the order of itemsOf(). It therefore fits either list below.
    const int position = int(found - offered.begin());
    return act([&] {
        if (QMenu* menu = menuOf(input)) {
            menu->actions()[position]->trigger();
        } else if (auto* combo = dynamic_cast<QComboBox*>(&input)) {
            pickInCombo(*combo, position);
        } else {
            // The cast cannot fail here: a widget that is no menu, combo box or item view has no
            // entries and was refused above.
            auto& view = dynamic_cast<QAbstractItemView&>(input);
            const QModelIndex item = itemsOf(view)[position];
            view.scrollTo(item);
            // Aims at the part of the item in sight. An item 600 wide in a view 200 wide is
            // clicked at x = 99, not at 299, which lies outside.
            click(*view.viewport(), (view.visualRect(item) & view.viewport()->rect()).center());
        }
    });
}

// Closes what is in front if this widget is a part of it, so a screen made by within() closes its
// whole window. Coming forward first makes sure that the front is the right one.
Screen Screen::close() const {
    QWidget* closed = &reach(widget(), caption());
    if (QWidget* front = desktop().front(); front && front->isAncestorOf(closed))
        closed = front;
    return act([&] { closed->close(); });
}

Screen Screen::within(const ControlName& container) const {
    return Screen(&find(container));
}

// Asks about the window, not the widget: a part on a page that is turned away still counts as
// open.
bool Screen::isOpen() const {
    return m_widget && m_widget->window()->isVisible();
}

// A part without a title takes that of the nearest parent that has one; the result is empty if
// none has.
QString Screen::caption() const {
    const QWidget* titled = &widget();
    while (titled->windowTitle().isEmpty() && titled->parentWidget())
        titled = titled->parentWidget();
    return titled->windowTitle();
}

bool Screen::shows(const ControlName& control) const {
    const QWidget* found = findControl(widget(), control.text);
    return found && isReachable(*found, widget());
}

QString Screen::text(const ControlName& control) const {
    return textOf(inputOf(find(control)));
}

// Reads the property, not a button class, so that a checkable group box answers too.
bool Screen::checked(const ControlName& control) const {
    const QVariant state = inputOf(find(control)).property("checked");
    if (!state.isValid())
        fail(QString("\"%1\" is no check box").arg(control.text));
    return state.toBool();
}

bool Screen::enabled(const ControlName& control) const {
    return isEditable(inputOf(find(control)));
}

QColor Screen::colour(const ControlName& control) const {
    QWidget& input = inputOf(find(control));
    // For a page the colour is its tab's. A tab without a colour of its own gives an invalid one,
    // and the frame's text colour stands in.
    if (const QTabWidget* frame = frameOf(input)) {
        const QColor own = frame->tabBar()->tabTextColor(frame->indexOf(&input));
        return own.isValid() ? own : frame->palette().color(QPalette::WindowText);
    }
    const bool isCaption = dynamic_cast<QLabel*>(&input) || dynamic_cast<QAbstractButton*>(&input);
    // The active colours are read whatever window is active, so the answer does not depend on the
    // focus.
    return input.palette().color(QPalette::Active, isCaption ? input.foregroundRole() : QPalette::Text);
}

QStringList Screen::sharedKeys() const {
    QMap<int, QStringList> takers;
    for (const QPushButton* button : widget().findChildren<QPushButton*>()) {
        if (const auto key = driver::buttonKey(*button); key && button->isVisibleTo(&widget()))
            takers[key->toCombined()] << (button->objectName().isEmpty() ? button->text() : button->objectName());
    }
    // The document's command that a twin of an item, an invoice line or a matrix line stands for.
    const auto twinOf = [](const QString& name) {
        // "cmditemsave" and "cmdinvitemsave" both become "cmdsave"; any other name stays as it is.
        static const QRegularExpression twin("^cmd(inv)?item");
        return name == "cmdrowadd" ? QString("cmdnew") : QString(name).replace(twin, "cmd");
    };
    QStringList shared;
    for (auto [key, names] : takers.asKeyValueRange()) {
        QStringList commands;
        for (const QString& name : names)
            commands << twinOf(name);
        // A key is fine if all its buttons stand for one command under different names. "cmdsave"
        // and "cmditemsave" give one duplicate among two, which is 2 - 1, and are left out.
        // "cmdsave" and "cmdprint" give none and are listed, as are two buttons with the same
        // name.
        if (commands.size() > 1 && (commands.removeDuplicates() != names.size() - 1 || names.removeDuplicates() > 0))
            shared << names.join(' ') + ": " + QKeySequence(key).toString();
    }
    return shared;
}

QStringList Screen::entries(const ControlName& control) const {
    QWidget& input = inputOf(find(control));
    QStringList texts;
    if (const QMenu* menu = menuOf(input))
        for (const QAction* action : menu->actions())
            texts << plainCaption(action->text());
    for (const QModelIndex& item : itemsOf(input))
        texts << item.data().toString();
    return texts;
}

// Climbs past unnamed widgets and Qt's inner ones, such as the line edit inside a spin box, to the
// control that the form named.
QString Screen::focused() const {
    const QWidget* focus = widget().focusWidget();
    while (focus && (focus->objectName().isEmpty() || focus->objectName().startsWith("qt_")))
        focus = focus->parentWidget();
    return focus ? focus->objectName() : QString();
}

QTabWidget& Screen::pageFrame() const {
    auto* frame = dynamic_cast<QTabWidget*>(&widget());
    if (!frame && !(frame = widget().findChild<QTabWidget*>()))
        fail("There are no pages");
    return *frame;
}

QStringList Screen::pages() const {
    const QTabWidget& frame = pageFrame();
    QStringList captions;
    for (int i = 0; i < frame.count(); ++i)
        if (frame.isTabVisible(i))
            captions << plainCaption(frame.tabText(i));
    return captions;
}

QString Screen::currentPage() const {
    return plainCaption(pageFrame().tabText(pageFrame().currentIndex()));
}

// The picture is of the whole window, even when this screen is a part of it.
QImage Screen::grab() const {
    desktop().bringForward(widget());
    return widget().window()->grab().toImage();
}

QStringList Screen::unreadable() const {
    return driver::unreadable(widget());
}

QString Screen::describe() const {
    return driver::describe(widget());
}

} // namespace vestar
