#pragma once

#include "platform/cursor/data_session.h"

namespace vestar {

/// Reads a whole table ("operateri" or "data!operateri") into a cursor of the session and counts the open. Changes
/// to the cursor stay local. A failure is logged and answers false.
bool dbOpenAlias(DataSession& session, const QString& table, const QString& alias);
/// Closes the cursor when every open has had its close, and never one that was opened in another way. False when it
/// is not open.
bool dbCloseAlias(DataSession& session, const QString& alias);
/// Counts one more open of a cursor for dbCloseAlias(). The count ends with the cursor, however that is closed.
void countOpen(const Cursor& cursor);

/// Returns to a record number that was kept before a scan, or to the first row when no row has it.
void dbGoRecord(int recno, Cursor& cursor);
/// Moves to a record number. When no visible row has it, stays, answers false and on request tells the operator.
bool goSafe(int recno, Cursor& cursor, bool showError = false);

/// Opens a cursor with the columns of another, and on request with its visible rows. False, with nothing done, when
/// the new alias is empty or in use or the other is not open.
bool dbCopy2Cursor(DataSession& session, const QString& newAlias, const QString& sourceAlias, bool copyRows = false);

/// Whether the table has an index that begins with this column. Throws Error for an empty name.
bool isTag(const QString& column, const Table& table);

} // namespace vestar
