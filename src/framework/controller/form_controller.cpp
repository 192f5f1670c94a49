/*
 * Runs a form from construction to deferred deletion, and turns the names of standard tasks into
 * calls of its virtual methods. show() makes the form hold itself and hide() drops that hold, so a
 * shown form lives on without other holders. A list of plain pointers, filled by the constructor
 * and cleared by the destructor, lets the static methods find the forms and release them at
 * shut-down. When a linked editor reports a successful delete, the form moves to the row before
 * and reloads, at once or after the step that is still running.
 */
#include "framework/controller/form_controller.h"

#include "framework/context/app.h"
#include "framework/controller/controller_window.h"
#include "framework/messages/messages.h"
#include "platform/diagnostics/error_log.h"
#include "platform/environment/prompts.h"
#include "platform/values/text.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QScopeGuard>
#include <QScopedValueRollback>

namespace vestar {

namespace {

/// Every form that exists, oldest first.
std::vector<FormController*>& allForms() {
    static std::vector<FormController*> forms;
    return forms;
}

// Gives null, not an exception, for a form whose last holder has let go but whose deferred
// deletion is still to come.
std::shared_ptr<FormController> shared(FormController& form) {
    return std::static_pointer_cast<FormController>(form.weak_from_this().lock());
}

/// A form with unsaved changes among those that would end with this controller.
Component unsavedBelow(Controller& controller, const Controller& top) {
    // Searches depth first, asking each linked component before its own links. The starting
    // controller is skipped wherever a link leads back to it, so its own changes do not count; a
    // component without a window is not reported, but what it links to is still searched.
    for (const Component& linked : controller.links().all()) {
        if (linked.get() == &top)
            continue;
        if (linked->hasWindow() && linked->isUpdated())
            return linked;
        if (Component below = unsavedBelow(*linked, top))
            return below;
    }
    return nullptr;
}

} // namespace

FormController::FormController() : m_window(new ControllerWindow(*this)) {
    allForms().push_back(this);
    addStandardKeys();
}

FormController::~FormController() {
    std::erase(allForms(), this);
    // Detaching first keeps events raised while the window is deleted from reaching a controller
    // that is half destroyed. The pointer is null when Qt has already deleted the window.
    if (m_window)
        m_window->detach();
    delete m_window;
}

// The last holder often lets go inside an event that one of the window's own widgets is still handling.
void FormController::destroy() {
    // The form borrows the deferred deletion of a throwaway QObject: its destroyed signal comes
    // when the event loop deletes it, and that deletes the form. deleteReleasedForms() forces the
    // same events through without waiting for the loop.
    auto* reaper = new QObject;
    QObject::connect(reaper, &QObject::destroyed, [this] { delete this; });
    reaper->deleteLater();
}

void FormController::onRelease() {
    // Comes before hide(), which clears m_shown; the other way round "Visible" would be saved as
    // false for every form.
    attempt([this] { saveSettings(); });
    hide();
}

QWidget& FormController::window() const {
    if (!m_window)
        throw Error("Prozor je već zatvoren.");
    return *m_window;
}

QWidget* FormController::nodeWidget() const {
    return m_window;
}

void FormController::setCommandBar(QWidget* bar) {
    m_window->setCommandBar(bar);
}

void FormController::addBarWidget(QWidget* widget) {
    m_window->addBarWidget(widget);
}

void FormController::setView(QWidget* view) {
    m_window->setView(view);
    bindControls();
}

QWidget* FormController::view() const {
    return m_window ? m_window->view() : nullptr;
}

QWidget& FormController::requiredView() const {
    if (!view())
        throw Error("Komponenta nema prikaz.");
    return *view();
}

void FormController::setCaption(const QString& caption) {
    m_caption = caption;
    showCaption();
}

void FormController::showCaption() {
    if (m_window)
        m_window->setWindowTitle(isUpdated() ? "* " + m_caption : m_caption);
}

void FormController::updatedStatusChanged() {
    showCaption();
    if (isUpdated() && m_window)
        m_window->setEnabled(true);
}

bool FormController::isPickList() const {
    const Value mode = property("CollabMode");
    // Spaces and case do not matter, so " l " counts as well, while a value that is not text makes
    // no pick list.
    return mode.isText() && equalsIgnoringCase(mode.text().trimmed(), u"L");
}

Placement FormController::placement() const {
    return m_placement.value_or(isPickList() ? Placement::Window : Placement::Panel);
}

void FormController::show() {
    if (isReleased())
        return;
    m_selfWhileShown = keepAlive();
    m_shown = true;
    // A window that is given a new parent forgets where its focus was put.
    const QPointer<QWidget> chosen = window().isVisible() ? nullptr : window().focusWidget();
    // WA_Resized is set once a size has been given explicitly, and such a size is kept. Otherwise
    // each side is the larger of hint and minimum: a hint of 1000 by 400 gives 1000 by 540.
    if (isPickList() && !window().testAttribute(Qt::WA_Resized))
        window().resize(window().sizeHint().expandedTo({900, 540}));
    windowHost().present(window(), placement());
    // Goes before restoreFocus(), which then finds this control as the window's focus widget. When
    // it can no longer be used, restoreFocus() looks for another.
    if (chosen && chosen->isEnabled() && chosen->isVisibleTo(m_window))
        chosen->setFocus();
    m_window->restoreFocus();
}

void FormController::showFilled(Controller& filled) {
    filled.show();
    show();
}

void FormController::hide() {
    // Clearing the flag at once makes a second or nested call return here, so the window is
    // withdrawn and m_onHidden called once per showing.
    if (!std::exchange(m_shown, false))
        return;
    // This may be the last hold on the form. Keeping it to the end of the method leaves the
    // members below valid.
    const Component lastHold = std::exchange(m_selfWhileShown, nullptr);
    if (m_window) {
        windowHost().withdraw(*m_window);
        m_window->hide();
    }
    if (m_onHidden)
        m_onHidden();
}

void FormController::showModal() {
    const Component alive = keepAlive();
    setPlacement(Placement::Modal);
    show();
    QEventLoop loop;
    m_onHidden = [&] { loop.quit(); };
    // The form may not have been shown, because it is released, or may have been hidden again
    // inside show(), before m_onHidden was set. Nothing would then quit the loop.
    if (m_shown)
        loop.exec(QEventLoop::DialogExec);
    // The callback refers to the local loop and must be gone before that is.
    m_onHidden = nullptr;
}

void FormController::showLinked(Controller& component) {
    // A panel would open behind the window that asked for it.
    auto* form = dynamic_cast<FormController*>(&component);
    // A form opened from a modal one becomes modal too. One that is already shown, or whose
    // placement is not a panel, stays as it is.
    if (form && placement() != Placement::Panel && form->placement() == Placement::Panel && !form->isShown())
        form->setPlacement(placement());
    component.show();
}

bool FormController::refreshForm() {
    QWidget& widget = window();
    const bool wasEnabled = widget.updatesEnabled();
    widget.setUpdatesEnabled(false);
    // Restores the former state on every way out, including a refusal and an exception. Inside an
    // outer call that has switched updates off, they stay off.
    const auto resume = qScopeGuard([&] { widget.setUpdatesEnabled(wasEnabled); });
    if (!beforeRefresh())
        return false;
    refreshNode();
    afterRefresh();
    return true;
}

std::vector<std::shared_ptr<FormController>> FormController::shownForms() {
    std::vector<std::shared_ptr<FormController>> shown;
    for (FormController* form : allForms()) {
        if (form->m_selfWhileShown)
            shown.push_back(shared(*form));
    }
    return shown;
}

void FormController::releaseWindow() {
    release();
    // Without a parent the window no longer dies with the host's widgets; the form's destructor
    // deletes it.
    if (m_window)
        m_window->setParent(nullptr);
}

namespace {

void deleteReleasedForms() {
    // A deleted form may have been the last holder of another.
    for (size_t before = 0; before != allForms().size();) {
        before = allForms().size();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

void FormController::releaseAll() {
    // Releasing deletes no form, so the copy stays valid.
    for (FormController* form : std::vector(allForms()))
        form->releaseWindow();
    deleteReleasedForms();
}

namespace {

bool isOpen(const FormController* form) {
    // The pointer may belong to a form that is already deleted, so its address is looked up before
    // isReleased() touches it.
    return std::ranges::find(allForms(), form) != allForms().end() && !form->isReleased();
}

} // namespace

bool FormController::releaseAllForms() {
    // A form may release others while it is asked, so each is looked up again.
    for (std::vector<FormController*> forms = allForms(); !forms.empty(); forms.pop_back()) {
        FormController* form = forms.back();
        if (!isOpen(form))
            continue;
        if (!form->queryUnload())
            return false;
        if (isOpen(form))
            form->releaseWindow();
    }
    releaseAll();
    // Released forms that somebody still holds remain in the list, but they do not count as open.
    return std::ranges::none_of(allForms(), isOpen);
}

void FormController::saveSettings() {
    const QWidget& widget = window();
    app().profile.putSettings(widget.objectName(), {{"Top", widget.y()},
                                                    {"Left", widget.x()},
                                                    {"Height", widget.height()},
                                                    {"Width", widget.width()},
                                                    {"Visible", m_shown}});
}

bool FormController::standardTask(const Task& task) {
    const QString& name = task.name;
    const SourceRef source = defaultAlias();
    if (name == "SAVE" || name == "REVERT") {
        // The form is refreshed whether or not the task succeeded, and the answer is the task's,
        // not the refresh's.
        const bool succeeded = Controller::standardTask(task);
        refreshForm();
        return succeeded;
    }
    if (name == "RELOAD")
        return reloadWithNotes(source);
    if (name == "GETSTATUS")
        return getStatusForm(source, task.parameter);
    if (name == "SETSTATUS")
        return setStatusForm(source, task.parameter);
    if (name == "EXPORT")
        return exportForm(source, task.parameter);
    if (name == "IMPORT")
        return importForm(source, task.parameter);
    if (name == "PRINT")
        return printForm(source, task.parameter);
    if (name == "FINDDATA" || name == "FINDFIRST")
        return findData(SearchParam::fromRecord(task.parameter));
    if (name == "FILTER")
        return filterData(SearchParam::fromRecord(task.parameter));
    if (name == "ORDERSET")
        return orderData(OrderParam::fromRecord(task.parameter));
    return Controller::standardTask(task);
}

bool FormController::reloadWithNotes(const SourceRef& source) {
    Note start{Note::ReloadStart, this};
    notifyChildren(start);
    const bool reloaded = reloadForm(resolved(source));
    // Sent after a failed reload as well, so that children can end what they began at ReloadStart.
    // Only the caller learns the result.
    Note done{Note::ReloadDone, this};
    notifyChildren(done);
    return reloaded;
}

bool FormController::exitForm() {
    if (const Component unsaved = unsavedBelow(*this, *this)) {
        // The form found is brought forward before the question, so that the operator sees which
        // changes are meant. Only the first one is shown, and one consent covers them all.
        unsaved->show();
        if (!confirmDiscard())
            return false;
    }
    return Controller::exitForm();
}

void FormController::callback(const TaskCallback& callback) {
    Controller::callback(callback);
    const bool fromEditor = callback.key == "new" || callback.key == "edit" || callback.key == "delete";
    if (fromEditor && callback.task == "DELETE" && callback.succeeded)
        followDelete(callback);
}

void FormController::followDelete(const TaskCallback& callback) {
    // While a step runs, the delete is only marked. The mark is a flag and not a count, so a step
    // that deletes, is rolled back and deletes again moves the form once.
    if (m_holdsDeletes)
        m_deleteHeld = true;
    else
        standBeforeDeleted(callback.id.hasWindow());
}

bool FormController::followingDeleteAfter(const std::function<bool()>& step) {
    // Clears a mark left behind by an earlier step that ended in an exception.
    m_deleteHeld = false;
    bool stands = false;
    {
        const QScopedValueRollback holding(m_holdsDeletes, true);
        stands = step();
    }
    // Inside this form's own task, like the delete of a component without a window.
    if (std::exchange(m_deleteHeld, false) && stands)
        standBeforeDeleted(false);
    return stands;
}

void FormController::standBeforeDeleted(bool deletedWithAWindow) {
    const SourceRef source = defaultAlias();
    move(source, MoveTo::Previous);
    // The key must be read before the reload, which may lose the position. With rows 10, 20 and 30
    // and 20 deleted, the form moves to 10, reloads 10 and 30, and stands on 10 again.
    const Record previous = getObjId(source);
    // A component without a window deletes inside this controller's own task, which would drop another.
    if (deletedWithAWindow)
        execTask("RELOAD");
    else
        reloadForm(source);
    standOn(source, previous);
}

bool FormController::checkEntries() {
    if (Controller::checkEntries())
        return true;
    revealInvalid(*this);
    return false;
}

void FormController::reportFailure(const QString& message) {
    tell(message, Question::Icon::Stop, "Greška");
}

bool FormController::confirmDiscard() {
    // Anything but Ok counts as a refusal, and the second button is the default.
    return messageBox2("Promjene neće biti snimljene!", mb::okCancel + mb::stop + mb::defaultSecond) == Pressed::Ok;
}

bool FormController::confirmDelete() {
    // The buttons count from one, so 2 is " Da "; any other result keeps the document.
    return dialog(" Sigurni ste da želite obrisati dokument ! ", "Pazite", {" Ne ", " Da "}) == 2;
}

} // namespace vestar
