#pragma once

namespace vestar {

/// A phytosanitary request of the sample office, for its transit declaration of fresh fruit.
void addSamplePhytosanitaryRequest();

} // namespace vestar
