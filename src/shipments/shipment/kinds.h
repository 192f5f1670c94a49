#pragma once

namespace vestar {

/// What tells the four kinds of shipment apart: a header's `item_id`, `oper_id` and `oper_sign`, and the counter of
/// its `zbirpos_id`. Everything else is one document.
struct ShipmentKind {
    const char* module;
    const char* caption;
    const char* itemId;
    const char* operId;
    int operSign;
    const char* counter;

    bool isSingle() const;
    bool isDispatch() const { return operSign < 0; }
};

inline constexpr const char* consolidatedItem = "ZBPOS";
inline constexpr const char* singleItem = "POJPOS";

extern const ShipmentKind consolidatedReceipt;
extern const ShipmentKind consolidatedDispatch;
extern const ShipmentKind singleReceipt;
extern const ShipmentKind singleDispatch;

extern const ShipmentKind* const shipmentKinds[4];

} // namespace vestar
