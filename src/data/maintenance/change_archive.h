#pragma once

#include "platform/cursor/cursor.h"

namespace vestar {

/// Who changed a row when nobody is signed in: the workstation's name and its network user.
QString workstationStamp();

/// Writes a row's unsaved change into an archive table of the work area: its values by name, the changed columns in
/// `fildchange`, and for a deleted row "B", the time and the user in `tip_upd`, `datum_upd` and `korisnik`. What the
/// archive has no column for is left out. With `columns`, only those count.
void archiveChange(const QString& archiveTable, const PendingChange& change, const QStringList& columns = {});

/// Archives the unsaved change of a buffered cursor's current row, and its unsaved deletions, since a deleted row is
/// never current. Call it just before saving. The archive is "_" + the alias unless it is named.
void sendToArh(const Cursor& cursor, const QString& archiveTable = {});

} // namespace vestar
