#pragma once

namespace vestar {

/// Stores the sample office's one answer to an enquiry. It is of another movement than the sample CC140, which is
/// left for the operator to answer.
void addSampleNonArrivalInformation();
/// Receives a CC140 about the sample declaration UZ-0, which is left unanswered too.
void addSampleEnquiry();

} // namespace vestar
