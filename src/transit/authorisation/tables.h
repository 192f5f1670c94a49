#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// The codes with which a declaration may be sent although it reaches the limit of its guarantee.
struct AuthCode : Table {
    AuthCode() : Table("authcode") {}
    Text authcode{this, "authcode", 11, {.caption = "Autorizacijski kod", .required = true, .mustBeUnique = true}};
    /// The two amounts of a declaration together must stay below it; 0 allows any.
    Number authamount{this, "authamount", 15, 2, {.caption = "Za iznose manje od"}};
    // The declaration's date must lie between these; an empty one sets no bound.
    Date startdate{this, "startdate", {.caption = "Vrijedi od"}};
    Date enddate{this, "enddate", {.caption = "Vrijedi do"}};
    /// The `cguid` of the declaration that used it last.
    Text docguid{this, "docguid", 32, {.caption = "Deklaracija", .indexed = true}};
};

extern const AuthCode authcode;

} // namespace vestar
