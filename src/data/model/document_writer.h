#pragma once

#include "data/model/model.h"

#include <QSet>

namespace vestar {

// The database side of a model's save and delete. Each is one transaction; a failure throws and changes no cursor. A
// save whose commit's answer was lost is as committed where its mark is found on a new connection
// (Database::commit()).

/// A save whose commit's answer was lost, and of which it could not be found out whether it stood.
struct UnsureSave {
    DatabaseError error; ///< LostAnswer::Unknown, with the save's mark to look for
    /// Has the cursors take what the save wrote, as its commit would have: once its mark is found stored.
    std::function<void()> takeStored;
};

/// What a save or a delete runs inside its transaction besides its own statements.
struct WriteSteps {
    std::function<void()> first;              ///< before any row is written or deleted
    std::function<void(Record& row)> prepare; ///< for each row of the source that a save writes, before it is written
    std::function<void()> alongWith;          ///< after the rows, before the commit
    /// Where a save's commit's answer was lost and the server could not be asked whether it stood, before the save
    /// throws that; the cursors are then as pending as they were.
    std::function<void(UnsureSave)> unsure;
};

/// Runs `first`, writes rows of the source, each after `prepare` has had it, then every change of the dependents that
/// follow updates, with their masters' keys, and then runs `alongWith` before the commit. With RowScope::Current the
/// rows of the record numbers `alsoDeleted` whose deletion is pending are deleted along with the current row.
void saveDocument(DataSource& source, RowScope rows, const WriteSteps& steps = {}, const QSet<int>& alsoDeleted = {});

/// Runs `first`, deletes the rows that meet the condition, each after its dependents, and then runs `alongWith` before
/// the commit. `prepare` is not used.
void deleteDocuments(DataSource& source, const Sql& condition, const WriteSteps& steps = {});

} // namespace vestar
