#pragma once

// What the office of destination answers.

#include "sandbox/customs/conversation.h"

namespace vestar::sandbox {

/// Names the goods of the movement's declaration, or those of the sample permission when it was declared elsewhere.
void unloadingPermission(XmlWriter& xml, const Submission& arrival);
void releaseAtDestination(XmlWriter& xml, const Submission& remarks);

} // namespace vestar::sandbox
