#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// A tax exemption: per kind of tax, the percentage by which the tax is lowered.
struct OslDav : Table {
    OslDav() : Table("osldav") {}
    Text sifra{this, "sifra", 10, {.caption = "Šifra", .required = true, .mustBeUnique = true, .indexed = true}};
    Text naziv{this, "naziv", 60, {.caption = "Naziv"}};
    Memo osl_dav{this, "osl_dav"}; ///< rows of `osldavrows`
};

/// A row of an exemption.
struct ExemptionRow : Layout {
    ExemptionRow() : Layout("osldavrows") {}
    Text f1{this, "f1", 10, {.caption = "Vrsta poreza", .lookup = {"TAXTYPES", "sifra"}}};
    Number f2{this, "f2", 6, 2, {.caption = "Oslobođenje (%)"}};
    Number f3{this, "f3", 16, 2, {.caption = "Iznos"}};
};

extern const OslDav osldav;
extern const ExemptionRow osldavrows;

} // namespace vestar
