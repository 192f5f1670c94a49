#pragma once

#include "app/validation/findings.h"
#include "platform/values/record.h"

namespace vestar {

// The national rules of a transit declaration, over a row of `gdhead` and rows of `gditem` whose memos are up to date.
// They only inform: a declaration that breaks them can be saved and sent.

void checkHeader(Findings& findings, const Record& head, int itemCount, const FindingPlace& place = {});
void checkItem(Findings& findings, const Record& head, const Record& item, const FindingPlace& place = {});

/// The header's findings under "GLAVA", then those of each item under "Imenovanje 1" and so on.
Findings checkDeclaration(const Record& head, const QList<Record>& items);

} // namespace vestar
