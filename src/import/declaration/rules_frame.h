#pragma once

// What the rule groups of an import declaration share. Only the group files include it.

#include "app/validation/findings.h"
#include "import/declaration/tables.h"

namespace vestar {

/// An item with its embedded rows, those without a key left out.
struct CheckedItem {
    const Record& head;
    Record costs; ///< the header's first row of `aisgdheadspecmentval`
    const Record& item;
    QList<Record> packages, proddoccert, prevadmref, specmentoth, specmentpip;

    auto operator[](const auto& column) const { return item[column]; }
};

/// Whether `value`, trimmed, is one of `codes`.
bool isOneOf(const QString& value, std::initializer_list<const char*> codes);

/// The codes of a list such as "N864, N954; U045": trimmed, the empty ones left out.
QStringList keyList(const QString& keys);

void checkHeaderRules(Findings& findings, const Record& head, const FindingPlace& place);
void checkCostWarnings(Findings& findings, const CheckedItem& item, const FindingPlace& place);
void checkTaricRules(Findings& findings, const CheckedItem& item, const FindingPlace& place);
void checkItemRules(Findings& findings, const CheckedItem& item, const FindingPlace& place);

} // namespace vestar
