#pragma once

#include "data/model/source.h"

namespace vestar {

struct ShipmentKind;

/// A whole shipment: its header, its consignments and their values and charges, each table with 10 rows at least.
/// Rows without a currency or a service code are not stored. A new header of a single shipment comes with its
/// consignment, one of a consolidated `kind` without any.
Sources shipmentSources(const ShipmentKind* kind = nullptr);

/// The first 500 headers of the kind, the latest first; without a kind, of every kind and direction, and without
/// their logistic status.
Sources shipmentListSources(const ShipmentKind* kind);

} // namespace vestar
