#pragma once

#include "data/model/model.h"

namespace vestar {

// The database side of a model's save and delete. Each is one transaction; a failure throws and changes no cursor.

/// Writes rows of the source, each after `prepare` has had it, then every change of the dependents that follow updates,
/// with their masters' keys, and then runs `alongWith` before the commit.
void saveDocument(DataSource& source, RowScope rows, const std::function<void(Record& row)>& prepare = {},
                  const std::function<void()>& alongWith = {});

/// Deletes the rows that meet the condition, each after its dependents, and then runs `alongWith` before the commit.
void deleteDocuments(DataSource& source, const Sql& condition, const std::function<void()>& alongWith = {});

} // namespace vestar
