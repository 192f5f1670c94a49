#pragma once

namespace vestar {

/// A contract with a customer of the sample office: a transport priced by weight and post-code zone, and storage.
void addSampleContracts();

} // namespace vestar
