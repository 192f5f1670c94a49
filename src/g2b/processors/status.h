#pragma once

#include "g2b/processors/application.h"
#include "platform/sql/select.h"

namespace vestar {

// A customs status is the number of a kind of message, "029" of CC029B; "" is none. One that cannot be written throws
// Error.

/// The table of the headers of the documents of the data component `source`; none for a source without one.
const Table* headerOf(const QString& source);

/// The status that prevails.
QString calcStat(const Precedence& precedence, const QString& current, const QString& arriving);

/// Where the writers below found the office's document that a message concerns.
enum class Found {
    Nothing,
    Deleted, ///< it was deleted, before the message was read or while it was
    Document
};

/// Holds, until the message's transaction ends, every document that the writers below may write for it: the one that
/// writeStatus() finds, the one of `allocatesIn` that writeAllocatedNumber() finds, and, `underLrn`, every document of
/// its application under the LRN that it names. Called before anything of the message is stored, so that the processor
/// takes its rows in the order of every holder of the exchange (see storeAsDecided()). A reply that names its document
/// by that LRN alone holds them before anything is read to choose among them (see documentUnderLrnOf()), and a refusal
/// before it is written: the two then wait for each other, whichever comes first.
void holdDocumentsOf(const ApplicationRules& application, const B2gMessage& message, const QString& allocatesIn = {},
                     bool underLrn = false);
/// The rows that holdDocumentsOf() holds, for a caller that holds them with others in one step.
std::vector<RowOf> documentsOf(const ApplicationRules& application, const B2gMessage& message,
                               const QString& allocatesIn = {}, bool underLrn = false);

/// Moves the status of the office's document that the message concerns: the one that its `pcguid` names, the
/// document of the office's message that it answers or of its own correlation, and no other when that one is no longer
/// there; else the declaration with its MRN or, when it has none, with its LRN. The document is held until the
/// message's transaction ends. A granted cancellation replaces any status, and a refused one none: so
/// a release that is read before the acceptance that brings the MRN is not undone by it.
Found writeStatus(const ApplicationRules& application, const B2gMessage& message);

/// Gives the document of `source` that the message concerns (found as above, but by its LRN) the MRN or the
/// registration number that it brings.
Found writeAllocatedNumber(const ApplicationRules& application, const QString& source, const B2gMessage& message);

} // namespace vestar
