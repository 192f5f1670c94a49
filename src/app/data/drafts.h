#pragma once

#include "platform/values/value.h"

namespace vestar {

/// Leaves a message, text or bytes, in the drafts folder of the customs desktop client and gives the file's path.
/// Throws Error for a name with a folder in it, when "g2b.datapath" is not set, and when the file cannot be written.
QString writeG2bDraft(const QString& fileName, const Value& message);

} // namespace vestar
