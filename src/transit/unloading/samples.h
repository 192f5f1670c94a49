#pragma once

namespace vestar {

/// Stores the answer to the sample unloading permission: its first item is short of two cartons and of a document, and
/// a third item was not declared.
void addSampleUnloadingRemarks();

} // namespace vestar
