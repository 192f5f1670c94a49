#pragma once

namespace vestar {

class Registry;

/// Shipments: consolidated and single, received and dispatched, with their consignments.
void installShipments(Registry& registry);

} // namespace vestar
