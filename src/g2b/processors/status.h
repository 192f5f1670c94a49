#pragma once

#include "g2b/processors/application.h"

namespace vestar {

// A customs status is the number of a kind of message, "029" of CC029B; "" is none. A declaration that is not found
// is passed over, and the writers answer whether they found one; one that cannot be written throws Error.

/// The status that prevails.
QString calcStat(const Precedence& precedence, const QString& current, const QString& arriving);

/// Moves the status of the declaration with the message's MRN or, when it has none, with its LRN. A granted
/// cancellation replaces any status, and a refused one none.
bool writeStatus(const ApplicationRules& application, const B2gMessage& message);

/// Gives the document of `source` that has the message's LRN the MRN or the registration number that it brings.
bool writeAllocatedNumber(const ApplicationRules& application, const QString& source, const B2gMessage& message);

} // namespace vestar
