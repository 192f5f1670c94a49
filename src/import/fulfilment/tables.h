/*
 * Describes the table `aisgdmrp` as one C++ object whose members are its columns. Each member is
 * built with `this`, which ties it to its table, and a query can name a column as a member of the
 * shared constant instead of a string.
 */
#pragma once

#include "import/declaration/tables.h"

namespace vestar {

/// The fulfilment of conditions of an accepted import declaration, which customs receives as CC423A.
struct AisGdMrp : Table {
    AisGdMrp();

    Text docrefnum{this, "docrefnum", 7, {.caption = "Oznaka dokumenta", .indexed = true}}; ///< given by the first save
    Date docdate{this, "docdate", {.caption = "Datum"}};
    Text docplace{this, "docplace", 35, {.caption = "Mjesto"}};
    Text movrefnum{this, "movrefnum", 21, {.caption = "MRN", .indexed = true}}; ///< the declaration's
    Text locrefnum{this, "locrefnum", 22, {.caption = "LRN"}};                  ///< empty: the document has none
    // The code is looked up through `customsOfficeLookup`, while the office's name has a column of
    // its own, so a new code needs its new name too.
    Text impcustoffrefnum{this, "impcustoffrefnum", 8, {.caption = "Carinarnica uvoza", .lookup = customsOfficeLookup}};
    Text impcustoffname{this, "impcustoffname", 40, {.caption = "Naziv carinarnice"}};
    Text taxmethpay{this, "taxmethpay", 1, {.caption = "Način plaćanja"}};
    Text guacode{this, "guacode", 5, {.caption = "Instrument osiguranja"}};
    Text guarefnum{this, "guarefnum", 35, {.caption = "Broj osiguranja"}};
    Text paydefauthref{this, "paydefauthref", 35, {.caption = "Odgođeno plaćanje"}};
    ImportTrader principal{this, "principal", "Podnositelj"};
    Text representativename{this, "representativename", 80, {.caption = "Zastupnik"}};

    Text crusr{this, "crusr", 10, {.caption = "Operater"}};
    Text crou{this, "crou", 10, {.caption = "Poslovnica"}};
    Text crdevice{this, "crdevice", 64, {.caption = "Računalo"}};
    DateTime crtstamp{this, "crtstamp", {.caption = "Uneseno"}};

    Version docversion{this, "Ispunjenje uvjeta"};
};

// Only declared here and defined once in the .cpp, so that a column has the same address wherever
// it is used.
extern const AisGdMrp aisgdmrp;

} // namespace vestar
