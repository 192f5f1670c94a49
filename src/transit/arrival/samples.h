#pragma once

namespace vestar {

/// Stores the sample office's arrival notifications. The newest has had events on the way, and is of the movement
/// that the sample unloading permission names.
void addSampleArrivals();

} // namespace vestar
