#pragma once

#include "platform/sql/ddl.h"

namespace vestar {

enum class WorkAreaRows { None, Starter, StarterAndSample };

/// The digest of the schema for which the work area was last made whole, in its one row.
struct DbSchema : Table {
    DbSchema() : Table("dbschema") {}
    Text digest{this, "digest", 16, {.caption = "Oznaka sheme"}};
};
/// Part of every work area.
extern const DbSchema dbschema;

/// Makes what the database lacks of the schema, widths included, of `resources/starter` and, on request, of
/// `resources/sample`, and marks the area whole for the schema. Running it again adds no duplicates and overwrites
/// nothing. Returns what it changed of the schema.
std::vector<SchemaChange> createWorkArea(Database& database, const Schema& schema,
                                         WorkAreaRows rows = WorkAreaRows::Starter);

/// A schema as a work area holds it, beside the area's own tables, and the digest that marks an area made whole for it.
/// Working it out needs no database.
struct WorkAreaSchema {
    explicit WorkAreaSchema(const Schema& schema);
    Schema tables;
    QString digest;
};

/// What createWorkArea() would make of the schema in the database; nothing when it last ran for the same schema,
/// which then is all that is read.
std::vector<SchemaChange> missingFromWorkArea(Database& database, const WorkAreaSchema& schema);

/// Adds the missing rows of every `<folder>/<module>/<table>.csv` whose table is in the database's schema.
///
/// A file is UTF-8, comma-separated, with a header line of column names and values in their neutral form
/// ("12.5", "2026-12-31", "true"). A row is known again by its `cguid`, which is derived from its first field
/// unless the file gives one, or by a unique index of its table.
void loadRows(Database& database, const QString& folder, const QString& onlyModule = {});

} // namespace vestar
