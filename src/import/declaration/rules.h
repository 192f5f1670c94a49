#pragma once

#include "app/validation/findings.h"
#include "platform/values/record.h"

namespace vestar {

// What "Provjeri" finds in an import declaration, over a row of `aisgdhead` and rows of `aisgditem` whose memos are
// up to date: the national rules of the header, and for each item its cost warnings, the TARIC checks and the
// national rules of the item. They only inform: a declaration that breaks them can be saved and sent.

/// With CheckScope::All the header's findings, then those of each item under "Imenovanje 1" and so on; with
/// CheckScope::Item those of the one item of `items`, and with CheckScope::Header those of the header, without places.
Findings checkDeclaration(CheckScope scope, const Record& head, const QList<Record>& items);

} // namespace vestar
