#pragma once

#include "platform/cursor/data_session.h"

namespace vestar {

/// The application's shared data session, in which the forms that work on each other's cursors open them, instead of
/// each in a session of its own (Controller::borrowSession()). Two forms that open the same alias there share its
/// cursor. Its cursors stay open until shut-down closes them all.
DataSession& sharedSession();

/// Writes the changes of every row of the cursors of any session in one transaction, all of them or none, each cursor
/// by the DataSource that owns it. One that is not open, not buffered or owned by no source with an adapter is left
/// alone. A write that fails throws Error, and then every change is still pending.
void saveCursors(const DataSession& session, const QStringList& aliases);
/// Discards the changes of every row of the cursors that are open and buffered.
void revertCursors(const DataSession& session, const QStringList& aliases);

} // namespace vestar
