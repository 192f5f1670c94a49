/*
 * Keeps the top-level windows in the order they came forward, through an event filter on the
 * application, and answers blocking windows from inside their own event loops. perform() runs an
 * action, lets the posted events settle and then rethrows what failed meanwhile. The filter posts
 * a timer for a window that may block; the timer calls answer(), which takes the next queued steps
 * and stores an exception in m_failure, since the caller of the action is stuck below the nested
 * loop.
 */
#include "support/driver/desktop.h"

#include "shell/window/main_window.h"

#include <QProgressDialog>
#include <QStackedWidget>
#include <QTabWidget>
#include <QThread>

namespace vestar::driver {
namespace {

// Compared between two moments: a higher level in a later callback means that it runs inside a
// loop begun since.
int loopLevel() {
    return QThread::currentThread()->loopLevel();
}

// Windows refused here never enter m_order and are not activated. Popups are refused too, yet
// eventFilter() still has them answered.
bool takesInput(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return type != Qt::ToolTip && type != Qt::Popup && type != Qt::SplashScreen &&
           !window.testAttribute(Qt::WA_DontShowOnScreen) && !dynamic_cast<const QProgressDialog*>(&window);
}

void dismiss(QWidget& window) {
    // Hiding ends a dialog's own loop even when the dialog refuses to close.
    if (!window.close())
        window.hide();
}

} // namespace

Desktop::Desktop() : QObject(qApp) {
    qApp->installEventFilter(this);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (takesInput(*window))
            m_order << window;
}

Desktop& Desktop::instance() {
    // The application owns the object as its parent, so the first call needs a QApplication.
    static auto* desktop = new Desktop;
    return *desktop;
}

QWidgetList Desktop::windows() const {
    QWidgetList shown;
    // Entries turn null when their window is destroyed, and a widget embedded in another since is
    // no window any more.
    for (QWidget* window : m_order)
        if (window && window->isWindow() && window->isVisible())
            shown << window;
    return shown;
}

QWidget* Desktop::front() const {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    const QWidgetList shown = windows();
    if (shown.isEmpty())
        return nullptr;
    const auto* main = dynamic_cast<MainWindow*>(shown.last());
    return main && main->currentPanel() ? main->currentPanel() : shown.last();
}

void Desktop::bringForward(QWidget& widget) {
    QWidget* window = widget.window();
    // A popup, or a window whose parent is the modal one, may still be reached.
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && modal != window && window->windowType() != Qt::Popup && window->parentWidget() != modal)
        throw DriverError("A modal window is in the way:\n" + Screen(modal).describe());

    QWidgetList path;
    // Outermost part first, so that an outer frame turns to its page before the frames inside it.
    for (QWidget* part = &widget; part != window; part = part->parentWidget())
        path.prepend(part);
    const QPointer<QWidget> alive = &widget;
    perform([&] {
        activate(*window);
        for (QWidget* part : path) {
            // QTabWidget keeps its pages in a stacked widget of its own, so the frame is the
            // page's grandparent.
            auto* stack = dynamic_cast<QStackedWidget*>(part->parentWidget());
            if (auto* frame = stack ? dynamic_cast<QTabWidget*>(stack->parentWidget()) : nullptr)
                frame->setCurrentWidget(part);
        }
    });
    if (!alive)
        throw DriverError("The control went away when its window came forward");
}

void Desktop::perform(const std::function<void()>& action) {
    action();
    settle();
    // The exchange empties m_failure, so that a failure is thrown once and not again by the next
    // action.
    if (m_failure)
        std::rethrow_exception(std::exchange(m_failure, nullptr));
}

int Desktop::dropExpectations() {
    m_failure = nullptr;
    return int(std::exchange(m_expected, {}).size());
}

bool Desktop::eventFilter(QObject* watched, QEvent* event) {
    const bool shown = event->type() == QEvent::Show;
    if ((!shown && event->type() != QEvent::WindowActivate) || !watched->isWidgetType())
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow())
        return false;

    if (takesInput(*window)) {
        // Moves the window to the end: with A, B, C known, activating B leaves A, C, B.
        m_order.removeIf([&](const QWidget* known) { return !known || known == window; });
        m_order << window;
    }
    const bool mayBlock = window->windowType() == Qt::Popup || (takesInput(*window) && window->isModal());
    if (shown && mayBlock && !event->spontaneous()) {
        // A window that blocks runs an event loop of its own, and this timer fires inside it.
        QTimer::singleShot(0, this, [this, target = QPointer(window), level = loopLevel()] {
            // For exec() called at level 0 the timer fires at level 1, so the window blocks; for
            // one merely shown it fires at level 0.
            if (target && target->isVisible())
                answer(*target, loopLevel() > level);
        });
    }
    return false;
}

void Desktop::answer(QWidget& window, bool blocks) {
    // A window that does not block is answered only when it is modal and steps are queued; the
    // steps of answerAll() do not apply to it.
    if (!blocks && (m_expected.empty() || !window.isModal()))
        return;
    const QPointer<QWidget> alive = &window;
    try {
        if (m_expected.empty() && m_usual)
            m_expected.push_back(m_usual);
        if (m_expected.empty())
            throw DriverError("Nothing was queued with onDialog() for this window:\n" + Screen(&window).describe());
        // Taken off the queue before they run, so that a second dialog opened by these steps gets
        // the next entry.
        const auto steps = std::move(m_expected.front());
        m_expected.pop_front();
        settle();
        steps(Screen(alive));
        if (blocks && alive && alive->isVisible())
            throw DriverError("The steps of onDialog() left this window open:\n" + Screen(alive).describe());
    } catch (...) {
        // The first failure is kept, as later ones may only follow from it. Dismissing the window
        // lets the blocked exec() return to perform().
        if (!m_failure)
            m_failure = std::current_exception();
        if (alive)
            dismiss(*alive);
    }
}

void Desktop::activate(QWidget& window) {
    if (window.isVisible() && takesInput(window) && QApplication::activeWindow() != &window) {
        window.activateWindow();
        QApplication::processEvents();
    }
}

void Desktop::settle() {
    // One round may post the next: a closed editor calls back, its list reloads, the grid takes the focus.
    for (int round = 0; round < 3; ++round) {
        QApplication::processEvents();
        // processEvents() leaves deferred deletions alone, so they are sent explicitly.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (QWidget* window = front(); window && !QApplication::activePopupWidget())
            activate(*window->window());
    }
}

} // namespace vestar::driver
