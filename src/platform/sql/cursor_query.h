#pragma once

#include "platform/sql/database.h"

namespace vestar {

/// Runs a select over the visible rows of cursors, each a table named by its alias. The cursors do not move.
///
///     queryCursors({&items}, "SELECT tarbr, SUM(grossmass) AS grossmass FROM ca__gditem GROUP BY tarbr").records()
QueryResult queryCursors(const std::vector<const Cursor*>& cursors, const Sql& select);

/// Makes a table without keys that holds the cursor's columns and visible rows.
void copyToTable(Database& database, const QString& table, const Cursor& cursor);

} // namespace vestar
