#pragma once

// The fixed lists of an import declaration. Each stores its code and shows it with its text, in the order of the
// customs instructions, which is not always alphabetical.
//
//     ComboField payment{aisgdhead.taxmethpay, ctl::importPaymentMethods, ctl::taxMethPay};
//     ProcedureFields procedure{aisgditem.reqproc, aisgditem.prevproc, aisgditem.comnatproc};

#include "controls/controls.h"

namespace vestar {

/// Box 1: the kind of declaration and its type, under one caption.
struct DeclarationTypeFields : Container {
    DeclarationTypeFields(const Text& kind, const Text& type);
    operator Item() { return Labelled{"1. Deklaracija", fldValue1, fldValue2}; }

    ComboField fldValue1;
    ComboField fldValue2;
};

/// Box 37: the requested and the previous procedure, and the national one. The caption "37. Postupak" is the
/// screen's.
struct ProcedureFields : Container {
    ProcedureFields(const Text& requested, const Text& previous, const Text& national);
    operator Item() { return Labelled{"37. Postupak", fldReqProc, fldPrevProc, fldComNatProc}; }

    ComboField fldReqProc;
    ComboField fldPrevProc;
    TextField fldComNatProc;
};

/// The code of a further element of the customs value, "CV019" to "CV034", whose sign says whether its amount is
/// deducted or added. The blank entry stores no code, and its amount then changes nothing. Tab passes it over.
struct CostTypeField : ComboField {
    CostTypeField(const Text& column, const QString& name);
};

namespace ctl {

extern const FieldOptions taxMethPay, mrpTaxMethPay, declarantRepCode, dlvPlaceCode, methDetVal, gdssbmtCode;
extern const QList<Choice> importPaymentMethods, representations, deliveryPlaces, valuationMethods, goodsSubmitted,
    declarationKinds, declarationKindTypes, requestedProcedures, previousProcedures, costTypes, warehouseTypes;

} // namespace ctl
} // namespace vestar
