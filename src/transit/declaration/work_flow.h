#pragma once

#include "platform/values/record.h"

namespace vestar {

/// What the outside work-flow service keeps of a declaration.
Record positionOf(const Record& head, const Record& currentItem);

/// Hands a position to the service's client, in its test mode, and answers the number that it has there. Throws
/// Error when there is no client or no number.
QString reportPosition(const Record& position);

} // namespace vestar
