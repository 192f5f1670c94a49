/*
 * Adds, saves, reverts and deletes rows of a source together with the sources that depend on it.
 * Public operations call their before-hook, do the work, mostly inside guarded(), which turns
 * exceptions into a false result and a message, and then call an after-hook. Rows of a master that
 * is still new are kept waiting in memory until the master is saved. A save whose outcome could
 * not be learned is remembered in m_unsure and settled before the next one writes; reverting or
 * deleting drops it.
 */
#include "data/database/db.h"
#include "data/model/document_writer.h"
#include "data/model/embedded_table.h"
#include "data/model/model.h"
#include "platform/diagnostics/error_log.h"
#include "platform/sql/select.h"
#include "platform/values/guid.h"

namespace vestar {
namespace {

bool waitsForMaster(const DataSource& source) {
    return source.master() && source.master()->cursor().state() == RowState::New;
}

Record masterKeys(const DataSource& source) {
    // An empty record adds nothing when merged, so sources without a master need no special case.
    if (!source.master() || !source.adapter())
        return {};
    const Table& table = source.adapter()->table();
    const Record& master = source.master()->cursor().row();
    // A new master may have no `uq_id` yet, which is why 0 stands in for it; its `cguid` ties the
    // rows together meanwhile.
    return {{table.pcguid.name, master.value(table.cguid.name, "")},
            {table.puq_id.name, master.value(table.uq_id.name, 0)}};
}

/// The record numbers of the rows whose deletion is pending.
QSet<int> deletedRows(const Cursor& cursor) {
    QSet<int> deleted;
    for (const PendingChange& change : cursor.pendingChanges()) {
        if (change.state == RowState::Deleted)
            deleted.insert(change.recno);
    }
    return deleted;
}

// Goes down before reverting its own cursor, so the deepest held rows are reverted first.
void revertAllHeld(DataSource& held) {
    for (DataSource* slave : held.slaves()) {
        if (slave->isHeldForAll())
            revertAllHeld(*slave);
    }
    held.cursor().revertAll();
}

/// Empties the cursors of a deleted document.
void forget(DataSource& source) {
    if (source.embedded())
        source.embedded()->rebuild();
    else if (source.adapter())
        source.cursor().clear();
    for (DataSource* slave : source.slaves())
        forget(*slave);
}

/// What the words of a save not known to stand say of the next: that it looks first, once the server can be asked.
QString lookedForFirst(const Error& unknown) {
    const auto* lost = dynamic_cast<const DatabaseError*>(&unknown);
    const QString when = lost && lost->kind() == DatabaseError::Kind::LostInProgress
                             ? "Snimite ponovno malo kasnije"
                             : "Kad poslužitelj opet bude dostupan, snimite ponovno";
    return ' ' + when + ": najprije će se provjeriti jesu li podaci snimljeni, pa neće biti snimljeni dvaput.";
}

} // namespace

// The three result members are reset first, so they describe the latest guarded call. A write that
// returns false without throwing leaves no message of its own here. Exceptions not derived from
// std::exception pass through.
bool Model::guarded(const std::function<bool()>& write) {
    m_lastError.clear();
    m_conflicted = false;
    m_outcomeUnknown = false;
    try {
        return write();
    } catch (const Error& error) {
        m_conflicted = error.number() == Error::updateConflict;
        m_outcomeUnknown = leavesOutcomeUnknown(error);
        // Conflicts and refusals are expected answers to the user, so they give a message but no
        // log entry.
        if (!m_conflicted && error.number() != Error::refused)
            logError(error);
        m_lastError = error.message();
        // The promise to look first holds only while a save is remembered, since the next
        // dataSave() has nothing to look up otherwise.
        if (m_outcomeUnknown && m_unsure)
            m_lastError += lookedForFirst(error);
        return false;
    } catch (const std::exception& error) {
        logError(error);
        m_lastError = QString::fromUtf8(error.what());
        return false;
    }
}

bool Model::dataAdd(const SourceRef& source) {
    DataSource& target = dataSource(source);
    if (!guarded([&] { return beforeAdd(target); }))
        return false;
    // Embedded tables are written back while the cursor still stands on the old row; after add()
    // it stands on the new one.
    for (DataSource* slave : target.slaves()) {
        if (slave->embedded() && slave->follows().update)
            slave->embedded()->store();
    }
    // Runs outside guarded(): an exception from here goes on to the caller and afterAdd() is not
    // called.
    const bool added = add(target);
    afterAdd(target, added);
    return added;
}

bool Model::add(DataSource& source) {
    appendRow(source);
    if (!addValid(source))
        return false;
    for (DataSource* slave : source.slaves()) {
        // Rows held for all masters are already in memory, so they are just narrowed to the new
        // master instead of being read.
        if (slave->isHeldForAll())
            slave->showRowsOfMaster();
        else if (slave->follows().read)
            read(*slave, {}, true);
        if (slave->follows().add) {
            add(*slave);
            // Its embedded tables are written into it first, as they stand before anyone has typed.
            if (slave->description().rule.offered) {
                storeEmbedded(slave->alias());
                slave->offer(slave->cursor().row());
            }
        } else
            moveFirst(slave->alias());
        if (slave->embedded())
            slave->cursor().first();
    }
    return true;
}

void Model::appendRow(DataSource& source) {
    Cursor& cursor = source.cursor();
    cursor.append(cursor.has("cguid") ? Record{{"cguid", getGuid()}} : Record());
    // Preparing the row may move the cursor, so the new row is found again by its record number
    // before values are assigned.
    const int recno = cursor.recno();
    try {
        Record row = cursor.row();
        addDataPrepare(source, row);
        cursor.goTo(recno);
        cursor.assign(row.merge(masterKeys(source)));
    } catch (...) {
        // A failed preparation must not leave a half-filled row behind. If the row is already
        // gone, there is nothing to remove.
        if (cursor.goTo(recno))
            cursor.remove();
        throw;
    }
}

void Model::storeEmbedded(const SourceRef& source) {
    const DataSource& target = dataSource(source);
    // Slaves are settled before the target, so nested embedded tables have reached their parent by
    // the time the parent is written.
    for (const DataSource* slave : target.slaves()) {
        if (slave->follows().update)
            storeEmbedded(slave->alias());
    }
    if (target.embedded())
        target.embedded()->settle();
}

bool Model::dataSave(const SourceRef& source, RowScope rows) {
    DataSource& target = dataSource(source);
    bool written = false;
    const bool saved = guarded([&] {
        // Rows that beforeSave() deletes are part of this save, also when it writes only the current row.
        const bool ofOneRow = rows == RowScope::Current && target.adapter();
        // Taken before beforeSave() runs, to tell its deletions from earlier ones. With rows 3 and
        // 5 deleted before and 3, 5 and 8 after, only 8 joins a save of the current row.
        const QSet<int> deletedBefore = ofOneRow ? deletedRows(target.cursor()) : QSet<int>();
        if (m_unsure) {
            // Either clears m_unsure or throws, and a throw ends this save before anything is
            // written, so the same data cannot be stored twice.
            settleUnsure();
            // It stood, and nothing has changed since: the save is done.
            if (!m_unsure && !hasPendingChanges())
                return written = true;
        }
        if (!beforeSave(target))
            return false;
        // Follows beforeSave() so that whatever the hook changed in embedded tables is written
        // back as well.
        storeEmbedded(source);
        // The row cannot be stored before its master. Keeping it counts as success, but `written`
        // stays false and the count of stored saves does not rise.
        if (target.adapter() && waitsForMaster(target)) {
            // For a single-row save the list holds just the current row.
            target.keepWaitingRows(rows == RowScope::All ? target.cursor().rows() : QList{target.cursor().row()});
            keepHeldRowsWaiting(target);
        } else if (target.adapter()) {
            saveDocument(
                target, rows,
                {.first = [&] { writeFirst(target); },
                 .prepare = [&](Record& row) { numberRow(target, row); },
                 .alongWith = [&] { writeAlong(target); },
                 .unsure = [&](UnsureSave unsure) { m_unsure = std::make_unique<UnsureSave>(std::move(unsure)); }},
                ofOneRow ? deletedRows(target.cursor()).subtract(deletedBefore) : QSet<int>());
            written = true;
        }
        return true;
    });
    if (saved && written)
        ++m_savesStored;
    if (saved)
        setUpdatedStatus(false);
    afterSave(target, saved);
    return saved;
}

void Model::settleUnsure() {
    const StepFound found = lookForMark(db(), m_unsure->error.mark());
    switch (found) {
    // The member is emptied before takeStored() runs, so the save is not settled a second time,
    // even if that call throws.
    case StepFound::Stood: std::exchange(m_unsure, {})->takeStored(); return;
    case StepFound::NotStored: m_unsure.reset(); return;
    case StepFound::Unknown:
    // Still no answer: throwing leaves m_unsure in place, and the next save asks again.
    case StepFound::InProgress: throw DatabaseError::answerLost(m_unsure->error, found, m_unsure->error.mark());
    }
}

void Model::forgetUnsure(const DataSource& source) {
    // A slave's call changes nothing; the remembered save is dropped only for a source at the top.
    if (!source.master())
        m_unsure.reset();
}

void Model::keepHeldRowsWaiting(DataSource& source) {
    for (DataSource* slave : source.slaves()) {
        if (!slave->isHeldForAll())
            continue;
        Cursor& rows = slave->cursor();
        slave->keepWaitingRows(rows.rows());
        // The walk below moves the cursor, because the children show the rows of whichever row is
        // current. The old position is put back afterwards and the children are moved with it.
        const int current = rows.position();
        for (int position = 0; position < rows.count(); ++position) {
            rows.moveTo(position);
            moveInChildren(slave->alias());
            keepHeldRowsWaiting(*slave);
        }
        rows.moveTo(current);
        moveInChildren(slave->alias());
    }
}

bool Model::dataRevert(const SourceRef& source, RowScope rows) {
    DataSource& target = dataSource(source);
    // Cleared here because beforeRevert() runs outside guarded(), and a refusal would otherwise
    // leave the message of an earlier call.
    m_lastError.clear();
    if (!beforeRevert(target))
        return false;
    m_unsure.reset();
    const bool reverted = guarded([&] {
        revert(target, rows);
        return true;
    });
    afterRevert(target, reverted);
    if (reverted)
        setUpdatedStatus(false);
    return reverted;
}

void Model::revert(DataSource& source, RowScope rows) {
    Cursor& cursor = source.cursor();
    // Held rows go first, while the master row that they belong to is still there to name them.
    for (DataSource* slave : source.slaves()) {
        if (!slave->isHeldForAll())
            continue;
        if (rows == RowScope::All)
            revertAllHeld(*slave);
        else if (cursor.hasRow())
            slave->revertRowsOf(cursor.value("cguid"));
    }
    // Reverting can take the current row away, for instance one that was just added. A changed
    // record number shows that the cursor now stands elsewhere, so the dependents are read anew
    // instead of reverted.
    const int recno = cursor.recno();
    if (source.embedded())
        source.embedded()->rebuild();
    else if (rows == RowScope::All)
        cursor.revertAll();
    else
        source.revertRow();

    if (cursor.recno() != recno) {
        if (!cursor.hasRow())
            cursor.last();
        return readDependents(source, false);
    }
    for (DataSource* slave : source.slaves()) {
        if (slave->isHeldForAll()) {
            slave->showRowsOfMaster();
            moveInChildren(slave->alias());
        } else if (slave->follows().read)
            revert(*slave, RowScope::All);
    }
}

void Model::removeRow(const SourceRef& source) {
    DataSource& target = dataSource(source);
    for (DataSource* slave : target.slaves()) {
        if (!slave->isHeldForAll())
            continue;
        slave->showRowsOfMaster();
        // Each pass removes the current row, with its own held rows first, so the loop ends when
        // the master has none left.
        while (slave->cursor().hasRow())
            removeRow(slave->alias());
    }
    target.cursor().remove();
}

bool Model::dataDelete(const SourceRef& source, const Record& key) {
    DataSource& target = dataSource(source);
    // Tells a refusal by beforeDelete() from a failure later on: afterDelete() runs for the
    // second, with false, but not for the first.
    bool started = false;
    const bool deleted = guarded([&] {
        if (!beforeDelete(target, key))
            return false;
        started = true;
        m_unsure.reset();
        Adapter* adapter = target.adapter();
        if (!adapter)
            throw Error(QString("Iz '%1' se ne može brisati po ključu.").arg(target.alias()));
        const Sql condition = adapter->idToFilter(key);
        deleteDocuments(target, condition,
                        {.first = [&] { deleteFirst(target); }, .alongWith = [&] { deleteAlong(target); }});
        // The filter stays on the deleted key, so it no longer points at whatever was selected
        // before.
        adapter->setFilter(condition);
        forget(target);
        return true;
    });
    if (started)
        afterDelete(target, deleted);
    return deleted;
}

bool Model::dataLock(const SourceRef& source, const Record& key) {
    Cursor& document = cursor(source);
    const bool marked = guarded([&] {
        // An empty key is turned down before any read. The row must also be there after reading,
        // since the mark is set on the cursor's current row.
        if (key.isEmpty() || !dataRead(source, key) || !document.hasRow())
            return false;
        document.set("docislocked", true);
        return true;
    });
    // The save runs under its own guarded() call, so a failure there replaces the message and
    // flags of the marking step.
    return marked && dataSave(source);
}

bool Model::writeStatus(const Record& status) {
    return guarded([&] { return storeStatus(status); });
}

void Model::dataSaveOrThrow(const SourceRef& source) {
    if (!dataSave(source))
        throw Error(lastError());
}

// Locks the stored header and returns the condition that names it. No condition comes back when
// the source is neither of the two tables, or when items belong to a header that is still new and
// has no stored row to lock.
std::optional<Sql> Model::holdStoredHeader(DataSource& source, const Table& head, const Table& items) {
    if (!source.is(head) && !source.is(items))
        return std::nullopt;
    const Cursor& header = cursor(head);
    if (source.is(items) && header.state() == RowState::New)
        return std::nullopt;
    // By `cguid`, which a new header already has while its `uq_id` is not yet in the cursor.
    Sql stored = equals(head.cguid, header[head.cguid]);
    // No locked row means that the header is no longer in the database.
    if (lockRows(db(), head, stored) == 0)
        throw Error(head.version()->goneMessage());
    return stored;
}

// Writes only numbers that differ. If numberOf gives the place as text, items "1", "3", "4" become
// "1", "2", "3" with two updates. The result holds the new number of the item with savedGuid, and
// is empty if that item needed no change or is not in the list.
Record numberStoredItems(const QList<Record>& items, const Text& number, const QString& savedGuid,
                         const std::function<QString(int)>& numberOf) {
    const auto& table = dynamic_cast<const Table&>(number.layout());
    Record written;
    for (int place = 0; place < items.size(); ++place) {
        const Record& item = items[place];
        const QString wanted = numberOf(place + 1);
        if (item[number] != wanted)
            updateRows(db(), table, {{number, wanted}}, equals(table.uq_id, item[table.uq_id]));
        if (item[table.cguid] == savedGuid)
            written = Record{{number, wanted}};
    }
    return written;
}

void Model::acceptWrittenAlong(const SourceRef& source, const Record& along) {
    Cursor& row = cursor(source);
    if (along.isEmpty() || !row.hasRow() || row.state() == RowState::New)
        return;
    // With no edits pending, all the values can be taken as stored.
    if (row.state() == RowState::Unchanged) {
        row.accept(row.recno(), along);
        return;
    }
    Record shown;
    for (const QString& name : along.names()) {
        // A changed row accepts just the fields that already show the written value, compared
        // after fitting it to the column. A field that shows something else keeps its pending
        // edit.
        if (row.has(name) && row.value(name) == row.column(name).fit(along.value(name)))
            shown.set(name, along.value(name));
    }
    if (!shown.isEmpty())
        row.acceptValues(shown);
}

} // namespace vestar
