#pragma once

#include "data/model/model.h"
#include "shipments/shipment/kinds.h"
#include "shipments/shipment/model.h"
#include "shipments/shipment/sources.h"

#include <functional>
#include <memory>

namespace vestar {

/// Makes the model that a module's editor works with, in a session of the test's.
using ModelMaker = std::function<std::unique_ptr<Model>(DataSession&)>;

template <class M>
ModelMaker modelOf(std::function<Sources()> sources) {
    return [sources](DataSession& session) { return std::make_unique<M>(session, sources()); };
}

inline ModelMaker shipmentsOf(const ShipmentKind& kind) {
    return [&kind](DataSession& session) {
        return std::make_unique<ShipmentModel>(session, shipmentSources(&kind), kind);
    };
}

} // namespace vestar
