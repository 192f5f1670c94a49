#pragma once

#include "controls/controls.h"
#include "guarantees/declared_guarantee.h"

namespace vestar {

/// The fields of one guarantee. A reference that is found in the register brings its access code, type and currency.
struct GuaranteeLine {
    explicit GuaranteeLine(const DeclaredGuarantee& columns);

    /// Makes an amount other than 0 give this line the default currency, unless it has one.
    void defaultCurrencyFor(Field& amount);

    TextField fldRefNum, fldAccCode, fldAmtConc, fldCurr, fldType;
    TextField fldOthRef; ///< hidden
};

/// The two guarantees of a declaration, and the value of its goods. It computes no amount. While the first is a TIR
/// carnet, its reference is free text: always valid and never looked up.
///
///     GuaranteeGroup guarantees{gdhead.gua1, gdhead.gua2, gdhead.totalgoodsvalue};
struct GuaranteeGroup : Group {
    GuaranteeGroup(const DeclaredGuarantee& firstColumns, const DeclaredGuarantee& secondColumns,
                   const Number& totalGoodsValue);

    GuaranteeLine first;
    GuaranteeLine second;
    TextField fldTotalGoodsValue;
};

} // namespace vestar
