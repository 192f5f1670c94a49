#pragma once

#include "data/model/data_source.h"
#include "data/model/parameters.h"
#include "platform/cursor/data_session.h"

namespace vestar {

enum class MoveTo { First, Previous, Next, Last };
enum class RowScope { Current, All };

/// The data half of a component: its cursors, and the operations that keep a master and its dependents together.
/// A module derives from it to override the hooks. Making one opens every cursor empty and reads nothing.
///
/// A read that fails throws Error. A save or delete that fails is logged, changes neither the database nor the
/// pending rows, and answers false with the reason in lastError(). A hook that refuses answers false without one.
/// Naming a source that the model does not have throws Error.
struct UnsureSave;

class Model {
public:
    /// The session outlives the model.
    Model(DataSession& session, const Sources& sources);
    virtual ~Model();
    Q_DISABLE_COPY_MOVE(Model)

    // Data sources

    DataSession& session() const { return m_session; }
    /// Any cursor of the session.
    Cursor& operator[](const Layout& layout) const { return m_session[layout]; }
    Cursor& cursor(const SourceRef& source = {}) const { return dataSource(source).cursor(); }
    DataSource& dataSource(const SourceRef& source = {}) const;
    /// Null when there is none.
    DataSource* findDataSource(const SourceRef& source) const;
    /// In the order in which they were added; the first is the default.
    const std::vector<std::unique_ptr<DataSource>>& dataSources() const { return m_sources; }
    /// A source of that alias that is there already stays as it is.
    DataSource& addDataSource(const Source& description);
    /// "" without sources.
    QString defaultAlias() const;
    /// The key of the current row, `uq_id` as a rule. It has no members for a source without an adapter.
    Record getObjId(const SourceRef& source = {}) const;

    // Moving. A move stays within the rows and makes the dependents follow.

    /// False while the source, or one whose `parentAlias` names it, may not move.
    bool canNavigate(const SourceRef& source = {}) const;
    /// Does nothing while the source may not move, but the rows held for a cursor that has moved already follow it.
    void move(const SourceRef& source, MoveTo where, bool onlyDependents = false);
    void moveFirst(const SourceRef& source = {}) { move(source, MoveTo::First); }
    void movePrev(const SourceRef& source = {}) { move(source, MoveTo::Previous); }
    void moveNext(const SourceRef& source = {}) { move(source, MoveTo::Next); }
    void moveLast(const SourceRef& source = {}) { move(source, MoveTo::Last); }
    /// For whoever moved the cursor itself. Edits of embedded tables go into the row that was left; the unsaved rows of
    /// a dependent table are lost when another master row has become current.
    void moveInChildren(const SourceRef& source = {}, MoveTo where = MoveTo::First);

    // Reading

    /// Reads the rows whose fields equal the key's members, and the dependents of the first. True also when there is
    /// no such row. The key stays the root filter.
    bool dataRead(const SourceRef& source, const Record& key);
    /// Reads again with the filters, order and limit set before.
    bool dataReload(const SourceRef& source = {});
    /// Runs every adapter's query again.
    void resetCursor();
    /// Reads the row of the key again, as the source's query gives it, into the row of the cursor that holds it, so
    /// that a list shows what an editor stored in it. The other rows stay as they are, and so does a row with unsaved
    /// changes; false when the cursor holds no such row or the query finds none. A failure throws Error.
    bool readRowAgain(const SourceRef& source, const Record& key);

    // These take effect at the next reload. Each answers false for a source without an adapter.

    bool filterData(const SearchParam& search);
    bool addFilter(const SearchParam& search);
    bool removeFilter(const SearchParam& search);
    bool orderData(const OrderParam& order);
    bool limitData(const SourceRef& source, int top);

    /// Goes to the first matching row of the cursor, or past the end. The dependents do not follow.
    bool findData(const SearchParam& search);
    /// Goes to the next matching row, or to the last row, and the dependents follow. A text matches every field that
    /// begins with it.
    bool findNextData(const SearchParam& search);
    /// No stored row meets the search; by field, the current row does not count. A failure is logged and is false.
    bool chkIsUnique(const SearchParam& search);

    // Writing

    /// Appends a row with its defaults and its master's keys, and a row to each dependent that follows adding. A
    /// beforeAdd() that refuses by throwing gives its reason in lastError().
    bool dataAdd(const SourceRef& source = {});
    /// Stores the embedded tables in their memos, then writes the row and all changes of its dependents in one
    /// transaction, and deletes the rows of the source that beforeSave() deleted from its cursor. The rows of a
    /// dependent whose master is new wait in the cursor for the master's save.
    bool dataSave(const SourceRef& source = {}, RowScope rows = RowScope::Current);
    /// dataSave() where a refusal is a fault, as in making the sample office: throws Error with lastError().
    void dataSaveOrThrow(const SourceRef& source = {});
    /// Discards the changes of the row and all those of its dependents.
    bool dataRevert(const SourceRef& source = {}, RowScope rows = RowScope::Current);
    /// Deletes the current row from its cursor, with the rows that the dependents held for all master rows keep for
    /// it; the deletions are written with the next save.
    void removeRow(const SourceRef& source = {});
    /// Deletes the rows of the key with their dependents, in one transaction, and leaves those cursors empty.
    bool dataDelete(const SourceRef& source, const Record& key);
    /// Reads the document, sets `docislocked` and saves it. False when the key is empty or finds nothing.
    bool dataLock(const SourceRef& source, const Record& key);
    /// Puts the changed embedded tables of the source and of its dependents into their memos, as a save does first.
    void storeEmbedded(const SourceRef& source = {});
    /// Why the last add, save, revert, delete or lock failed, in words for the operator; "" when it did not.
    const QString& lastError() const { return m_lastError; }
    /// The last save was refused because someone else saved the document's header since it was read (see Version).
    /// That is no fault: it is not logged, and the edits stay pending.
    bool lastSaveConflicted() const { return m_conflicted; }
    /// The last failure leaves unknown whether what it wrote stands (leavesOutcomeUnknown()): lastError() says so. A
    /// save's next save then looks first whether it stood, and stores nothing again where it did.
    bool lastOutcomeUnknown() const { return m_outcomeUnknown; }
    /// Grows with each save that has written to the database, not with one whose rows wait for their master.
    quint64 savesStored() const { return m_savesStored; }

    // Unsaved changes and notes

    bool isUpdated() const { return m_updated; }
    /// A cursor of one of its sources holds a change that is not stored, so that what it shows is not the stored
    /// document.
    bool hasPendingChanges() const;
    /// True is passed on to `onUpdated`. A save and a revert set false.
    void setUpdatedStatus(bool updated);
    std::function<void()> onUpdated;

    /// Passes a note to `onNote`, which the controller sets.
    void notifyParent(const QString& note, const Record& parameter = {});
    std::function<void(const QString& note, const Record& parameter)> onNote;
    /// A note from the controller.
    virtual void notifyChildren(const QString& /*note*/, const Record& /*parameter*/) {}

    // Data exchange

    /// No members when the request asks for nothing that the model knows.
    virtual Record getData(const DataRequest& request);
    /// Modes Row and Object: writes the members that name a column, but not `uq_id`, into the current row.
    virtual void putData(const DataRequest& request, const Record& data);
    /// The document object: the default source's current row, and a list for each source that names a collection.
    virtual Record toObject();

    /// All rows of the cursor, after an inline schema.
    QString genXml(const SourceRef& source = {}) const;
    // The bytes of a file, in code page 1250 and without the record keys.
    QByteArray genXls(const SourceRef& source = {}) const;
    QByteArray genCsv(const SourceRef& source = {}) const;

    // For document models.

    /// Writes a status (StatusParam of framework/procedures/data_access.h) into the document of its key, as
    /// storeStatus() does. What that throws fails the write as a refused save: logged where it is a fault, and kept for
    /// lastError().
    [[nodiscard]] bool writeStatus(const Record& status);
    virtual bool readStatus(Record& /*status*/) { return true; }
    /// The next document number; "" here.
    virtual QString getNextValue(const SourceRef& /*source*/, const QString& /*scope*/ = {}) { return {}; }

protected:
    // Hooks: `if (source.is(gdhead)) ...`. They are called for the source that the operation names; the first two
    // also for each dependent row that an add appends.
    //
    // A "before" hook refuses with false: the operation does nothing and answers false, with no lastError(). An
    // "after" hook hears the outcome of an operation that its "before" hook let start; afterSave() hears a refusal
    // too. What a hook throws during a save or a delete is logged and kept for lastError() as a refused write is;
    // during any other operation it reaches the caller.

    /// `row` is blank but for its new `cguid`. Members that name no column are ignored.
    virtual void addDataPrepare(DataSource& /*source*/, Record& /*row*/) {}
    /// On false the new row stays, and gets no dependent rows.
    virtual bool addValid(DataSource& /*source*/) { return true; }

    virtual bool beforeAdd(DataSource&) { return true; }
    virtual void afterAdd(DataSource&, bool /*succeeded*/) {}
    virtual bool beforeSave(DataSource&) { return true; }
    /// Runs first inside the transaction of a save that writes rows of the source, before any is written: the place to
    /// hold the stored rows on which the save depends and to check them, as nobody can change them then until the
    /// commit. It throws to undo the whole save.
    virtual void writeFirst(DataSource&) {}
    /// Runs inside the transaction of a save for each new or changed row of the source, before it is written: the
    /// place to give a document its number from a counter, so that a save that fails takes no number. The cursor
    /// takes what it sets only when the save commits. It throws to undo the whole save.
    virtual void numberRow(DataSource& /*source*/, Record& /*row*/) {}
    /// Runs inside the transaction of a save that writes rows of the source, after they are written and before the
    /// commit, so that whatever it writes stands or falls with them. It throws to undo the whole save.
    virtual void writeAlong(DataSource&) {}
    virtual void afterSave(DataSource&, bool /*succeeded*/) {}
    virtual bool beforeRevert(DataSource&) { return true; }
    virtual void afterRevert(DataSource&, bool /*succeeded*/) {}
    /// `key` is what dataDelete() was given.
    virtual bool beforeDelete(DataSource&, const Record& /*key*/) { return true; }
    /// As writeFirst(), for a delete: before any row is deleted.
    virtual void deleteFirst(DataSource&) {}
    /// Runs inside the transaction of a delete, after the rows are deleted and before the commit, so that whatever it
    /// writes stands or falls with the deletion. It throws to undo the whole delete.
    virtual void deleteAlong(DataSource&) {}
    virtual void afterDelete(DataSource&, bool /*succeeded*/) {}
    virtual bool beforeRead(DataSource&) { return true; }
    virtual void afterRead(DataSource&, bool /*succeeded*/) {}
    virtual bool beforeReload(DataSource&) { return true; }
    virtual void afterReload(DataSource&, bool /*succeeded*/) {}
    /// For writeStatus(): false where the model keeps no such status or finds no document to write it into, as here;
    /// a write that fails throws, with why.
    virtual bool storeStatus(const Record& /*status*/) { return false; }

    /// For writeAlong() of a header with items: the condition that finds the stored header of `head`'s current row,
    /// which is then held until the save's transaction ends, so that two saves of items are counted one after the
    /// other. Nothing when the save is of neither `head` nor `items`, or of an item whose header is not stored yet
    /// (its items wait for it). `head` has a version, whose words it throws when someone else has deleted the header.
    std::optional<Sql> holdStoredHeader(DataSource& source, const Table& head, const Table& items);
    /// For afterSave() of a save whose writeAlong() stored `along` in the current row of `source`, such as a header's
    /// totals or the number of the item saved: a row without edits shows what is stored; one with edits takes as
    /// stored those columns that it shows as they were written, which are then no unsaved change, and shows the others
    /// as they are on the screen.
    void acceptWrittenAlong(const SourceRef& source, const Record& along);

private:
    void read(DataSource& source, const Sql& filter, bool allDependents);
    void readDependents(DataSource& source, bool all);
    bool add(DataSource& source);
    void appendRow(DataSource& source);
    void revert(DataSource& source, RowScope rows);
    void showHeldRows(DataSource& source);
    /// A master that waits for its own master takes the held rows of its current row along.
    void keepHeldRowsWaiting(DataSource& source);
    /// Runs a write. An exception is logged, kept for lastError() and answers false.
    bool guarded(const std::function<bool()>& write);
    /// Before a save stores anything: whether the save whose outcome was not known stood, and if it did, the cursors
    /// take what it stored. Throws its error again while that cannot be found out.
    void settleUnsure();
    /// Once the rows of an unsure save are read again or reverted, the cursors no longer hold what it wrote.
    void forgetUnsure(const DataSource& source);

    DataSession& m_session;
    std::vector<std::unique_ptr<DataSource>> m_sources;
    bool m_updated = false;
    QString m_lastError;
    bool m_conflicted = false;
    bool m_outcomeUnknown = false;
    quint64 m_savesStored = 0;
    /// The last save, while whether it stood is not known.
    std::unique_ptr<UnsureSave> m_unsure;
};

/// What a header's save stores of the totals that follow from its items: those of the stored items, but for the
/// columns in which the header differs from `fromItemsShown`, the totals of the items that its editor shows. Those the
/// operator has set, and they stay as the header has them.
Record totalsToStore(const Record& fromStoredItems, const Record& fromItemsShown, const Record& header);

/// For writeAlong() of an item's save: numbers the stored `items`, given in the order in which they are numbered and
/// each with its `uq_id`, `cguid` and `number`, by their places from 1 (`numberOf`), and writes each number that
/// changes, so that a new item has its number and none is left twice. Gives the number so written to the item of
/// `savedGuid`, the one saved, for acceptWrittenAlong().
Record numberStoredItems(const QList<Record>& items, const Text& number, const QString& savedGuid,
                         const std::function<QString(int)>& numberOf);

} // namespace vestar
