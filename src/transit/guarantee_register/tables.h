#pragma once

#include "platform/schema/table.h"

namespace vestar {

/// The register of issued guarantees: a row for each guarantee that an accepted declaration has charged.
struct Kontroln : Table {
    Kontroln();

    // Copied from the declaration
    Text locrefnum{this, "locrefnum", 22, {.caption = "LRN"}};
    Text movrefnum{this, "movrefnum", 21, {.caption = "MRN"}};
    Text guarefnum{this, "guarefnum", 24, {.caption = "Jamstvo (GRN)"}};
    Text guaothref{this, "guaothref", 24, {.caption = "Druge oznake"}};
    Number guaamtconc{this, "guaamtconc", 15, 2, {.caption = "Mogući dug"}};
    Number goodsvalue{this, "goodsvalue", 16, 2, {.caption = "Vrijednost robe (Kn)"}};
    Number grossmass{this, "grossmass", 16, 3, {.caption = "Bruto (kg)"}};
    Date decldate{this, "decldate", {.caption = "Otprema"}};
    Text depcustoffrefnum{this, "depcustoffrefnum", 8, {.caption = "Otpremna CI"}};
    Text destcustoffrefnum{this, "destcustoffrefnum", 8, {.caption = "Odredišna CI"}};
    Text goodsdesc{this, "goodsdesc", 280, {.caption = "Opis robe"}}; ///< of item 1, on one line

    // Entered by hand
    Text depcustoffname{this, "depcustoffname", 35, {.caption = "Otpremna carinarnica"}};
    Text destcustoffname{this, "destcustoffname", 35, {.caption = "Odredišna carinarnica"}};
    Date reldate{this, "reldate", {.caption = "Razduženo"}};
    Text typeofdecl{this, "typeofdecl", 9, {.caption = "Vrsta"}};

    Version docversion{this, "Zapis kontrolnika"};
};

extern const Kontroln kontroln;

} // namespace vestar
