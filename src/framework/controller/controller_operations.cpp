// What the standard tasks do to a controller's data: each wraps one operation of the model in its hooks.

#include "framework/controller/controller.h"
#include "framework/controller/form_controller.h"

namespace vestar {

bool Controller::addForm(const SourceRef& given) {
    const SourceRef source = resolved(given);
    const bool isMainRow = source.is(defaultAlias());
    // A row of the default alias goes to the linked component if there is one; a row of another
    // source is added here.
    if (const Component editor = isMainRow ? m_links.obtain("new") : nullptr)
        return handOver(*editor, "NEW", {});
    // True although nothing is added: the unsaved changes are kept.
    if (isMainRow && isUpdated())
        return true;

    const bool allowed = beforeAdd(source);
    const bool added = allowed && dataAdd(source);
    // A row added to another source must leave the main record's unsaved changes marked.
    if (added && isMainRow)
        resetStatus();
    if (allowed || hasWindow())
        afterAdd(source, added);
    if (added) {
        setDataManMode(source, DataManMode::Append);
        adjustControls("ADD", source);
    }
    return added;
}

bool Controller::editForm(const SourceRef& given, const Record& key) {
    const SourceRef source = resolved(given);
    if (m_links.external("edit") && lacksCurrentRow(source))
        return false;
    if (const Component editor = m_links.obtain("edit"))
        return handOver(*editor, "EDIT", getObjId(source));
    if (isUpdated())
        return true;
    const std::optional<Record> row = keyToWorkOn(source, key);
    if (!row)
        return false;

    const bool allowed = beforeEdit(source);
    const bool read = allowed && readForEditing(source, *row);
    if (allowed || hasWindow())
        afterEdit(source, read);
    if (read) {
        setDataManMode(source, DataManMode::Append);
        adjustControls("EDIT", source);
    }
    return read;
}

bool Controller::deleteForm(const SourceRef& given, const Record& key) {
    const SourceRef source = resolved(given);
    // Cleared here as well as in dispatchGuarded(), because a handler may call this directly
    // inside its own task.
    m_lastError.clear();
    m_outcomeUnknown = false;
    if (m_links.external("delete") && lacksCurrentRow(source))
        return false;
    const std::optional<Record> row = keyToWorkOn(source, key);
    // The document of the key given, also where the form has moved since it was chosen.
    if (const Component remover = m_links.obtain("delete"))
        return handOver(*remover, "DELETE", row.value_or(Record()));
    if (!row)
        return false;
    // Asked before beforeDelete(), so that the hook does not act for a deletion that is refused
    // anyway.
    if (const QString holder = editorHolding(source, *row); !holder.isEmpty()) {
        m_lastError =
            QString("Dokument je otvoren u prozoru \"%1\" i ne može se obrisati dok je ondje otvoren.").arg(holder);
        m_failureTold = hasWindow();
        reportFailure(m_lastError);
        return false;
    }

    const bool allowed = beforeDelete(source);
    const bool deleted = allowed && dataDelete(source, *row);
    if (allowed || hasWindow())
        afterDelete(source, deleted);
    if (deleted) {
        setDataManMode(source, DataManMode::Browse);
        adjustControls("DELETE", source);
    }
    return deleted;
}

bool Controller::saveForm(const SourceRef& given) {
    const SourceRef source = resolved(given);
    m_lastError.clear();
    m_outcomeUnknown = false;
    // The order matters: a refusal skips the entry check, and entries that fail it keep dataSave()
    // from writing.
    const bool saved = beforeSave(source) && checkEntries() && dataSave(source);
    afterSave(source, saved);
    if (saved)
        finishChanges("SAVE", source);
    return saved;
}

bool Controller::revertForm(const SourceRef& given) {
    const SourceRef source = resolved(given);
    const bool allowed = beforeRevert(source);
    bool reverted = allowed && dataRevert(source);
    if (reverted && source.is(defaultAlias()))
        resetStatus();
    if (allowed || hasWindow())
        reverted = afterRevert(source, reverted) && reverted;
    if (reverted)
        finishChanges("REVERT", source);
    return reverted;
}

bool Controller::reloadForm(const SourceRef& given) {
    const SourceRef source = resolved(given);
    const bool allowed = beforeReload(source);
    bool reloaded = allowed && dataReload(source);
    if (allowed || hasWindow())
        reloaded = afterReload(source, reloaded) && reloaded;
    adjustControls("RELOAD", source);
    return reloaded;
}

void Controller::move(const SourceRef& given, MoveTo where, bool onlyDependents) {
    // Indexed by the value of MoveTo, so the names must keep the order of its enumerators.
    static const char* const actions[] = {"MOVEFIRST", "MOVEPREV", "MOVENEXT", "MOVELAST"};
    const SourceRef source = resolved(given);
    if (m_model)
        m_model->move(source, where, onlyDependents);
    adjustControls(actions[int(where)], source);
}

void Controller::standOn(const SourceRef& source, const Record& key) {
    if (!findSource(source))
        return;
    // Without a key, or when its row is not found, the first row is taken; the dependent cursors
    // follow in either case.
    if (key.isEmpty() || !findData(SearchParam::byKey(key).in(source)))
        cursor(source).first();
    moveInChildren(source);
}

bool Controller::handOver(Controller& component, const QString& task, const Record& key) {
    // The editor that has a linked component delete its own row does not hold it against itself.
    const Controller* formerRequester = std::exchange(component.m_deletesFor, this);
    const bool succeeded = component.execTask(task, key);
    // Restored rather than cleared, since hand-overs to the same component may nest.
    component.m_deletesFor = formerRequester;
    // A deletion leaves no record to bring up.
    if (succeeded && task != "DELETE") {
        showLinked(component);
    } else if (!succeeded && !component.m_lastError.isEmpty()) {
        m_lastError = component.m_lastError;
        m_outcomeUnknown = component.m_outcomeUnknown;
        m_failureTold = component.m_failureTold || hasWindow();
        // If the component had a window or threw, the operator has been told. Otherwise the report
        // is made here, and when this controller has no window either, its own m_failureTold stays
        // false and leaves the report to the next controller up.
        if (!std::exchange(component.m_failureTold, true))
            reportFailure(m_lastError);
    }
    return succeeded;
}

bool Controller::lacksCurrentRow(const SourceRef& source) const {
    return findSource(source) && !cursor(source).hasRow();
}

bool Controller::holdsRow(const Table& table, const Record& key) const {
    const DataSource* own = findSource(defaultAlias());
    if (!own || !own->adapter() || own->adapter()->table().layoutName() != table.layoutName())
        return false;
    const Cursor& rows = own->cursor();
    // A new row is not stored yet, so a deletion cannot take it away.
    if (!rows.hasRow() || rows.state() == RowState::New)
        return false;
    const Record held = getObjId(defaultAlias());
    bool compared = false;
    // For the key {A: 1}, a held {A: 1, B: 2} matches and {A: 2} does not. Names that the held key
    // lacks are skipped, so compared rules out a match in which no member was tested.
    for (const QString& name : key.names()) {
        if (!held.has(name))
            continue;
        if (isEmpty(held.value(name)) || held.value(name) != key.value(name))
            return false;
        compared = true;
    }
    return compared;
}

QString Controller::editorHolding(const SourceRef& source, const Record& key) const {
    const DataSource* deleted = findSource(source);
    if (!deleted || !deleted->adapter())
        return {};
    // This controller and the one it deletes for are passed over, so that an editor may have its
    // own row deleted.
    for (const auto& form : FormController::shownForms()) {
        if (form.get() != this && form.get() != m_deletesFor && !form->isReleased() && form->editsRecords() &&
            form->holdsRow(deleted->adapter()->table(), key))
            return form->caption();
    }
    return {};
}

// A record with nothing but Alias leaves no member, so the current row's key is taken. One name
// that the cursor has is enough to keep the given key as it is. For an alias outside the model the
// given key comes back even when empty.
std::optional<Record> Controller::keyToWorkOn(const SourceRef& source, const Record& given) const {
    Record key = given;
    key.remove("Alias");
    if (!findSource(source))
        return key;
    const Cursor& rows = cursor(source);
    if (std::ranges::any_of(key.names(), [&](const QString& name) { return rows.has(name); }))
        return key;
    return rows.hasRow() ? std::optional(getObjId(source)) : std::nullopt;
}

bool Controller::readForEditing(const SourceRef& source, const Record& key) {
    if (!dataRead(source, key))
        return false;
    resetStatus();
    // A read can succeed and still find no row, as when the record has been deleted meanwhile;
    // that becomes a failure with a message.
    if (!lacksCurrentRow(source))
        return true;
    m_lastError = "Zapis više ne postoji.";
    m_failureTold = hasWindow();
    reportFailure(m_lastError);
    return false;
}

void Controller::finishChanges(const QString& action, const SourceRef& source) {
    setDataManMode(source, DataManMode::Browse);
    setUpdatedStatus(false, this);
    // Comes last, so that the hook meets the source in Browse and the changes no longer marked.
    adjustControls(action, source);
}

} // namespace vestar
