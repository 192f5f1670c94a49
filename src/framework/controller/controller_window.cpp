/*
 * Brings a form's controller the keys and the close box of its widget, and puts the focus where
 * the operator should go on. Key events pass an application-wide filter, which finds the enclosing
 * ControllerWindow and asks its previewKey() whether the focused control may still have them. The
 * controller pointer turns null through detach(), so the handlers that use it test it first.
 * reveal() climbs the widget tree to uncover a control, and revealInvalid() descends the node tree
 * to find which one.
 */
#include "framework/controller/controller_window.h"

#include "framework/controller/form_controller.h"
#include "platform/environment/prompts.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>

namespace vestar {

namespace {

// Gives each key one spelling for the key table: Escape loses its modifiers, and the keypad's
// Enter becomes Return without the keypad flag. Ctrl with the keypad's Enter therefore arrives as
// Ctrl+Return, and Shift+Escape as plain Escape.
QKeyCombination normalised(const QKeyEvent& event) {
    if (event.key() == Qt::Key_Escape)
        return Qt::Key_Escape;
    const Qt::Key key = event.key() == Qt::Key_Enter ? Qt::Key_Return : Qt::Key(event.key());
    return QKeyCombination(event.modifiers() & ~Qt::KeypadModifier, key);
}

ControllerWindow* windowAround(QWidget* widget) {
    // The climb ends after the first top-level widget, so a dialog opened over a form does not
    // hand its keys to that form. A null widget, from a receiver that is no widget, gives null.
    for (; widget; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (auto* window = dynamic_cast<ControllerWindow*>(widget))
            return window;
    }
    return nullptr;
}

bool isClaimedBelow(const Controller& controller, QKeyCombination key) {
    // Asks from the active node upwards and stops short of the controller itself. One claim is
    // enough to keep the key out of the controller's table.
    for (Node* node = controller.activeNode(); node && node != &controller; node = node->parentNode()) {
        if (node->claimsKey(key))
            return true;
    }
    return false;
}

bool takesTabFocus(const QWidget& widget, const QWidget& window) {
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() && widget.isVisibleTo(&window) &&
           !widget.focusProxy() && !qobject_cast<const QTabBar*>(&widget) && !qobject_cast<const QScrollArea*>(&widget);
}

/// The innermost node that holds an invalid value, given one that does.
Node& firstInvalid(Node& node) {
    for (Node* child : node.childNodes()) {
        if (!child->valueIsValid())
            return firstInvalid(*child);
    }
    // With no invalid child the node itself comes back, even a valid one, so revealInvalid()
    // compares the result with its container.
    return node;
}

} // namespace

/// Only a filter on the application sees a key before the focused control does.
class ControllerWindow::KeyPreview : public QObject {
public:
    static void install() {
        // The filter is a child of qApp and dies with it. The QPointer then turns null, so a later
        // application object would get a filter of its own.
        static QPointer<KeyPreview> installed;
        if (!installed) {
            installed = new KeyPreview(qApp);
            qApp->installEventFilter(installed);
        }
    }

private:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        // Qt sends ShortcutOverride before it matches shortcuts. Accepting it makes the key come
        // back as an ordinary KeyPress instead of triggering a shortcut.
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return false;
        ControllerWindow* window = windowAround(qobject_cast<QWidget*>(receiver));
        return window && window->previewKey(static_cast<QKeyEvent&>(*event));
    }
};

ControllerWindow::ControllerWindow(FormController& controller)
    : m_controller(&controller), m_column(new QVBoxLayout(this)), m_barRow(new QHBoxLayout) {
    KeyPreview::install();
    setAttribute(Qt::WA_QuitOnClose, false);
    m_column->setContentsMargins(6, 4, 6, 6);
    m_column->setSpacing(4);
    m_column->addLayout(m_barRow);
}

void ControllerWindow::setCommandBar(QWidget* bar) {
    // Deleting the old bar also takes it out of the row, and on the first call the pointer is
    // null, which delete ignores. Index 0 keeps the bar to the left of what addBarWidget() has
    // appended.
    delete m_commandBar;
    m_commandBar = bar;
    m_barRow->insertWidget(0, bar, 1);
}

void ControllerWindow::addBarWidget(QWidget* widget) {
    m_barRow->addWidget(widget);
}

void ControllerWindow::setView(QWidget* view) {
    delete m_view;
    m_view = view;
    m_column->addWidget(view, 1);
}

void ControllerWindow::restoreFocus() {
    QWidget* last = focusWidget();
    if (last && last->isEnabled() && last->isVisibleTo(this))
        return last->setFocus();
    // The focus chain is a ring, so coming back to this window means that no control of the view
    // can take the focus. Without a view the loop does not start.
    for (QWidget* next = nextInFocusChain(); m_view && next != this; next = next->nextInFocusChain()) {
        if (m_view->isAncestorOf(next) && takesTabFocus(*next, *this))
            return next->setFocus(Qt::TabFocusReason);
    }
    // Without the focus somewhere inside, the keys would go to the main window.
    setFocus();
}

bool ControllerWindow::previewKey(QKeyEvent& event) {
    const QKeyCombination key = normalised(event);
    if (!m_controller || m_controller->isReleased() || isClaimedBelow(*m_controller, key))
        return false;
    // An action that throws skips the assignment below, so `taken` stays true and the key is not
    // passed on to the focused control as well.
    bool taken = true;
    if (event.type() == QEvent::ShortcutOverride) {
        taken = m_controller->m_keys.contains(key.toCombined());
    } else {
        // The action may release the form. `alive` is declared before `atWork` and so outlives it,
        // because `atWork` writes back into the controller on leaving the block.
        const Component alive = m_controller->keepAlive();
        const QScopedValueRollback atWork(m_controller->m_keyAtWork, std::optional(key));
        runGuarded([&] { taken = m_controller->keyPress(key); });
    }
    if (taken)
        event.accept();
    return taken;
}

// Tab and Shift+Tab go round a panel's own controls, as they go round a window's, and never out into the
// navigator or another panel of the main window.
bool ControllerWindow::focusNextPrevChild(bool next) {
    QWidget* from = QApplication::focusWidget();
    bool inner = false;
    for (QWidget* outer = parentWidget(); outer && !inner; outer = outer->isWindow() ? nullptr : outer->parentWidget())
        inner = dynamic_cast<ControllerWindow*>(outer);
    // A panel that is being hidden hands the focus on to whatever stays in sight.
    if (isWindow() || inner || !isVisible() || !from || !isAncestorOf(from))
        return QWidget::focusNextPrevChild(next);
    // Goes round the ring from the focused widget. Back at the start there is no other candidate,
    // and true still keeps the focus inside the panel.
    for (QWidget* candidate = from;;) {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        if (candidate == from)
            return true;
        if (isAncestorOf(candidate) && (candidate->focusPolicy() & Qt::TabFocus) && !candidate->focusProxy() &&
            candidate->isEnabled() && candidate->isVisibleTo(this)) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

void ControllerWindow::closeEvent(QCloseEvent* event) {
    const Component alive = m_controller ? m_controller->keepAlive() : nullptr;
    if (alive && m_controller->queryUnload())
        m_controller->execTask("EXIT");
    // The window closes only when "EXIT" has really released the controller, so a refused exit
    // leaves it open. Without a controller nothing can object, and the close is accepted.
    event->setAccepted(!alive || alive->isReleased());
}

void ControllerWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!isWindow() || isMaximized() || !screen())
        return;
    const QPoint corner = screen()->availableVirtualGeometry().topLeft();
    // Limits the left and top edges only: with the corner at (0, 0), a window at (-30, 50) moves
    // to (0, 50). That move raises another event, which finds the position unchanged and ends
    // there.
    const QPoint inside(std::max(x(), corner.x()), std::max(y(), corner.y()));
    if (inside != pos())
        move(inside);
}

void reveal(QWidget& widget) {
    for (QWidget* inner = &widget; !inner->isWindow() && !dynamic_cast<ControllerWindow*>(inner);
         inner = inner->parentWidget()) {
        // Qt puts a stacked widget between a tab widget and its page, and a viewport between a
        // scroll area and its content, so the owner is the grandparent. A widget that is not a
        // window has a parent, so the first step is not null.
        QWidget* owner = inner->parentWidget()->parentWidget();
        if (auto* pages = qobject_cast<QTabWidget*>(owner); pages && pages->indexOf(inner) >= 0)
            pages->setCurrentWidget(inner);
        else if (auto* area = qobject_cast<QScrollArea*>(owner))
            area->ensureWidgetVisible(&widget);
    }
    widget.setFocus();
}

void revealInvalid(Node& container) {
    Node& invalid = firstInvalid(container);
    if (&invalid == &container || !invalid.nodeWidget())
        return;
    reveal(*invalid.nodeWidget());
    notify("Podaci nisu snimljeni. Ispravite polje označeno crvenom bojom.", std::chrono::seconds(3));
}

} // namespace vestar
