#pragma once

#include "g2b/processors/processor.h"

#include <functional>

namespace vestar {

using ProcessorCall = std::function<Stored(MessageProcessor&)>;

/// Makes the call on the application's processor in one transaction, so a message and what it changes are stored
/// together or not at all; done again where the server ends it so that another can go on (inTransaction()), so the
/// call holds nothing but the database. `No` for an application without a processor. Throws what the processor
/// throws.
Stored handOver(const QString& appId, const ProcessorCall& call);

/// After a document of the application under this LRN was deleted, applies again in one transaction the replies that
/// were kept since they might be of it or of another document under the LRN (MessageProcessor::applyAgainKeptUnder).
void applyKeptRepliesAgain(const QString& appId, const QString& lrn);

/// The application that a B2G document names; "" for other XML. Throws ParseError, naming `source`, for what is
/// not XML.
QString getAppId(const QString& document, const QString& source);

} // namespace vestar
