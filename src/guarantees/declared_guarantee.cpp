/*
 * Declares the columns of one guarantee under suffixed names and works out what a register row
 * changes in them.
 */
#include "guarantees/declared_guarantee.h"

namespace vestar {

DeclaredGuarantee::DeclaredGuarantee(Layout* owner, const QString& suffix, int refnumWidth)
    : refnum(owner, "guarefnum" + suffix, refnumWidth,
             {.caption = "Oznaka jamstva (GRN)", .lookup = guaranteeLookup, .mustBeInLookup = true, .indexed = true}),
      acccode(owner, "guaacccode" + suffix, 4, {.caption = "Pr. šif.", .secret = true}),
      type(owner, "guatype" + suffix, 1, {.caption = "Tip"}),
      curr(owner, "guacurr" + suffix, 3, {.caption = "Valuta", .lookup = {"VALUTA", "tekst", "DEFAULT"}}),
      amtconc(owner, "guaamtconc" + suffix, 15, 2, {.caption = "Mogući dug"}),
      othref(owner, "guaothref" + suffix, 24, {.caption = "Druge oznake"}) {}

// Only returns the changes; the caller writes them.
Record DeclaredGuarantee::takenFrom(const Record& guarantee, const Record& declaration) const {
    Record changes;
    if (!guarantee.has(gua.refnum))
        return changes;
    changes.set(acccode, guarantee[gua.acccode]);
    changes.set(type, guarantee[gua.type]);

    const QString stated = guarantee[gua.refamtcurr];
    const QString currency = stated.isEmpty() ? defaultGuaranteeCurrency : stated;
    // An amount holds only in its currency, so both change or neither does. With HRK declared and
    // EUR in the register, the result is EUR and 0; with HRK in both, the amount stays. An empty
    // declared currency also differs, so it becomes HRK with 0.
    if (currency != declaration[curr]) {
        changes.set(curr, currency);
        changes.set(amtconc, Decimal());
    }
    return changes;
}

} // namespace vestar
