#pragma once

#include "data/model/model.h"
#include "framework/component/links.h"
#include "framework/tree/node.h"
#include "platform/sql/database.h"

namespace vestar {

/// The head of a component: it owns the cursors, the model and the linked components, and runs one task at a time.
/// On its own it has no window and is what data components are built on; FormController adds the window.
///
///     InvoiceData::InvoiceData() {
///         onTask("STORNO", [this](const Task& task) { return storno(task.parameter); });
///     }
///     bool InvoiceData::beforeSave(const SourceRef& source) { return !source.is(invhead) || hasItems(); }
///
/// Make one with makeController(). The model and the view come after the constructor; use them from postInit() on.
/// An empty SourceRef means the default alias. Without a model, adding, reading by key, saving, reverting, deleting,
/// finding and checking uniqueness answer false; the rest, reloading and locking included, succeed and do nothing.
class Controller : public Node, public std::enable_shared_from_this<Controller> {
public:
    Controller();
    ~Controller() override;

    // Tasks; see Node::execTask()

    /// Runs the task and then calls the creator back. An exception is logged and told, and fails the task.
    bool passTask(Task task) final;
    /// Adds a task or replaces a standard one. The action takes the `const Task&` or nothing, and answers the
    /// outcome or nothing.
    template <class Action>
    void onTask(const QString& name, Action action) {
        m_handlers[name.toUpper()] = toTaskHandler(std::move(action));
    }
    bool inTask() const { return m_inTask; }
    /// How many tasks have begun here. Of two counts, the later is higher when a command came between them.
    quint64 tasksBegun() const { return m_tasksBegun; }
    /// "" while idle.
    const QString& currentTaskName() const { return m_currentTaskName; }
    /// Why the last task, save or delete failed, in words for the operator; "" after a success or a refusal.
    const QString& lastError() const { return m_lastError; }
    /// The last failure leaves unknown whether what it wrote stands (leavesOutcomeUnknown()); lastError() says so.
    bool lastOutcomeUnknown() const { return m_outcomeUnknown; }
    /// The kind of the database's refusal that ended the last task, where one did.
    const std::optional<DatabaseError::Kind>& lastRefusalKind() const { return m_refusalKind; }

    // Parameters

    /// Adds the members to the controller's properties; `TEMPLATE` stands for that template's entries.
    virtual void parseParam(const Record& parameters);
    void setProperty(const QString& name, Value value);
    /// Null when it was never given.
    Value property(const QString& name) const { return m_properties.value(name); }
    const Record& properties() const { return m_properties; }

    // Data

    void attachModel(std::unique_ptr<Model> model);
    /// Called once the factory has attached the model and the view.
    virtual void postInit() {}
    bool hasModel() const { return m_model != nullptr; }
    /// Throws Error when there is none.
    Model& model() const;
    template <class M>
    M& modelAs() const {
        return dynamic_cast<M&>(model());
    }
    /// Its own, unless it borrows one.
    DataSession& session() const { return m_borrowedSession ? *m_borrowedSession : *m_session; }
    /// Before a model is attached: work in that session, such as sharedSession(), which outlives the controller,
    /// instead of a private one.
    void borrowSession(DataSession& session);
    /// Before a model is attached: work in the other's own session, which then lasts as long as either of them, so
    /// that a form that shows the other's cursors shows and changes those very cursors.
    void shareSession(const Controller& other);
    /// Throws Error when it is not open.
    Cursor& cursor(const SourceRef& source = {}) const { return session()[resolved(source).alias]; }
    Cursor* findCursor(const QString& alias) const override;
    /// The model's first source; without a model, the selected cursor.
    QString defaultAlias() const;
    /// For a controller without a model: the cursor that its tasks work on.
    void selectCursor(const SourceRef& source) { m_selectedAlias = source.alias.toUpper(); }
    /// The key of the current row; no members when the alias is no source of the model.
    Record getObjId(const SourceRef& source = {}) const;
    DataManMode dataManMode(const SourceRef& source = {}) const;
    /// Navigation is allowed in Browse only.
    void setDataManMode(const SourceRef& source, DataManMode mode);
    bool canNavigate(const QString& alias) const override;
    /// The open aliases, joined by commas.
    QString getAllUsed() const { return session().aliases().join(','); }
    /// 5 for a buffered cursor, 1 for another, 0 when it is not open.
    int getBufferMode(const SourceRef& source = {}) const;

    // What the standard tasks do. Each answers its outcome and may be called from inside another task.

    // Each of these three goes to the component linked under "new", "edit" or "delete" when there is a recipe for
    // one. A key without key fields means the current row. While there are unsaved changes, adding to the default
    // alias and editing do nothing.
    virtual bool addForm(const SourceRef& source = {});
    virtual bool editForm(const SourceRef& source = {}, const Record& key = {});
    /// Refused while an editor of this program has that row open, with a message that says where; the row would
    /// otherwise vanish from under the editor, whose next save would blame another user.
    virtual bool deleteForm(const SourceRef& source = {}, const Record& key = {});

    virtual bool saveForm(const SourceRef& source = {});
    virtual bool revertForm(const SourceRef& source = {});
    virtual bool reloadForm(const SourceRef& source = {});
    /// Ends the controller; inside a task, after that task's callback.
    virtual bool exitForm();
    virtual void move(const SourceRef& source, MoveTo where, bool onlyDependents = false);
    virtual bool setStatus(const Record& status);
    virtual bool getStatus(Record& status);

    // The model's operations of the same names, without the controller's hooks.

    virtual bool dataAdd(const SourceRef& source = {});
    virtual bool dataRead(const SourceRef& source, const Record& key);
    virtual bool dataReload(const SourceRef& source = {});
    virtual bool dataSave(const SourceRef& source = {});
    virtual bool dataRevert(const SourceRef& source = {});
    virtual bool dataDelete(const SourceRef& source, const Record& key);
    virtual bool dataLock(const SourceRef& source, const Record& key);
    virtual bool findData(const SearchParam& search);
    virtual bool findNextData(const SearchParam& search);
    virtual bool filterData(const SearchParam& search);
    virtual bool addFilter(const SearchParam& search);
    virtual bool removeFilter(const SearchParam& search);
    virtual bool orderData(const OrderParam& order);
    virtual bool limitData(const SourceRef& source, int top);
    virtual Record getData(const DataRequest& request);
    virtual void putData(const DataRequest& request, const Record& data);
    virtual bool chkIsUnique(const SearchParam& search);
    void moveInChildren(const SourceRef& source = {}, MoveTo where = MoveTo::First);

    // Linked components and the end of life

    Links& links() { return m_links; }
    /// Leaves the creator, which makes no more callbacks, and releases what this controller and its controls hold.
    void releaseLinkedObject() override;
    /// Ends the controller at once, whatever is unsaved. It takes no more tasks, but stays safe to call for whoever
    /// still holds it.
    void release();
    bool isReleased() const { return m_released; }

    // A controller without a window has nothing to show or refresh.

    virtual bool hasWindow() const { return false; }
    virtual void show() {}
    virtual void hide() {}
    virtual bool refreshForm() { return true; }

    // The top of the view's tree

    void notifyParent(Note& note) override;
    void notifyChildren(Note& note) override;
    /// A change that a bound control reports puts its source from Browse into Edit.
    void setUpdatedStatus(bool updated, Node* sender) override;

    /// The deleter of makeController().
    static void dispose(Controller* controller);

protected:
    /// False drops the task before it begins, unseen and without a callback, as one given while another runs.
    virtual bool admitsTask(const Task&) { return true; }
    /// The task as it would arrive here from `sender`, which may add an `Alias` or rename it on its way, without
    /// running it; nothing where it would not reach this controller.
    std::optional<Task> arrivalOf(Node& sender, Task task);
    /// Every task passes here: a handler of onTask(), else standardTask(). Override it to do something around tasks.
    virtual bool taskDispatch(const Task& task);
    /// The standard table, which works on the default alias. A name that it does not know succeeds with no effect.
    virtual bool standardTask(const Task& task);
    /// After a task of a linked component. Follows an editor's save, and a task after which the editor shows its
    /// record as it is stored (TaskCallback::showsStored): reloads and stands on that row.
    virtual void callback(const TaskCallback& callback);
    /// Every note that reaches the controller, from below or from itself.
    virtual void processNote(Note& note);

    // Hooks. The source is never empty. A "before" hook refuses with false, after which a form still calls the "after"
    // hook; a controller without a window does so only for a save.

    virtual bool beforeAdd(const SourceRef&) { return true; }
    virtual void afterAdd(const SourceRef&, bool /*succeeded*/) {}
    virtual bool beforeEdit(const SourceRef&) { return true; }
    virtual void afterEdit(const SourceRef&, bool /*succeeded*/) {}
    virtual bool beforeDelete(const SourceRef&) { return true; }
    virtual void afterDelete(const SourceRef&, bool /*succeeded*/) {}
    virtual bool beforeSave(const SourceRef&) { return true; }
    virtual void afterSave(const SourceRef&, bool /*succeeded*/) {}
    virtual bool beforeRevert(const SourceRef&) { return true; }
    /// False fails a revert that the model has done; the same holds for afterReload().
    virtual bool afterRevert(const SourceRef&, bool /*succeeded*/) { return true; }
    virtual bool beforeReload(const SourceRef&) { return true; }
    virtual bool afterReload(const SourceRef&, bool /*succeeded*/) { return true; }
    /// What has just been done: "ADD", "EDIT", "SAVE", "REVERT", "DELETE", "RELOAD", "MOVEFIRST", "MOVEPREV", ...
    virtual void adjustControls(const QString& /*action*/, const SourceRef&) {}

    /// Called once, by release(), before the links go.
    virtual void onRelease() {}
    /// Tells the operator that a write failed. A controller without a window leaves that to its caller.
    virtual void reportFailure(const QString& /*message*/) {}
    /// Tells the operator that the save was refused because someone else saved the document since it was read
    /// (Model::lastSaveConflicted); the edits are still pending. Here, as reportFailure().
    virtual void reportConflict(const QString& message) { reportFailure(message); }
    /// Brings up a linked component that was handed some work.
    virtual void showLinked(Controller& component) { component.show(); }
    /// The validity test before a save.
    virtual bool checkEntries() { return procDataEntry() && valueIsValid(); }

    SourceRef resolved(const SourceRef& source) const;
    /// Goes to the row of that key, or to the first row when there is none.
    void standOn(const SourceRef& source, const Record& key);
    /// Null once the last holder has let go.
    Component keepAlive() { return weak_from_this().lock(); }
    /// The task that runs ends with the record shown as it is stored now, read anew in place of the edits that it gave
    /// up, so that the creator shows it so too.
    void showsStoredRecord() { m_showsStored = true; }

protected:
    /// A form on which one record is entered or corrected, which no one else may delete while it has it open.
    virtual bool editsRecords() const { return false; }
    /// `given` without `Alias`, or else the current row's key. Nothing when there is no row either.
    std::optional<Record> keyToWorkOn(const SourceRef& source, const Record& given) const;

private:
    friend class Links;
    /// Frees the memory of a released controller.
    virtual void destroy() { delete this; }

    void commitPendingInput(const QString& taskName);
    bool dispatchGuarded(const Task& task);
    void doCallback(const Task& task, bool succeeded, bool stored);
    bool handOver(Controller& component, const QString& task, const Record& key);
    DataSource* findSource(const SourceRef& source) const;
    bool lacksCurrentRow(const SourceRef& source) const;
    /// Its default source is a row of that table stored under that key.
    bool holdsRow(const Table& table, const Record& key) const;
    /// The title of the window of an editor that holds the row to be deleted; empty when none does.
    QString editorHolding(const SourceRef& source, const Record& key) const;
    bool readForEditing(const SourceRef& source, const Record& key);
    /// Keeps and reports the model's reason for a write that failed.
    bool noteOutcome(bool succeeded, const QString& failureText);
    void finishChanges(const QString& action, const SourceRef& source);

    // The links go first and the cursors last.
    std::shared_ptr<DataSession> m_session = std::make_shared<DataSession>();
    DataSession* m_borrowedSession = nullptr;
    std::unique_ptr<Model> m_model;
    Links m_links;

    Links* m_creator = nullptr; ///< cleared by the creator before it goes
    QString m_callerKey;        ///< under which the creator holds this controller; "" when nobody does
    Record m_properties;
    std::map<QString, TaskHandler> m_handlers;
    QString m_selectedAlias;
    QString m_currentTaskName;
    QString m_lastError;
    bool m_outcomeUnknown = false;
    std::optional<DatabaseError::Kind> m_refusalKind;
    bool m_failureTold = false;
    const Controller* m_deletesFor = nullptr; ///< the controller on whose behalf a task runs, while it runs
    quint64 m_tasksBegun = 0;
    bool m_inTask = false;
    bool m_committing = false;
    bool m_endsAfterTask = false;
    bool m_showsStored = false; ///< see showsStoredRecord(); until the task's callback
    bool m_released = false;
    std::optional<Task> m_probed; ///< see arrivalOf()
};

/// The way to make a controller: when its last holder lets go it is released, and a form's widgets are deleted only
/// after the event that they may be handling.
template <std::derived_from<Controller> C, class... Arguments>
std::shared_ptr<C> makeController(Arguments&&... arguments) {
    return std::shared_ptr<C>(new C(std::forward<Arguments>(arguments)...), &Controller::dispose);
}

/// The n-th item, from 1, of a list separated by ";" or line breaks, trimmed; 0 means 1. Nothing beyond the last.
std::optional<QString> getItem(const QString& list, int n = 1);

} // namespace vestar
