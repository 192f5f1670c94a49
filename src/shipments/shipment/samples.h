#pragma once

namespace vestar {

/// A consolidated receipt of two consignments, told to their forwarders, and a consolidated dispatch of one. Their
/// numbers are typed, so that the counters still start at 1.
void addSampleShipments();

} // namespace vestar
