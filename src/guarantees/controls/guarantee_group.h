#pragma once

#include "controls/controls.h"

namespace vestar {

/// One guarantee of a declaration. A reference that is found in the register brings its access code, type and
/// currency, and another currency than before zeroes the amount. Give the reference's column `guaranteeLookup`.
struct GuaranteeLine {
    struct Columns {
        const Text& reference;
        const Text& accessCode;
        const Number& amount;
        const Text& currency;
        const Text& type;
        const Text& otherReference;
    };

    explicit GuaranteeLine(const Columns& columns);

    /// Gives an amount other than 0 the national currency, unless the line has one.
    void defaultCurrency(const Field& amount);

    TextField fldRefNum, fldAccCode, fldAmtConc, fldCurr, fldType;
    TextField fldOthRef; ///< hidden

private:
    void takeCodes(const Record& guarantee);
    void takeCurrency(const Record& guarantee);
};

/// The two guarantees of a declaration, and the value of its goods. It computes no amount. While the first type is
/// "B", a TIR carnet, the first reference is free text: always valid and never looked up.
///
///     GuaranteeGroup guarantees{gdhead};
struct GuaranteeGroup : Group {
    template <class T>
    explicit GuaranteeGroup(const T& head)
        : GuaranteeGroup({head.guarefnum, head.guaacccode, head.guaamtconc, head.guacurr, head.guatype, head.guaothref},
                         {head.guarefnum2, head.guaacccode2, head.guaamtconc2, head.guacurr2, head.guatype2, head.guaothref2},
                         head.totalgoodsvalue) {}
    GuaranteeGroup(const GuaranteeLine::Columns& firstColumns, const GuaranteeLine::Columns& secondColumns,
                   const Number& totalGoodsValue);

    GuaranteeLine first;
    GuaranteeLine second;
    TextField fldTotalGoodsValue;
};

} // namespace vestar
