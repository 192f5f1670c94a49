#pragma once

#include "framework/component/print_data.h"
#include "framework/controller/controller.h"
#include "framework/controller/window_host.h"

#include <QPointer>
#include <QWidget>

namespace vestar {

class ControllerWindow;

/// A controller with a window: a command bar above a view, a key table, and the mark of unsaved changes. It works
/// with or without a model.
///
///     onKey(Qt::Key_F7, "SEARCH");
///     onKey(Qt::CTRL | Qt::Key_G, [this] { adjustGuarantee(); });
///     ignoreKey(Qt::CTRL | Qt::Key_B);
///
/// While it is shown it keeps itself alive, until it is closed or its creator is released.
class FormController : public Controller {
public:
    FormController();
    ~FormController() override;

    // The window. It takes the ownership of the widgets that it is given, and deletes one that is replaced.

    QWidget& window() const;
    void setCommandBar(QWidget* bar);
    /// Goes to the right of the command bar: a search box.
    void addBarWidget(QWidget* widget);
    void setView(QWidget* view);
    /// Null until there is one.
    QWidget* view() const;
    template <class V>
    V& viewAs() const {
        return dynamic_cast<V&>(requiredView());
    }
    /// Without the "* " that the window's title carries while there are unsaved changes.
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

    /// A pick list is a window of its own and any other form a panel, unless it is told otherwise.
    Placement placement() const;
    void setPlacement(std::optional<Placement> placement) { m_placement = placement; }
    /// It was given `CollabMode` "L": Enter runs "SELECTIONDONE".
    bool isPickList() const;

    bool hasWindow() const final { return true; }
    /// Shows the window or brings it to the front.
    void show() override;
    /// Brings forward what this window's work filled, and keeps the keys here, where the operator goes on.
    void showFilled(Controller& filled);
    void hide() override;
    bool isShown() const { return m_shown; }
    /// Shows the window modally and returns when it has been hidden or closed.
    void showModal();
    bool refreshForm() override;

    /// The forms that are shown, oldest first.
    static std::vector<std::shared_ptr<FormController>> shownForms();
    /// Releases every form, whatever is unsaved, and deletes those that nobody holds. For shut-down.
    static void releaseAll();
    /// Asks each form, the latest first, whether it may close, as its close box does, and releases it. The first that
    /// refuses ends it with false: the forms released so far stay released and the others open. When every form
    /// agreed, those opened meanwhile are released too, unasked; true once none is left.
    static bool releaseAllForms();

    // Keys. The form sees a key before the focused control, and a key of its table goes no further.

    void onKey(QKeyCombination key, const QString& task);
    void onKey(QKeyCombination key, std::function<void()> action);
    /// The key does nothing.
    void ignoreKey(QKeyCombination key);
    void clearKeys() { m_keys.clear(); }

    // What the tasks of the same names do.

    /// Hands the offers of setPrintConfiguration() to the component "printman"; without one, prints by dataPrint().
    virtual bool printForm(const SourceRef& source = {}, const Record& key = {});
    /// Asks for a file and writes the current record into it as XML, through the component "export".
    /// The parameter may suggest a `filename`, and name the `scheme` that the model is to write.
    virtual bool exportForm(const SourceRef& source = {}, const Record& parameter = {});
    /// For modules that take a document hand-over.
    virtual bool importForm(const SourceRef& source, const Record& handOver);
    /// Shows the component "statuseditor" with the property `retobj`: `statuscode` and `ok`.
    virtual bool setStatusForm(const SourceRef& source = {}, const Record& parameter = {});
    virtual bool getStatusForm(const SourceRef& source = {}, const Record& parameter = {});
    /// reloadForm() between the notes ReloadStart and ReloadDone.
    bool reloadWithNotes(const SourceRef& source = {});
    /// Asks first when a form that this one has opened holds unsaved changes, but not for its own.
    bool exitForm() override;

    /// The question before unsaved changes are thrown away.
    static bool confirmDiscard();
    /// The question before a document is deleted.
    static bool confirmDelete();

    QWidget* nodeWidget() const final;

protected:
    /// A key of the table sends nothing that a button with that key would send while the button cannot be pressed.
    bool admitsTask(const Task& task) override;
    bool standardTask(const Task& task) override;
    /// Also follows a delete: reloads and stands on the row before.
    void callback(const TaskCallback& callback) override;
    void processNote(Note&) override {}
    void updatedStatusChanged() override;
    void onRelease() override;
    void reportFailure(const QString& message) override;
    void showLinked(Controller& component) override;
    bool checkEntries() override;

    /// The key table. Override it for keys that depend on the focus (see activeAlias()). On false, with nothing
    /// done, the key goes to the focused control. The keypad's Enter arrives as Qt::Key_Return.
    virtual bool keyPress(QKeyCombination key);
    /// The close box: false, as with unsaved changes, keeps the window; else "EXIT" runs.
    virtual bool queryUnload() { return !isUpdated(); }
    /// Hands the window's place and size to the operator's profile.
    virtual void saveSettings();

    virtual bool beforeRefresh() { return true; }
    virtual void afterRefresh() {}
    /// The print forms of the current document; with none, nothing is shown.
    virtual PrintData setPrintConfiguration(const SourceRef&) { return {}; }
    virtual bool beforePrint(const SourceRef&) { return true; }
    virtual bool dataPrint(const SourceRef&, const Record& /*key*/) { return true; }
    virtual void afterPrint(const SourceRef&, bool /*succeeded*/) {}

    /// Runs `step`, in which a linked component may delete the current document inside a transaction that may yet be
    /// rolled back and done again (repeatedWhereEnded()): the form follows such a delete only once `step` has ended,
    /// and only where it answers that the delete stands, so that each try finds the form on the document chosen.
    bool followingDeleteAfter(const std::function<bool()>& step);

private:
    friend class ControllerWindow;
    void destroy() final;
    void addStandardKeys();
    void releaseWindow();
    QWidget& requiredView() const;
    void showCaption();
    void followDelete(const TaskCallback& callback);
    void standBeforeDeleted(bool deletedWithAWindow);

    QPointer<ControllerWindow> m_window;
    std::map<int, std::function<bool()>> m_keys; ///< each answers whether it took the key
    std::optional<QKeyCombination> m_keyAtWork;  ///< while keyPress() runs
    QString m_caption;
    std::optional<Placement> m_placement;
    bool m_shown = false;
    bool m_holdsDeletes = false; ///< while followingDeleteAfter() runs its step
    bool m_deleteHeld = false;   ///< a linked component deleted meanwhile
    Component m_selfWhileShown;
    std::function<void()> m_onHidden;
};

} // namespace vestar
