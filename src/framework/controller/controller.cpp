/*
 * Runs the tasks given to a controller one at a time and takes the controller apart when it ends.
 * A pending entry first reaches the cursor, then the task goes to a registered handler or else to
 * the standard table, and its outcome is reported to the creator. In the other direction, a linked
 * editor's callback after a save makes this controller reload and stand on the saved row. m_inTask
 * and m_released decide whether a task may start.
 */
#include "framework/controller/controller.h"

#include "framework/lookup/lookup_cache.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/database.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

namespace vestar {

Controller::Controller()
    : m_links([this](const TaskCallback& taskCallback) {
          // The callback may lead the last holder to let go; this reference keeps the object until
          // it returns.
          const Component alive = keepAlive();
          callback(taskCallback);
      }) {}

Controller::~Controller() = default;

bool Controller::passTask(Task task) {
    task.name = task.name.trimmed().toUpper();
    // A probe is merely recorded for arrivalOf(), before anything is committed, counted or run;
    // its false does not mean a failure.
    if (task.probe) {
        m_probed = std::move(task);
        return false;
    }
    const Component alive = keepAlive();
    const OperatorPress press;
    if (!m_inTask && !m_released && !admitsTask(task))
        return false;
    if (!m_inTask && !m_released)
        commitPendingInput(task.name);
    // Tested again because the commit may have released the controller. A task that arrives while
    // another runs ends here too: it is dropped with false, not queued.
    if (m_inTask || m_released)
        return false;

    ++m_tasksBegun;
    // Comparing the counts also catches a save made inside a task that then fails.
    const quint64 savesBefore = m_model ? m_model->savesStored() : 0;
    const bool succeeded = dispatchGuarded(task);
    const bool stored = m_model && m_model->savesStored() != savesBefore;
    // Taken before the callback: m_inTask is off again by then, so an exitForm() called from the
    // callback releases at once. The release itself waits for the callback, because it makes the
    // creator forget this controller.
    const bool ends = std::exchange(m_endsAfterTask, false);
    runGuarded([&] { doCallback(task, succeeded, stored); });
    if (ends)
        release();
    return succeeded;
}

std::optional<Task> Controller::arrivalOf(Node& sender, Task task) {
    task.probe = true;
    m_probed.reset();
    sender.passTask(std::move(task));
    return std::exchange(m_probed, std::nullopt);
}

// Keys and bar buttons leave the focus in the field, so its value would not be in the cursor yet. This comes before
// the task is registered because a field may answer with a task of its own, as a search box does.
void Controller::commitPendingInput(const QString& taskName) {
    // m_committing lets a task that procDataEntry() gives run without committing again. The
    // entry's answer is ignored here; saveForm() asks for it once more through checkEntries().
    if (m_committing || taskName.endsWith("REVERT") || taskName == "EXIT")
        return;
    const QScopedValueRollback committing(m_committing, true);
    runGuarded([this] { procDataEntry(); });
}

bool Controller::dispatchGuarded(const Task& task) {
    const Operation operation(task.name);
    const QScopedValueRollback running(m_inTask, true);
    const QScopedValueRollback name(m_currentTaskName, task.name);
    m_lastError.clear();
    m_outcomeUnknown = false;
    m_refusalKind.reset();
    bool succeeded = false;
    runGuarded([&] {
        // The reason is kept and the exception thrown on, so that runGuarded() deals with it while
        // succeeded stays false. Marking the failure as told keeps handOver() from reporting it a
        // second time.
        try {
            succeeded = taskDispatch(task);
        } catch (const std::exception& error) {
            m_lastError = QString::fromUtf8(error.what());
            m_outcomeUnknown = leavesOutcomeUnknown(error);
            if (const auto* refused = dynamic_cast<const DatabaseError*>(&error))
                m_refusalKind = refused->kind();
            m_failureTold = true;
            throw;
        }
    });
    return succeeded;
}

void Controller::doCallback(const Task& task, bool succeeded, bool stored) {
    // Cleared before the early return, or a controller without a creator would carry the flag into
    // a later task.
    const bool showsStored = std::exchange(m_showsStored, false);
    if (!m_creator || !m_creator->m_handler)
        return;
    const QString alias = resolved(hasWindow() ? task.alias() : QString()).alias;
    // A copy, because the creator may end while it is called.
    const CallbackHandler handler = m_creator->m_handler;
    handler({*this, m_callerKey, task.name, alias, getObjId(alias), succeeded, showsStored, stored});
}

bool Controller::taskDispatch(const Task& task) {
    const auto handler = m_handlers.find(task.name);
    return handler == m_handlers.end() ? standardTask(task) : handler->second(task);
}

bool Controller::standardTask(const Task& task) {
    static const std::map<QString, MoveTo> moves{{"MOVEFIRST", MoveTo::First},
                                                 {"MOVEPREV", MoveTo::Previous},
                                                 {"MOVENEXT", MoveTo::Next},
                                                 {"MOVELAST", MoveTo::Last}};
    const QString& name = task.name;
    const SourceRef source = defaultAlias();
    if (name == "SAVE")
        return saveForm(source);
    if (name == "NEW")
        return addForm(source);
    if (name == "EDIT")
        return editForm(source, task.parameter);
    if (name == "DELETE")
        return deleteForm(source, task.parameter);
    if (name == "REVERT")
        return revertForm(source);
    if (name == "RELOAD")
        return reloadForm(source);
    if (name == "DATALOCK")
        return dataLock(source, keyToWorkOn(source, task.parameter).value_or(Record()));
    if (name == "SETSTATUS")
        return setStatus(task.parameter);
    if (name == "GETSTATUS") {
        Record status = task.parameter;
        return getStatus(status);
    }
    if (name == "EXIT")
        return exitForm();
    if (name == "FINDNEXT")
        return findNextData(SearchParam::fromRecord(task.parameter));
    if (const auto found = moves.find(name); found != moves.end())
        move(source, found->second);
    return true;
}

void Controller::callback(const TaskCallback& callback) {
    const bool fromEditor =
        callback.key == "new" || callback.key == "edit" || (hasWindow() && callback.key == "delete");
    const bool saved = callback.task == "SAVE" && callback.succeeded;
    if (!fromEditor || (!saved && !callback.showsStored))
        return;
    // A save is always that of the editor's main row, whichever alias the task was given for.
    const QString alias = callback.id.defaultAlias();
    // The key is the editor's and is taken before the reload, whose notes could send a linked
    // editor to another row.
    const Record shown = callback.id.getObjId();
    execTask("RELOAD");
    standOn(findSource(alias) ? alias : defaultAlias(), shown);
}

void Controller::parseParam(const Record& parameters) {
    m_properties.merge(withTemplateApplied(parameters));
}

void Controller::setProperty(const QString& name, Value value) {
    m_properties.set(name.trimmed(), std::move(value));
}

void Controller::notifyParent(Note& note) {
    const Component alive = keepAlive();
    if (!m_released)
        processNote(note);
}

// The controller reacts first, then its controls, then the model, which gets names in place of
// kinds: ReloadStart becomes "RELOAD_START". A RowChange is not passed to it.
void Controller::notifyChildren(Note& note) {
    processNote(note);
    Node::notifyChildren(note);
    if (!m_model)
        return;
    if (note.kind == Note::ReloadStart || note.kind == Note::ReloadDone)
        m_model->notifyChildren(note.kind == Note::ReloadStart ? "RELOAD_START" : "RELOAD_DONE", note.data);
    else if (note.kind == Note::Other)
        m_model->notifyChildren(note.name, note.data);
}

void Controller::processNote(Note& note) {
    const Component editor = note.kind == Note::RowChange ? m_links.find("edit") : nullptr;
    if (!editor)
        return;
    editor->execTask("EDIT", getObjId(note.data.value("alias").text()));
    editor->refreshForm();
}

void Controller::setUpdatedStatus(bool updated, Node* sender) {
    const QString alias = updated && sender ? sender->boundAlias() : QString();
    if (!alias.isEmpty() && dataManMode(alias) == DataManMode::Browse)
        setDataManMode(alias, DataManMode::Edit);
    if (!updated && m_model)
        m_model->setUpdatedStatus(false);
    Node::setUpdatedStatus(updated, sender);
}

bool Controller::exitForm() {
    if (m_inTask)
        m_endsAfterTask = true;
    else
        release();
    return true;
}

void Controller::releaseLinkedObject() {
    const Component alive = keepAlive();
    if (m_creator)
        m_creator->forget(*this);
    m_links.releaseAll();
    Node::releaseLinkedObject();
}

void Controller::release() {
    // The flag is set first, so a second call returns and tasks that arrive during onRelease() are
    // dropped.
    if (std::exchange(m_released, true))
        return;
    const Component alive = keepAlive();
    attempt([this] { onRelease(); });
    releaseLinkedObject();
}

void Controller::dispose(Controller* controller) {
    // Released before destruction, while virtual calls such as onRelease() still reach the derived
    // class.
    controller->release();
    controller->destroy();
}

// For "a; b", 0 and 1 give "a", 2 gives "b" and 3 gives nothing. An empty list has its own test
// because split() makes one empty item of it. In the pattern "\r\n" stands before its parts, so
// that it separates once and not twice.
std::optional<QString> getItem(const QString& list, int n) {
    static const QRegularExpression separator(";|\r\n|\r|\n");
    const QStringList items = list.split(separator);
    if (list.isEmpty() || n < 0 || n > items.size())
        return std::nullopt;
    return items[std::max(n, 1) - 1].trimmed();
}

} // namespace vestar
