#pragma once

#include "app/validation/findings.h"
#include "platform/values/record.h"

namespace vestar {

// The national rules of an Intrastat declaration, over a row of `insthead` and rows of `institem`. They only inform:
// a declaration that breaks them can be saved, printed and sent.

/// `items` is null where the items are not at hand, and their count is then not compared with the header's.
void checkIntrastatHeader(Findings& findings, const Record& head, const QList<Record>* items,
                          const FindingPlace& place = {});
/// The commodity code's findings are placed at `codePlace`, the others at `place`.
void checkIntrastatItem(Findings& findings, const Record& head, const Record& item, const FindingPlace& place,
                        const FindingPlace& codePlace);

/// For Item the one item of `items`, its commodity code's findings without a place and the others at `context`; for
/// Header the header at `context`; for All the header under "GLAVA", then each item under "Imenovanje 1" and so on.
Findings checkIntrastat(CheckScope scope, const Record& head, const QList<Record>& items, const QString& context = {});

} // namespace vestar
