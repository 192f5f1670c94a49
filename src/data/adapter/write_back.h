#pragma once

#include "platform/sql/database.h"

namespace vestar {

/// Where and how the changes of a buffered cursor are written.
struct WriteTarget {
    QString table;
    /// The columns that may be written. Those that the cursor lacks are left alone, as are its other columns.
    std::vector<ColumnSpec> columns;
    QStringList keyFields = {"uq_id"};
    /// The database makes the first key field of a new row; otherwise the row brings its key.
    bool generatedKey = true;
    /// Find a row by its key alone. Otherwise a row that was changed in the database since it was read is refused
    /// with Error::updateConflict, in the words of `conflictMessage` or, without them, with the advice to read it
    /// again and repeat the change.
    bool keyOnly = false;
    /// A column that each update compares with the value that was read and raises by one, keyOnly or not; an update
    /// that finds another value throws Error::updateConflict with `conflictMessage`. See Version. Rows are then not
    /// compared column by column.
    QString versionField;
    QString conflictMessage;
    /// With a version, the columns written apart from the document's save (ColumnOptions::writtenApart). An update
    /// that would write one of them over a value stored there since the row was read throws Error::updateConflict
    /// with `conflictMessage`; otherwise the row that it gives back holds what they store.
    QStringList apartFields;
    /// Those of them that a send or its answer writes (WrittenApart::comesWithASend): an update of a row read before
    /// they stored another value throws Error::updateConflict in the words of `storedMeanwhile`, unless it writes
    /// that very value.
    QStringList sentFields;
    std::function<QString(const QString& column, const Value& stored)> storedMeanwhile;
    /// What a write says that finds its row deleted; a general text without one.
    QString goneMessage;
    /// Read back after an insert or update.
    QStringList serverSideFields;
    /// Told each statement (kind Changed, New or Deleted): before it runs, with no outcome, and afterwards.
    std::function<void(RowState kind, const Sql& statement, std::optional<bool> succeeded)> trace;
};

/// Writes changes of any number of cursors in one transaction. The cursors are not touched before commit() has
/// succeeded, so after any failure every row is still pending and a new row is still new.
///
///     WriteBatch batch(db());
///     batch.writeAll(cursor, target);
///     batch.commit();
///
/// An update sends only the changed columns, and raises the target's version. Every failure throws Error, and the
/// destructor then rolls back. A commit whose answer was lost finds by its mark whether the batch stood (Database).
class WriteBatch {
public:
    explicit WriteBatch(Database& database);

    /// Returns the row as it is stored now, with its new key. `change.row` may differ from the cursor's row, which
    /// then takes those values at the commit.
    Record write(Cursor& cursor, const WriteTarget& target, const PendingChange& change);
    /// Every pending change, deletions first so that a new row may take over a unique value.
    void writeAll(Cursor& cursor, const WriteTarget& target);
    /// Deletes a row that no cursor holds.
    void remove(const WriteTarget& target, const Record& row);
    /// Counts a change of a document's other rows as one of its header `row`, as it was read: checks the target's
    /// version as write() does and raises it. Returns the new version with what the target's `apartFields` store.
    /// Throws Error::updateConflict when someone else saved the header since, and the target's goneMessage when it is
    /// deleted.
    Record raiseVersion(const WriteTarget& target, const Record& row);
    /// store() and then accept().
    void commit();
    /// Commits, and leaves the cursors as they are.
    void store();
    /// The cursors take what was written, as they do once it is committed; for a commit whose answer was lost, once
    /// the batch's mark is found stored.
    void accept();
    /// Notes the written rows as the cursors hold them now, where the cursors take what was written only later: what
    /// the operator changes in such a row meanwhile then stays an unsaved change of it, and so does its delete or its
    /// removal from the cursor.
    void acceptLater();

private:
    struct Written {
        Cursor* cursor;
        int recno;
        Record row;
        Record stored;
    };
    /// A row as acceptLater() found it in its cursor.
    struct Left {
        RowState state;
        Record row;
    };
    /// What the operator did to a written row between acceptLater() and accept(), `now` being the row's change then.
    struct ChangedSince {
        bool deleted = false;
        Record values; ///< the columns changed since, with their values now
    };
    ChangedSince changedSince(const Written& written, const PendingChange* now) const;
    /// Whether acceptLater() found the written row new, so that one no longer in its cursor was removed since.
    bool wasNewThen(const Written& written) const;
    /// Puts a written row that the operator removed since back into its cursor as stored, with its delete pending.
    void keepRemoved(const Written& written);

    Database& m_database;
    Transaction m_transaction;
    QList<Written> m_written;
    /// By cursor and record number, the written rows as acceptLater() found them.
    QHash<const Cursor*, QHash<int, Left>> m_left;
};

/// The change of the current row alone, if it has one.
std::optional<PendingChange> currentChange(const Cursor& cursor);
/// All of them, in the order in which writeAll() sends them.
std::vector<PendingChange> changesInWriteOrder(const Cursor& cursor);
/// The target's columns whose value differs from the one that was read, with their new values.
Record changedColumns(const WriteTarget& target, const PendingChange& change);

} // namespace vestar
