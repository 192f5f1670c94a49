#pragma once

#include "platform/sql/database.h"

namespace vestar {

enum class WorkAreaRows { None, Starter, StarterAndSample };

/// Makes what the database lacks of the schema, of `resources/starter` and, on request, of `resources/sample`.
/// Running it again adds no duplicates and overwrites nothing.
void createWorkArea(Database& database, const Schema& schema, WorkAreaRows rows = WorkAreaRows::Starter);

/// Adds the missing rows of every `<folder>/<module>/<table>.csv` whose table is in the database's schema.
///
/// A file is UTF-8, comma-separated, with a header line of column names and values in their neutral form
/// ("12.5", "2026-12-31", "true"). A row is known again by its `cguid`, which is derived from its first field
/// unless the file gives one, or by a unique index of its table.
void loadRows(Database& database, const QString& folder, const QString& onlyModule = {});

} // namespace vestar
