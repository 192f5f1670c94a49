#pragma once

#include "g2b/tables.h"

namespace vestar {

/// What became of a document that was offered for storing. Only one that was stored `Before` is archived or
/// acknowledged, so its source lets go of it a whole pass after the store has taken it.
enum class Stored { No, Now, Before };

/// Adds a row to `g2bmsg` unless it is there; one that is there only gains a `corid` that it lacked. A message is
/// identified by its `doctype` and its `tradermsgid` or, when that is absent or blank, its `docuuid`; with neither it
/// is not stored. Members that name no column are passed over and texts are cut, so `doctype` may be given whole.
///
/// Throws when another workstation stores the same message at this moment. Call it before changing anything else for
/// the message: it is where that workstation is waited for.
Stored write2Db(const Record& row);

/// Puts the service's response onto the sent document of the same `tradermsgid` and `doctype`. `No` while there is
/// no such row, `Before` when it already has this `docuuid`.
Stored writeResp2Db(const Record& row);

} // namespace vestar
