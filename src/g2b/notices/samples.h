#pragma once

namespace vestar {

/// Stores an export declaration, as the export module would, and receives a CC582 about it.
void addSampleExitEnquiry();

} // namespace vestar
