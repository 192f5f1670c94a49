#pragma once

// The code fields of an import declaration that take a name or a code from their list.

#include "guarantees/controls/named_code.h"

namespace vestar {

/// A unit of measurement with its name. A national code of two digits is taken as its TARIC unit ("22" becomes
/// "KGM"), and a unit that its list lacks has no name.
///
///     UnitField unit{aisinvitem.goodsmeacode, aisinvitem.goodsmeadesc, ctl::invItemGoodsMea};
struct UnitField : CodeAndName {
    UnitField(const Text& code, const Text& name, const NamedCodeOptions& options);
};

/// The invoice currency of box 22: a numeric code is taken as the letter code of its currency. A valid entry sends
/// the UpdateRuledObjects note with the currency's row, which brings the rate.
struct InvoiceCurrencyField : TextField {
    explicit InvoiceCurrencyField(const Text& column);
};

/// The currency of a cost of box 44: empty, or the letter code of a listed currency. Tab passes it over.
struct CostCurrencyField : TextField {
    CostCurrencyField(const Text& column, const QString& name);
};

namespace ctl {

// For a NamedCode.
extern const NamedCodeOptions impCustOff, entCustOff, mrpImpCustOff;
extern const NamedCodeOptions importCtyDispExp, importCtyDest, ctyOrig, itemCtyOrig, invItemCtyOrig;
extern const NamedCodeOptions importBrdTransMode, importInlTransMode, dlvTerm;

// For a UnitField.
extern const NamedCodeOptions invItemGoodsMea, invItemGoodsSu1Mea, invItemCalcSu1Mea, itemGoodsSu1Mea, itemCalcSu1Mea,
    itemCalcSu2Mea;

} // namespace ctl
} // namespace vestar
