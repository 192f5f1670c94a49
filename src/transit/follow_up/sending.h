#pragma once

#include "transit/follow_up/table.h"

namespace vestar {

class Controller;

// Both work on the stored form of the current document of a list or an editor, which has a link "export".

/// True when customs has accepted the message. The operator has been told whatever went wrong.
bool sendFollowUp(Controller& owner, const FollowUpTable& head);
/// Leaves the unsigned message for the desktop client. Throws Error when the file cannot be written.
void writeFollowUpDraft(Controller& owner, const FollowUpTable& head);

} // namespace vestar
