// A controller's way to its model, and the answers that it gives without one.

#include "framework/controller/controller.h"
#include "platform/diagnostics/error.h"
#include "platform/sql/database.h"

namespace vestar {

// The model must not be null, as it is used at once. The handlers may capture this because the
// controller owns the model. The controls are bound last, when the model is in place for them.
void Controller::attachModel(std::unique_ptr<Model> model) {
    m_model = std::move(model);
    m_model->onUpdated = [this] { setUpdatedStatus(true, this); };
    // A model's note enters through notifyParent(), like one from a control, and so is ignored
    // after the release.
    m_model->onNote = [this](const QString& name, const Record& parameter) {
        Note note{.kind = Note::Other, .sender = this, .data = parameter, .name = name};
        notifyParent(note);
    };
    bindControls();
}

Model& Controller::model() const {
    if (!m_model)
        throw Error("Komponenta nema model podataka.");
    return *m_model;
}

Cursor* Controller::findCursor(const QString& alias) const {
    return session().find(resolved(alias).alias);
}

void Controller::borrowSession(DataSession& session) {
    // With a model attached, session() would suddenly hand out other cursors than before.
    if (m_model)
        throw Error("Podatkovna sesija ne mijenja se nakon modela.");
    m_borrowedSession = &session;
}

void Controller::shareSession(const Controller& other) {
    if (m_model)
        throw Error("Podatkovna sesija ne mijenja se nakon modela.");
    // If the other controller borrows its session, the plain pointer is copied too, and the shared
    // ownership does not prolong the life of that borrowed session.
    m_session = other.m_session;
    m_borrowedSession = other.m_borrowedSession;
}

QString Controller::defaultAlias() const {
    // The selected alias counts only without a model and may be empty, so resolved() can still
    // return an empty alias.
    return m_model ? m_model->defaultAlias() : m_selectedAlias;
}

SourceRef Controller::resolved(const SourceRef& source) const {
    return source.alias.isEmpty() ? SourceRef(defaultAlias()) : source;
}

// A source that is found proves that there is a model, which lets getObjId() and moveInChildren()
// use m_model without a test of their own.
DataSource* Controller::findSource(const SourceRef& source) const {
    return m_model ? m_model->findDataSource(source) : nullptr;
}

Record Controller::getObjId(const SourceRef& source) const {
    return findSource(source) ? m_model->getObjId(source) : Record();
}

DataManMode Controller::dataManMode(const SourceRef& source) const {
    const DataSource* found = findSource(source);
    return found ? found->dataManMode : DataManMode::Browse;
}

void Controller::setDataManMode(const SourceRef& source, DataManMode mode) {
    if (DataSource* found = findSource(source)) {
        // Both change together: Append and Edit close navigation, Browse opens it.
        found->dataManMode = mode;
        found->canNavigate = mode == DataManMode::Browse;
    }
}

bool Controller::canNavigate(const QString& alias) const {
    return !findSource(alias) || m_model->canNavigate(alias);
}

int Controller::getBufferMode(const SourceRef& source) const {
    const Cursor* open = findCursor(source.alias);
    return !open ? 0 : open->isBuffered() ? 5 : 1;
}

// Callers test m_model first. A false without an error text in the model counts as a refusal and
// stays silent. Without a window m_failureTold becomes false, which tells handOver() that the
// requester has still to report the failure.
bool Controller::noteOutcome(bool succeeded, const QString& failureText) {
    if (!succeeded && !m_model->lastError().isEmpty()) {
        m_lastError = toldFailure(failureText, m_model->lastError(), m_model->lastOutcomeUnknown());
        m_outcomeUnknown = m_model->lastOutcomeUnknown();
        m_failureTold = hasWindow();
        if (m_model->lastSaveConflicted())
            reportConflict(m_lastError);
        else
            reportFailure(m_lastError);
    }
    return succeeded;
}

bool Controller::dataAdd(const SourceRef& source) {
    // The model has finished before noteOutcome() starts, so the error read there belongs to this
    // call; without a model neither of them runs.
    return m_model && noteOutcome(m_model->dataAdd(source), "Zapis nije dodan.");
}

bool Controller::dataRead(const SourceRef& source, const Record& key) {
    // A failed read does not pass through noteOutcome(), so m_lastError keeps what it had.
    return m_model && m_model->dataRead(source, key);
}

bool Controller::dataReload(const SourceRef& source) {
    return !m_model || m_model->dataReload(source);
}

bool Controller::dataSave(const SourceRef& source) {
    return m_model && noteOutcome(m_model->dataSave(source), "Podaci nisu snimljeni.");
}

bool Controller::dataRevert(const SourceRef& source) {
    return m_model && noteOutcome(m_model->dataRevert(source), "Promjene nisu poništene.");
}

bool Controller::dataDelete(const SourceRef& source, const Record& key) {
    return m_model && noteOutcome(m_model->dataDelete(source, key), "Dokument nije obrisan.");
}

bool Controller::dataLock(const SourceRef& source, const Record& key) {
    // With no model there is nothing to lock, which counts as success; a lock that fails is
    // reported like a failed write.
    return !m_model || noteOutcome(m_model->dataLock(source, key), "Dokument nije zaključan.");
}

bool Controller::findData(const SearchParam& search) {
    return m_model && m_model->findData(search);
}

bool Controller::findNextData(const SearchParam& search) {
    return m_model && m_model->findNextData(search);
}

bool Controller::filterData(const SearchParam& search) {
    // Nothing to filter counts as done, whereas a search without a model has found nothing and
    // answers false.
    return !m_model || m_model->filterData(search);
}

bool Controller::addFilter(const SearchParam& search) {
    return !m_model || m_model->addFilter(search);
}

bool Controller::removeFilter(const SearchParam& search) {
    return !m_model || m_model->removeFilter(search);
}

bool Controller::orderData(const OrderParam& order) {
    return !m_model || m_model->orderData(order);
}

bool Controller::limitData(const SourceRef& source, int top) {
    return !m_model || m_model->limitData(source, top);
}

Record Controller::getData(const DataRequest& request) {
    return m_model ? m_model->getData(request) : Record();
}

void Controller::putData(const DataRequest& request, const Record& data) {
    if (m_model)
        m_model->putData(request, data);
}

bool Controller::chkIsUnique(const SearchParam& search) {
    // Without a model uniqueness cannot be shown, hence false.
    return m_model && m_model->chkIsUnique(search);
}

void Controller::moveInChildren(const SourceRef& source, MoveTo where) {
    if (findSource(source))
        m_model->moveInChildren(source, where);
}

bool Controller::setStatus(const Record& status) {
    return !m_model || noteOutcome(m_model->writeStatus(status), "Status nije upisan.");
}

bool Controller::getStatus(Record& status) {
    // Without a model the caller's record stays as it was given, and the answer is true.
    return !m_model || m_model->readStatus(status);
}

} // namespace vestar
