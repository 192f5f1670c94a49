#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// One answer of the e-invoice service about one invoice; an invoice's history is its rows by `validfrom`.
struct EInvStatus : Table {
    EInvStatus();
    Text einvmsgguid{this, "einvmsgguid", 32, {.caption = "Razmjena", .indexed = true}}; ///< the exchange's `cguid`
    Text invguid{this, "invguid", 32, {.caption = "Račun", .indexed = true}};            ///< the invoice's `cguid`
    Text statuscode{this, "statuscode", 20, {.caption = "Status"}};
    DateTime validfrom{this, "validfrom", {.caption = "Vrijedi od"}};
};

extern const EInvStatus einvstatus;

} // namespace vestar
