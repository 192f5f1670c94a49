#pragma once

#include "tariff/national/tables.h"

namespace vestar {

/// One line of a goods item's guarantee calculation. Amounts are in national currency.
struct GuaAmtCalc : Layout {
    GuaAmtCalc() : Layout("gditemguaamtcalc") {}
    /// Blank for goods that are charged the flat rate.
    Text tar_br{this, "tar_br", 10, {.caption = "Tar. br.", .lookup = tariffLookup}};
    Number fakvrival{this, "fakvrival", 12, 2, {.caption = "Vrijednost(val)"}};
    Number fakvrido{this, "fakvrido", 12, 2, {.caption = "Vrijednost(Kn)"}};
    Text valuta{this, "valuta", 3, {.caption = "Valuta"}};               ///< the numeric code
    Number izndav{this, "izndav", 12, 2, {.caption = "Davanja"}};        ///< what the guarantee must cover
    Number izntar{this, "izntar", 12, 2, {.caption = "Davanja (tar.)"}}; ///< the amount by the tariff
    Number iznmin{this, "iznmin", 12, 2, {.caption = "Davanja (min)"}};  ///< the minimum of sensitive goods
    Number osnmin{this, "osnmin", 11, 2};
    Number stomin{this, "stomin", 11, 2};
    Number kolmin{this, "kolmin", 13, 2}; ///< the quantity of sensitive goods
    Memo stopa{this, "stopa"};            ///< the rates of the day on which the tariff number was entered
    Memo osn{this, "osn"};                ///< the bases that the operator entered
    Number tecaj{this, "tecaj", 16, 8};
    Number tecajeur{this, "tecajeur", 16, 8};
    // Stored rows carry these four, like `osnmin` and `stomin`; nothing writes them.
    Logical osjroba{this, "osjroba"};
    Text osjtb{this, "osjtb", 10};
    Text dtb{this, "dtb", 2};
    Text obrtip{this, "obrtip", 1};
    Integer rbr_im{this, "rbr_im"}; ///< the item's number, set only in the rows handed to the print
};

extern const GuaAmtCalc gditemguaamtcalc;

/// The numeric code of the euro.
inline const QString euroCode = QStringLiteral("978");

} // namespace vestar
