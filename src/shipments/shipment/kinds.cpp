/*
 * Defines the four kinds as two item ids crossed with two directions, and tells single from
 * consolidated by the item id.
 */
#include "shipments/shipment/kinds.h"

#include <cstring>

namespace vestar {

const ShipmentKind consolidatedReceipt{"zbposrcv", "Zbirne pošiljke - prijem", consolidatedItem, "ULAZ", 1, "ZBPOSRCV"};
const ShipmentKind consolidatedDispatch{"zbpossnd", "Zbirne pošiljke - otprema", consolidatedItem, "IZLAZ", -1,
                                        "ZBPOSSND"};
const ShipmentKind singleReceipt{"pojposrcv", "Pojedinačne pošiljke - prijem", singleItem, "ULAZ", 1, "POJPOSRCV"};
const ShipmentKind singleDispatch{"pojpossnd", "Pojedinačne pošiljke - otprema", singleItem, "IZLAZ", -1, "POJPOSSND"};

// `KindModel` picks its kind by position here, index 2 being the single receipt, so reordering
// gives models another kind.
const ShipmentKind* const shipmentKinds[4] = {&consolidatedReceipt, &consolidatedDispatch, &singleReceipt,
                                              &singleDispatch};

bool ShipmentKind::isSingle() const {
    return std::strcmp(itemId, singleItem) == 0;
}

} // namespace vestar
