#pragma once

#include "g2b/processors/processor.h"

#include <functional>

namespace vestar {

using ProcessorCall = std::function<Stored(MessageProcessor&)>;

/// Makes the call on the application's processor in one transaction, so a message and what it changes are stored
/// together or not at all; done again where the server ends it so that another can go on (inTransaction()), so the
/// call holds nothing but the database. Then it places the replies that the call freed (placeFreedReplies()). `No` for
/// an application without a processor. Throws what the processor throws.
Stored handOver(const QString& appId, const ProcessorCall& call);

/// Applies again every reply that a refusal or a delete freed (freeRepliesKeptUnder()), oldest first, each in a
/// transaction of its own: the documents under a busy LRN are held for one reply at a time, and no other workstation
/// waits for them all. Placing a reply again changes nothing more, so a read runs it before it reads too, and places
/// what a workstation killed on the way left freed. A reply that cannot be read again is logged and left for the next
/// read.
void placeFreedReplies();

/// The application that a B2G document names; "" for other XML. Throws ParseError, naming `source`, for what is
/// not XML.
QString getAppId(const QString& document, const QString& source);

} // namespace vestar
