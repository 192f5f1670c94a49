#pragma once

// What the customs of import answer.

#include "sandbox/customs/conversation.h"

namespace vestar::sandbox {

/// Whether customs takes the declaration: one that names no office of import is refused by CC406A.
bool isAcceptable(const Submission& declaration);

void importAcceptance(XmlWriter& xml, const Submission& declaration);
/// The release, with the taxes that the declaration calculates for itself.
void importRelease(XmlWriter& xml, const Submission& declaration);
void importAmendmentAcceptance(XmlWriter& xml, const Submission& amendment);
void importAmendmentRejection(XmlWriter& xml, const Submission& amendment);
void importCancellation(XmlWriter& xml, const Submission& request);
/// The functional errors of a message that customs does not take.
void importRejection(XmlWriter& xml, const Submission& message);

} // namespace vestar::sandbox
