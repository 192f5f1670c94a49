#pragma once

#include <QString>

namespace vestar {

/// This run of the program as the other runs and workstations name it: the host name, the process id, the user and a
/// digest of the user's data folder (userDataFolder()), where a run keeps what it holds for its next: "host 4711 user
/// 1a2b3c4d". No other run has that name while this one runs.
QString thisRun();

/// Whether `run`, as thisRun() named it, is an earlier run on this host, by this user and with this data folder, whose
/// process has ended, so that whatever it left unfinished is this run's own. False for this run, for one of another
/// host, user or folder, and for one whose process id runs, whichever program has it now: what it left then waits
/// as another's.
bool isEndedRunHere(const QString& run);

} // namespace vestar
