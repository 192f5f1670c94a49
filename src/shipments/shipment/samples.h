#pragma once

namespace vestar {

/// A consolidated receipt of two consignments, told to their forwarders, a consolidated dispatch of one, and a single
/// receipt and dispatch, numbered from their counters; and the forwarders that the register names for their importers.
void addSampleShipments();

} // namespace vestar
