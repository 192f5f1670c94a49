#pragma once

#include "platform/values/record.h"

namespace vestar {

/// The columns that a new declaration takes over from this header: none that belongs to that one movement, to its
/// operator or office, nor principal and guarantees unless it is under a TIR carnet.
Record copiedHeader(const Record& head);
/// The whole item; its keys are for the caller to replace.
Record copiedItem(Record item);

/// Tells the operator what to look at in a copy of this header.
void announceCopy(const Record& head);

} // namespace vestar
