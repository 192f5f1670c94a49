#pragma once

#include "g2b/processors/message.h"

namespace vestar {

// How a message that does not name its declaration comes by the LRN and the MRN. Each answers whether it found what
// it looked for, and leaves the message as it is when it did not. Of several stored messages the newest counts.

/// From the stored message with the same `tradermsgid`.
bool linkByTraderMsgId(B2gMessage& message);
/// From the stored message whose identification it quotes.
bool linkByOrigMsgId(B2gMessage& message);
/// As linkByOrigMsgId() or, when it quotes none, from the stored message that the service correlates it with.
bool linkToAnsweredMessage(B2gMessage& message);
/// The LRN of a stored message that has the same MRN and an LRN.
bool linkByMrn(B2gMessage& message);
/// The number of the Intrastat declaration with the same flow, party, period and type. An IR001A also takes the
/// declaration's `cguid` as its `corid`.
bool linkByReportingData(B2gMessage& message);

} // namespace vestar
