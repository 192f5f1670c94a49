#pragma once

#include "g2b/tables.h"

namespace vestar {

/// What became of a document that was offered for storing. Only one that was stored `Before` is archived or
/// acknowledged, so its source lets go of it a whole pass after the store has taken it.
enum class Stored { No, Now, Before };

/// The `g2bstatus` of a stored message that moved none of the office's documents: another trader's, whose LRN and MRN
/// are not kept; one of the office's that names no document found; one whose document was deleted while it was read.
inline const QString otherTrader = "DRUGI TRGOVAC";
inline const QString noDocument = "BEZ DOKUMENTA";
inline const QString deletedDocument = "OBRISAN DOKUMENT";
/// A reply kept with `noDocument` that a refusal or a delete has freed: it is to be applied again, and is until then
/// as kept.
inline const QString freedReply = "ZA PONOVNO ČITANJE";

/// Adds a row to `g2bmsg` unless it is there; one that is there only gains a `corid`, an LRN and an MRN that it
/// lacked. A message is identified by its `doctype` and its `tradermsgid` or, when that is absent or blank, its
/// `docuuid`; with neither it is not stored. Members that name no column are passed over and texts are cut, so
/// `doctype` may be given whole.
///
/// Throws when another workstation stores the same message at this moment. Call it before changing anything else for
/// the message: it is where that workstation is waited for.
Stored write2Db(const Record& row);

/// Stores `row`, a message that the office sends, in place of the row `place` of `g2bmsg` that it stored of the same
/// message before: the row is replaced whole but for its `uq_id`, so a message that goes again keeps its place among
/// the stored messages and whatever was stored after it stays after it. `Now` when the row was replaced; with no such
/// row (or `place` 0), the same as write2Db().
Stored rewrite2Db(qint64 place, const Record& row);

/// Puts the service's response onto the sent document of the same `tradermsgid` and `doctype`. `No` while there is
/// no such row, `Before` when it already has this `docuuid`.
Stored writeResp2Db(const Record& row);

/// The `cguid` that write2Db() gives the row of this message; "" for one that it would not store.
QString messageGuid(const Record& row);

/// Marks the row `guid` that this workstation stored of a message that it sends, before it left, as one that cannot
/// have left, where it still stands so: it may have left, with no receipt, and no other workstation stored it again
/// since. Whether there was such a row.
bool takeBackUnsent(const QString& guid);

/// Sets the `g2bstatus` of the stored row of the message that write2Db() was given, unless it has it.
void writeExchangeStatus(const Record& row, const QString& status);

/// The newest `uq_id` of `g2bmsg`; 0 while it is empty.
qint64 newestMessage();
/// The messages that this workstation has stored since `newestMessage()` gave `uqId`, and that were not placed.
QList<Record> unplacedSince(qint64 uqId);

} // namespace vestar
