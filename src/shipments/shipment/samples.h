#pragma once

namespace vestar {

/// A consolidated receipt of two consignments, told to their forwarders, a consolidated dispatch of one, and a single
/// receipt and dispatch. Their numbers are typed, so that the counters still start at 1.
void addSampleShipments();

} // namespace vestar
