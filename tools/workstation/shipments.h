#pragma once

#include "shipments/shipment/model.h"
#include "workstation/declarations.h"

namespace vestar {

/// Consolidated receipts, each consignment with a charge; the number is from the kind's counter, and nothing is sent.
class ShipmentClerk : public ModelClerk<ShipmentModel> {
public:
    ShipmentClerk();

    QString declare(int items) override;
    void reweigh() override;
    void remove() override;
};

} // namespace vestar
