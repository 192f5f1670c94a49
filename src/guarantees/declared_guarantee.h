#pragma once

#include "guarantees/register/tables.h"

namespace vestar {

/// The columns of one guarantee of a declaration: `guarefnum`, `guaacccode` and so on, each with the suffix.
///
///     DeclaredGuarantee gua1{this, ""};
///     DeclaredGuarantee gua2{this, "2"};   // head[gdhead.gua2.amtconc]
struct DeclaredGuarantee {
    /// `refnumWidth` is that of `refnum`, which is a GRN unless the document also takes other references.
    DeclaredGuarantee(Layout* owner, const QString& suffix, int refnumWidth = 24);

    Text refnum;
    Text acccode;
    Text type;
    Text curr;
    Number amtconc; ///< the possible debt that it covers, in `curr`
    Text othref;

    /// What a row of the register changes in `declaration`: access code and type, and, when its currency is another,
    /// the currency and an amount of 0. Nothing for an empty row.
    Record takenFrom(const Record& guarantee, const Record& declaration) const;
};

/// The currency of a guarantee that names none.
inline constexpr char defaultGuaranteeCurrency[] = "HRK";

} // namespace vestar
