#pragma once

#include "platform/sql/database.h"

namespace vestar {

/// Makes the schema's tables, columns and indexes that the database lacks, all or none, and drops nothing. Columns
/// added to a table that has rows are filled in as the table says (Table::filledWhenAdded()). The schema becomes the
/// database's.
void createMissing(Database& database, const Schema& schema);

/// A column named `uq_id` becomes the generated key when `withKey` is set.
Sql createTableStatement(Dialect dialect, const QString& table, const std::vector<ColumnSpec>& columns, bool withKey);
/// Existing rows get the column's empty value.
Sql addColumnStatement(Dialect dialect, const QString& table, const ColumnSpec& column);
/// On PostgreSQL nulls are the smallest, as every engine sorts them (`sortKey()`), so that the index serves an order
/// either way. SQL Server holds a column itself where the index names a form of it.
Sql createIndexStatement(Dialect dialect, const QString& table, const IndexInfo& index);

} // namespace vestar
