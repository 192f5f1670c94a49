#pragma once

namespace vestar {

/// A sanitary request of each kind in the sample office, each with one item.
void addSampleSanitaryRequests();

} // namespace vestar
