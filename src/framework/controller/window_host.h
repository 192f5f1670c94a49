#pragma once

class QWidget;

namespace vestar {

enum class Placement {
    Panel,  ///< a list or an editor: a tab of the main window
    Window, ///< a pick list or a small dialog: a window of its own, above the main window
    Modal   ///< the same, and it takes all input while it is shown
};

/// Decides where a controller's window appears. The caption is the window's title (watch QEvent::WindowTitleChange),
/// and a close box or a tab's cross calls `window.close()`, which the controller may refuse.
///
/// The host may reparent a window but never deletes it: call FormController::releaseAll() before the host's own
/// widgets go. Without a host every window is a top-level window.
class WindowHost {
public:
    virtual ~WindowHost() = default;

    /// Shows the window, or brings it to the front when it is shown already. Never blocks. Under a modal
    /// window every placement is modal.
    virtual void present(QWidget& window, Placement placement) = 0;
    /// The window is being hidden or has ended: forget it.
    virtual void withdraw(QWidget& window) = 0;
};

/// Not owned; null uninstalls.
void setWindowHost(WindowHost* host);
WindowHost& windowHost();

} // namespace vestar
