/*
 * Moves and reads the cursors of a model, which form trees of masters and dependents. A new
 * current row in a master works its way down: depending on its rule, a dependent shows rows that
 * it already holds, is rebuilt from a memo, or is queried by a condition taken from the master's
 * row. `dataRead()` and `dataReload()` put a hook that may refuse before this and one that hears
 * the outcome after it. Masters must be added before their dependents, which look them up at once.
 */
#include "data/model/model.h"

#include "data/model/document_writer.h"
#include "data/model/embedded_table.h"

namespace vestar {
namespace {

// Clamps to the rows: with 3 rows, Next at position 2 gives min(3, 2) = 2, and Previous at 0 gives
// max(-1, 0) = 0.
void moveWithinRows(Cursor& cursor, MoveTo where) {
    const int last = cursor.count() - 1;
    switch (where) {
    case MoveTo::First: cursor.first(); break;
    case MoveTo::Previous: cursor.moveTo(std::max(cursor.position() - 1, 0)); break;
    case MoveTo::Next: cursor.moveTo(std::min(cursor.position() + 1, last)); break;
    case MoveTo::Last: cursor.last(); break;
    }
}

/// Reading such a dependent again would only throw the operator's work away.
bool holdsEditsForCurrentMaster(const DataSource& slave) {
    // Equal conditions mean that the rows were read for the master row that is current now. After
    // a move to a master row with another condition they differ, and the dependent is read again
    // in spite of its edits.
    return slave.adapter() && slave.cursor().hasPendingChanges() &&
           slave.adapter()->sqlObject().where.value(rootFilter) == slave.ruleCondition(slave.master()->cursor().row());
}

/// Without a query: there is no master row, or it is unwritten and so no stored row carries its keys.
bool isKnownToBeEmpty(const DataSource& source) {
    if (!source.master())
        return false;
    const Cursor& master = source.master()->cursor();
    // With a rule filter the query still runs, as that condition need not rest on keys of the new
    // row.
    return !master.hasRow() || (master.state() == RowState::New && !source.description().rule.filter);
}

void fill(DataSource& source, const Sql& filter) {
    const Cursor* master = source.master() ? &source.master()->cursor() : nullptr;
    Adapter& adapter = *source.adapter();
    if (source.isHeldForAll()) {
        adapter.setFilter(source.heldRowsCondition() && filter);
        adapter.requery();
        return source.showRowsOfMaster();
    }
    if (master && !master->hasRow())
        adapter.setFilter(noRows());
    else
        adapter.setFilter(source.ruleCondition(master ? master->row() : Record()) && filter);

    // The filter is set above even where the query is skipped, so that a later requery uses the
    // condition of this master row and not that of an earlier one.
    if (isKnownToBeEmpty(source))
        source.cursor().clear();
    else
        adapter.requery();
}

/// Tells `after` the outcome also when `work` throws.
void runAndReport(const std::function<void()>& work, const std::function<void(bool)>& after) {
    try {
        work();
    } catch (...) {
        after(false);
        throw;
    }
    // Outside the try, so that an exception from `after` itself does not lead to a second call
    // with false.
    after(true);
}

} // namespace

Model::Model(DataSession& session, const Sources& sources) : m_session(session) {
    for (const Source& source : sources)
        addDataSource(source);
}

// Defined here, where `UnsureSave` is a complete type, which the destruction of `m_unsure` needs.
Model::~Model() = default;

DataSource* Model::findDataSource(const SourceRef& source) const {
    const auto found = std::ranges::find_if(
        m_sources, [&](const auto& candidate) { return source.alias.isEmpty() || candidate->is(source.alias); });
    return found == m_sources.end() ? nullptr : found->get();
}

DataSource& Model::dataSource(const SourceRef& source) const {
    if (DataSource* found = findDataSource(source))
        return *found;
    throw Error(QString("Izvor podataka '%1' ne postoji.").arg(source.alias));
}

DataSource& Model::addDataSource(const Source& description) {
    if (DataSource* existing = findDataSource(description.alias))
        return *existing;
    DataSource* master = description.rule.master.isEmpty() ? nullptr : &dataSource(description.rule.master);
    // Each source has its own allocation, so master pointers and references handed out stay valid
    // when the vector grows.
    return *m_sources.emplace_back(std::make_unique<DataSource>(m_session, description, master));
}

QString Model::defaultAlias() const {
    return m_sources.empty() ? QString() : m_sources.front()->alias();
}

Record Model::getObjId(const SourceRef& source) const {
    Record key;
    if (const DataSource* found = findDataSource(source); found && found->adapter()) {
        for (const QString& field : found->adapter()->config().keyFields)
            key.set(field, found->cursor().value(field));
    }
    return key;
}

bool Model::canNavigate(const SourceRef& source) const {
    const DataSource& parent = dataSource(source);
    // A block climbs by `parentAlias`, not by master: if C names B and B names A, a false
    // `canNavigate` in C stops all three.
    return parent.canNavigate && std::ranges::all_of(m_sources, [&](const auto& other) {
               return !parent.is(other->parentAlias) || canNavigate(other->alias());
           });
}

void Model::move(const SourceRef& source, MoveTo where, bool onlyDependents) {
    if (!canNavigate(source)) {
        // A cursor that has moved already, as a grid's may while its rows are edited, must not leave the rows held
        // for it on the row that it left. Other dependents stay, lest their edits be read over.
        if (onlyDependents)
            showHeldRows(dataSource(source));
        return;
    }
    if (!onlyDependents)
        moveWithinRows(cursor(source), where);
    moveInChildren(source);
}

void Model::showHeldRows(DataSource& source) {
    for (DataSource* slave : source.slaves()) {
        if (slave->isHeldForAll()) {
            slave->showRowsOfMaster();
            showHeldRows(*slave);
        }
    }
}

void Model::moveInChildren(const SourceRef& source, MoveTo where) {
    for (DataSource* slave : dataSource(source).slaves()) {
        if (slave->isHeldForAll()) {
            slave->showRowsOfMaster();
            moveInChildren(slave->alias());
            continue;
        }
        if (!slave->follows().move)
            continue;
        // Must come before the read below, whose rebuild replaces the edited rows. The edits still
        // go to the master row on which they were made.
        if (slave->embedded() && slave->follows().update)
            slave->embedded()->store();
        if (!slave->follows().read)
            move(slave->alias(), where);
        else if (!holdsEditsForCurrentMaster(*slave))
            read(*slave, {}, false);
    }
}

void Model::read(DataSource& source, const Sql& filter, bool allDependents) {
    if (source.embedded())
        source.embedded()->rebuild();
    else if (source.adapter())
        fill(source, filter);
    readDependents(source, allDependents);
}

// With `all`, every dependent is read, whatever its rule. Without it, one that is not held for all
// master rows is read if its rule follows reading, and otherwise only goes to its first row. A
// dependent read here passes true on, since the rows beneath it belonged to rows now replaced.
void Model::readDependents(DataSource& source, bool all) {
    for (DataSource* slave : source.slaves()) {
        if (slave->isHeldForAll() && !all) {
            slave->showRowsOfMaster();
            readDependents(*slave, false);
        } else if (all || slave->follows().read)
            read(*slave, {}, true);
        else
            moveFirst(slave->alias());
    }
}

bool Model::dataRead(const SourceRef& source, const Record& key) {
    DataSource& target = dataSource(source);
    if (!beforeRead(target))
        return false;
    forgetUnsure(target);
    runAndReport([&] { read(target, target.adapter() ? target.adapter()->idToFilter(key) : Sql(), false); },
                 [&](bool succeeded) { afterRead(target, succeeded); });
    return true;
}

bool Model::dataReload(const SourceRef& source) {
    DataSource& target = dataSource(source);
    if (!beforeReload(target))
        return false;
    forgetUnsure(target);
    const auto reload = [&] {
        if (!target.adapter())
            return read(target, {}, false);
        // Not through `fill()`, which would set the filter anew from the rule and so lose the key
        // that `dataRead()` put into it.
        target.adapter()->requery();
        readDependents(target, false);
    };
    runAndReport(reload, [&](bool succeeded) { afterReload(target, succeeded); });
    return true;
}

void Model::resetCursor() {
    for (const auto& source : m_sources) {
        if (source->adapter())
            source->adapter()->requery();
    }
}

bool Model::readRowAgain(const SourceRef& source, const Record& key) {
    DataSource& target = dataSource(source);
    Cursor& rows = target.cursor();
    // An empty key would match the first row, as `all_of` over no names is true.
    if (!target.adapter() || key.isEmpty())
        return false;
    const auto holdsKey = [&](const Record& row) {
        return std::ranges::all_of(key.names(), [&](const QString& name) {
            return row.has(name) && row.value(name) == rows.column(name).fit(key.value(name));
        });
    };
    int position = 0;
    while (position < rows.count() && !holdsKey(rows.at(position)))
        ++position;
    if (position == rows.count())
        return false;
    const int recno = rows.recnoAt(position);
    const std::vector<PendingChange> pending = rows.pendingChanges();
    if (std::ranges::any_of(pending, [&](const PendingChange& change) { return change.recno == recno; }))
        return false;
    const QList<Record> stored = target.adapter()->queriedRows(target.adapter()->idToFilter(key));
    // With none, the row is gone or no longer meets the source's query; with several, the key does
    // not tell which one belongs here.
    if (stored.size() != 1)
        return false;
    rows.accept(recno, stored.first());
    return true;
}

bool Model::hasPendingChanges() const {
    return std::ranges::any_of(m_sources, [](const auto& each) { return each->cursor().hasPendingChanges(); });
}

void Model::setUpdatedStatus(bool updated) {
    m_updated = updated;
    if (updated && onUpdated)
        onUpdated();
}

void Model::notifyParent(const QString& note, const Record& parameter) {
    if (onNote)
        onNote(note, parameter);
}

Record totalsToStore(const Record& fromStoredItems, const Record& fromItemsShown, const Record& header) {
    Record totals = fromStoredItems;
    for (const QString& name : fromItemsShown.names()) {
        // A header value that differs from the total of the items shown counts as set by the
        // operator. With 100 stored and 90 shown, a header of 90 gets 100, while one of 95 keeps
        // its 95, as the column is left out. A column that the header lacks stays in the result.
        if (header.has(name) && header.at(name) != fromItemsShown.at(name))
            totals.remove(name);
    }
    return totals;
}

} // namespace vestar
