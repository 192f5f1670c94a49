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
    /// Whether the item's code column is one of `codes`, trailing blanks aside.
    bool is(const Text& column, std::initializer_list<const char*> codes) const;
    bool headIs(const Text& column, std::initializer_list<const char*> codes) const;
    /// `reqproc` followed by `prevproc`: "5351".
    QString procedurePair() const { return item[aisgditem.reqproc] + item[aisgditem.prevproc]; }
    /// The first four characters of the commodity code.
    QString commodityPrefix() const { return item[aisgditem.commodcode].left(4); }

    // `keys` is a list such as "N864, N954; U045". A row matches a key when its code, trimmed, equals it.

    /// It has a document of one of the codes.
    bool hasDocument(const QString& keys) const;
    /// Its documents of those codes.
    int documents(const QString& keys) const;
    /// A document of one of the codes has a reference that begins with one of `formats` (the first three characters,
    /// in any letter case), or for "Y040" with "HR". True for an empty `keys`, and for an empty `formats` unless
    /// `keys` holds "Y040".
    bool hasReference(const QString& keys, const QString& formats = {}) const;
    /// It has an other special mention of one of the codes.
    bool hasMention(const QString& keys) const;
    int mentions(const QString& keys) const;
    /// Its participants in the procedure of those codes.
    int participants(const QString& keys) const;
    /// The date of the first mention of the last of the codes that it holds; `fallback` without one.
    QDate mentionDate(const QString& keys, QDate fallback) const;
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
