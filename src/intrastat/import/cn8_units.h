#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// The supplementary unit of each CN8 code. The office loads it from the customs' list; nothing here writes it.
struct Cn8Jmj : Table {
    Cn8Jmj() : Table("cn8_jmj") {}

    Text tarbr{this, "tarbr", 8, {.caption = "Tarifna oznaka", .indexed = true}};
    Text jmj{this, "jmj", 2, {.caption = "Posebna jedinica"}}; ///< empty: the code has none
};

extern const Cn8Jmj cn8_jmj;

} // namespace vestar
