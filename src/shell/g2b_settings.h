#pragma once

namespace vestar {

/// Adds the "g2b.*" keys to the configuration with their defaults.
void addG2bKeys();

/// Sets the keys for this workstation, operator, company and mode. Warns, without stopping, of a missing card
/// library and of a desktop client that is set up for another firm. "g2b.datapath" always ends with "/".
void setG2b();

} // namespace vestar
