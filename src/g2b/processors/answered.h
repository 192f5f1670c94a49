#pragma once

#include "platform/sql/conditions.h"
#include "platform/values/record.h"

#include <optional>

namespace vestar {

/// The office's messages that may have reached the service: the program stores a message as sent unless it cannot
/// have left, and what lies in the desktop client's sent folder has left.
Sql mayHaveReachedTheService();

/// The office's message that a reply answers when the reply names no document (no LRN, no MRN): the office's message
/// whose id the service lists it under, or, under an id that the office never learned since the receipt was lost,
/// the office's last message to the same service before the reply whose id it never learned, and only when the reply
/// is of a kind that answers it (ApplicationRules::answersOf). An Intrastat registration whose reporting data find no
/// form names it only so. A later message of unknown id ends what an earlier one may be answered by, so that one
/// reply is never taken for two messages; a reply that names an LRN or an MRN, even one that finds nothing, answers
/// none this way.
///
/// `reply` is a row of `g2bmsg` with at least its `appid`, `doctype`, `corid`, `locrefnum`, `movrefnum`, `docuuid`
/// and `g2bstatus`: stored (with its `uq_id`) or about to be, when it counts as after every stored message unless a
/// row of its `docuuid` and `doctype` is stored. Gives the message's `uq_id`, `doctype`, `docuuid`, `locrefnum`,
/// `movrefnum` and `pcguid`. Throws Error when the messages cannot be read.
std::optional<Record> messageAnsweredBy(const Record& reply);

/// The office learns the id of its message that `reply` answers (see messageAnsweredBy) from the id that the reply
/// came under, unless it knows one, and that the service took the message, as the lost receipt would have said. Call
/// it after the reply is stored.
void learnIdFrom(const Record& reply, const Record& answered);

} // namespace vestar
