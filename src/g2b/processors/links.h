#pragma once

#include "g2b/processors/message.h"

namespace vestar {

// How a message that does not name its declaration comes by the LRN and the MRN. Each answers whether it found what
// it looked for, and leaves the message as it is when it did not. Of several stored messages the newest counts.

/// From the stored message with the same `tradermsgid`.
bool getRefNumByTraderMsgId(B2gMessage& message);
/// From the stored message whose identification it quotes.
bool getRefNumByOrigMsgId(B2gMessage& message);
/// As getRefNumByOrigMsgId() or, when it quotes none, from the stored message that the service correlates it with.
bool getRefNumOfAnswered(B2gMessage& message);
/// The LRN of a stored message that has the same MRN and an LRN.
bool getLrnByMrn(B2gMessage& message);
/// The number of the Intrastat declaration with the same flow, party, period and type. An IR001A also takes the
/// declaration's `cguid` as its `corid`.
bool getRefNumByRepoData(B2gMessage& message);

} // namespace vestar
