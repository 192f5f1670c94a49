#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// The catalogues that articles belong to.
struct Catalogue : Table {
    Catalogue() : Table("catalogue") {}
    Text sifra{this, "sifra", 10, {.caption = "Šifra", .required = true, .mustBeUnique = true, .indexed = true}};
    Text opis{this, "opis", 60, {.caption = "Opis", .required = true}};
};

extern const Catalogue catalogue;

} // namespace vestar
