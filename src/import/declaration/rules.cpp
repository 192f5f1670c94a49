/*
 * Turns a declaration's header and items into a list of findings. The XML memos of an item are
 * first unpacked into rows and bundled with the item, the header and the header's cost row into
 * one view; the rule groups test that view and append to the shared findings. The scope decides
 * whether the header, the first item, or the header and then the items in their order are
 * examined. The lookups by code that the view offers to the rule groups rest on one list parser
 * and one row counter.
 */
#include "import/declaration/rules.h"

#include "import/declaration/rules_frame.h"
#include "platform/cursor/cursor_xml.h"

namespace vestar {
namespace {

// Rows without a key are dropped here, so the rule groups can count rows and loop over them
// without testing for blanks.
QList<Record> keyedRows(const QString& xml, const Layout& layout, const DeclaredColumn& key) {
    QList<Record> rows = rowsFromXml(xml, layout);
    rows.removeIf([&](const Record& row) { return isEmpty(row.value(key.name)); });
    return rows;
}

void checkItem(Findings& findings, const Record& head, const Record& costs, const Record& item,
               const FindingPlace& place) {
    // The view refers to `head` and `item` but owns its cost row and lists, so it must not outlive
    // this call. Designated initializers have to follow the order in which the struct declares its
    // fields.
    const CheckedItem checked{
        .head = head,
        .costs = costs,
        .item = item,
        .packages = keyedRows(item[aisgditem.packages], aisgditempackages, aisgditempackages.packageskind),
        .proddoccert = keyedRows(item[aisgditem.proddoccert], aisgditemproddoccert, aisgditemproddoccert.doctype),
        .prevadmref = keyedRows(item[aisgditem.prevadmref], aisgditemprevadmref, aisgditemprevadmref.doctype),
        .specmentoth = keyedRows(item[aisgditem.specmentoth], aisgditemspecmentoth, aisgditemspecmentoth.addinfocode),
        .specmentpip = keyedRows(item[aisgditem.specmentpip], aisgditemspecmentpip, aisgditemspecmentpip.addinfocode),
    };
    // The order of these calls is the order of the findings within an item.
    checkCostWarnings(findings, checked, place);
    checkTaricRules(findings, checked, place);
    checkItemRules(findings, checked, place);
}

} // namespace

// Letter case counts, and only `value` is trimmed, not the listed codes. An empty value matches
// only where "" is listed.
bool isOneOf(const QString& value, std::initializer_list<const char*> codes) {
    const QString code = value.trimmed();
    return std::ranges::any_of(codes, [&](const char* listed) { return code == QLatin1String(listed); });
}

QStringList keyList(const QString& keys) {
    QStringList codes;
    // Blank pieces are skipped, so a trailing separator or a doubled one adds no empty key that
    // would match rows with an empty code.
    for (const QString& key : keys.split(QRegularExpression("[,;]")))
        if (!key.trimmed().isEmpty())
            codes << key.trimmed();
    return codes;
}

namespace {

// Counts key by key, so a code listed twice counts its rows twice: "N864, N864" over one such
// document gives 2.
int countMatches(const QList<Record>& rows, const Text& code, const QString& keys) {
    int count = 0;
    for (const QString& key : keyList(keys))
        count += int(std::ranges::count_if(rows, [&](const Record& row) { return row[code].trimmed() == key; }));
    return count;
}

} // namespace

bool CheckedItem::is(const Text& column, std::initializer_list<const char*> codes) const {
    return isOneOf(item[column], codes);
}

bool CheckedItem::headIs(const Text& column, std::initializer_list<const char*> codes) const {
    return isOneOf(head[column], codes);
}

// An empty `keys` gives false here, whereas hasReference() gives true for it.
bool CheckedItem::hasDocument(const QString& keys) const {
    return documents(keys) > 0;
}

int CheckedItem::documents(const QString& keys) const {
    return countMatches(proddoccert, aisgditemproddoccert.doctype, keys);
}

bool CheckedItem::hasReference(const QString& keys, const QString& formats) const {
    const QStringList codes = keyList(keys);
    const QStringList shapes = keyList(formats);
    // Without formats only "Y040" has a test of its own below, so other codes are let through here
    // instead of failing for want of a format.
    if (codes.isEmpty() || (shapes.isEmpty() && !codes.contains("Y040")))
        return true;
    const auto& document = aisgditemproddoccert;
    return std::ranges::any_of(codes, [&](const QString& code) {
        return std::ranges::any_of(proddoccert, [&](const Record& row) {
            const QString reference = row[document.docref];
            if (row[document.doctype].trimmed() != code || reference.trimmed().isEmpty())
                return false;
            // "Y040" ignores the formats, and its "HR" must be in capitals at the very start of
            // the reference.
            if (code == "Y040")
                return reference.startsWith("HR");
            return std::ranges::any_of(shapes, [&](const QString& shape) {
                // Exactly three characters are compared with the whole format: "p07/123" matches
                // "P07", while a format of four characters could never match.
                return reference.left(3).compare(shape, Qt::CaseInsensitive) == 0;
            });
        });
    });
}

bool CheckedItem::hasMention(const QString& keys) const {
    return mentions(keys) > 0;
}

int CheckedItem::mentions(const QString& keys) const {
    return countMatches(specmentoth, aisgditemspecmentoth.addinfocode, keys);
}

int CheckedItem::participants(const QString& keys) const {
    return countMatches(specmentpip, aisgditemspecmentpip.addinfocode, keys);
}

QDate CheckedItem::mentionDate(const QString& keys, QDate fallback) const {
    const auto& mention = aisgditemspecmentoth;
    QDate date = fallback;
    for (const QString& key : keyList(keys)) {
        // A later key overwrites the date of an earlier one. With keys "A, B", A dated 1 March and
        // B dated 5 May, the result is 5 May; without a row for B it stays 1 March. The date found
        // is taken without a check, whatever it holds.
        const auto found = std::ranges::find_if(
            specmentoth, [&](const Record& row) { return row[mention.addinfocode].trimmed() == key; });
        if (found != specmentoth.end())
            date = (*found)[mention.addinfodate];
    }
    return date;
}

Findings checkDeclaration(CheckScope scope, const Record& head, const QList<Record>& items) {
    Findings findings;
    const QList<Record> costRows = rowsFromXml(head[aisgdhead.specmentval], aisgdheadspecmentval);
    // A header without cost rows gets a blank one, so the item checks can read its cost columns
    // without a test of their own.
    const Record costs = costRows.isEmpty() ? aisgdheadspecmentval.blankRow() : costRows.first();
    switch (scope) {
    case CheckScope::Header: checkHeaderRules(findings, head, {}); break;
    case CheckScope::Item:
        // Any items after the first are ignored in this scope, and an empty list gives no
        // findings.
        if (!items.isEmpty())
            checkItem(findings, head, costs, items.first(), {});
        break;
    case CheckScope::All: {
        checkHeaderRules(findings, head, {"GLAVA"});
        int position = 0;
        for (const Record& item : items)
            checkItem(findings, head, costs, item, {QString("Imenovanje %1").arg(++position)});
        break;
    }
    }
    return findings;
}

void checkCostWarnings(Findings& findings, const CheckedItem& item, const FindingPlace& place) {
    static const auto& h = aisgdhead;
    static const auto& costs = aisgditem.costs;
    // Static, as are `h` and `costs`, so that the lambdas of the table can use them without a
    // capture.
    static const auto exWorks = [](const CheckedItem& d) { return d.head[h.dlvtermcode] == "EXW"; };
    static const Rule<CheckedItem> warnings[] = {
        {"", [](auto& d) { return exWorks(d) && d[costs.of("cv010")].isZero(); },
         "Provjerite troškove prijevoza (CV010)!", Severity::Warning},
        {"", [](auto& d) { return exWorks(d) && d[costs.of("pv001")].isZero(); },
         "Provjerite troškove za povećanje osnovice PDV-a (PV001)!", Severity::Warning},
        {"",
         [](auto& d) {
             // The first two characters of the office numbers are compared, so "HR" against "SI"
             // counts as entry through another country. Equal customs and statistical values are
             // then worth a warning.
             return exWorks(d) && d.head[h.impcustoffrefnum].left(2) != d.head[h.entcustoffrefnum].left(2) &&
                    d[aisgditem.custvalue] == d[aisgditem.statvalue];
         },
         "Provjerite statističku vrijednost!", Severity::Warning},
        {"",
         [](auto& d) {
             // Tests the first letter of the delivery term, which takes in terms such as CPT, CIF
             // and DAP.
             return QStringList{"C", "D"}.contains(d.head[h.dlvtermcode].left(1)) && d.head[h.dlvplacecode] == "1" &&
                    d[costs.of("cv013")] > d[costs.of("pv001")];
         },
         "Provjerite troškove prijevoza unutar EU (CV013) i troškove za povećanje osnovice PDV-a (PV001)! PV001 treba biti veći ili jednak CV013.",
         Severity::Warning},
    };
    findings.check(warnings, item, place);
    // The amounts are compared as typed: the header's may be in another currency than the item's share.
    for (std::size_t cost = 0; cost < std::size(costCodes); ++cost) {
        // One index addresses the same cost in the item, in the header's row and in `costCodes`,
        // so the three must keep one order. A header cost of 120 with an item share of 0 gives the
        // warning; a header cost of 0 never does.
        if (item[costs.amount(cost)].isZero() && !item.costs[aisgdheadspecmentval.costs.amount(cost)].isZero())
            findings.add({Severity::Warning, "", QString("Provjerite iznos troška %1 .").arg(costCodes[cost]), place});
    }
}

} // namespace vestar
