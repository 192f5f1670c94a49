/*
 * Runs the national rules over a declaration and gathers what they find, without changing a row. A
 * rule pairs a condition with a text, which is reported when the condition holds. checkIntrastat()
 * picks the header, one item or the whole declaration by its scope; the two functions before it
 * wrap the rows in a small view and hand that, with a rule table, to the findings. The views hold
 * references, so they must not outlive the rows they were made from.
 */
#include "intrastat/declaration/rules.h"

#include "framework/codes/customs_codes.h"
#include "framework/context/app.h"
#include "intrastat/declaration/tables.h"
#include "platform/environment/clock.h"
#include "tariff/taric/service/taric_service.h"

namespace vestar {
namespace {

/// What the header's rules see.
struct CheckedHeader {
    const Record& head;
    // Null when the items are not at hand, so a rule that reads it must test it first.
    const QList<Record>* items;

    auto operator[](const auto& column) const { return head[column]; }
    bool lacks(const Text& column) const { return head[column].trimmed().isEmpty(); }
    /// A party with a name lacks a part of its address.
    bool hasPartialAddress(const Trader& party) const {
        // A party without a name passes, whatever its address holds. One with a name and no city
        // is reported.
        return !lacks(party.name) &&
               (lacks(party.strandnum) || lacks(party.postcode) || lacks(party.city) || lacks(party.ctycode));
    }
    // True when the reporting unit's tin is "HR" followed by the OIB of the company that runs the
    // program. Apart from outer blanks the match must be exact.
    bool reportsForItself() const {
        return "HR" + app().company.oib.trimmed() == head[insthead.psiparty.tin].trimmed();
    }
};

// A header can break several rules at once. A rule on a value that may be missing tests for that
// itself, as the date rule does before it compares with today.
const Rule<CheckedHeader> headerRules[] = {
    {"", [](auto& d) { return d[insthead.totalnumitems].isZero(); },
     "Polje 5 - Ukupan broj stavki je obavezan podatak."},
    {"",
     [](auto& d) {
         // A count of 0 is left to the rule above, so that one gap does not give two findings.
         // With 3 in the header and two items this rule reports; without the items it stays
         // silent.
         return !d[insthead.totalnumitems].isZero() && d.items &&
                d[insthead.totalnumitems] != Decimal(qint64(d.items->size()));
     },
     "Polje 5 - Ukupan broj stavki na glavi deklaracije mora odgovarati zbroju svih stavki."},
    {"NP005", [](auto& d) { return !d[insthead.decldate].isNull() && d[insthead.decldate] > today(); },
     "Polje - Datum izrade deklaracije: Datum izrade deklaracije (Declaration Date) mora biti manji ili jednak datumu podnošenja deklaracije (datum slanja IE015)."},
    {"", [](auto& d) { return d.hasPartialAddress(insthead.principal); },
     "Zastupnik  - Svi elementi adrese moraju biti popunjeni"},
    {"", [](auto& d) { return d.hasPartialAddress(insthead.psiparty); },
     "Obveznik/Izvještajna jedinica - Svi elementi adrese moraju biti popunjeni"},
    {"",
     [](auto& d) {
         // Either a name or a tin counts as a declarant. With neither it is a warning, and not
         // even that where the company reports for itself.
         return d.lacks(insthead.principal.name) && d.lacks(insthead.principal.tin) && !d.reportsForItself();
     },
     "Zastupnik je obavezan podatak.", Severity::Warning},
    {"", [](auto& d) { return d.lacks(insthead.declrefnum); }, "Lokalni referentni broj je obavezan podatak."},
    {"", [](auto& d) { return d[insthead.decldate].isNull(); }, "Datum deklaracije je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(insthead.declplace); }, "Mjesto deklaracije je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(insthead.typeofdecl); }, "Vrsta obrasca je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(insthead.goodsflowdir); }, "Tok robe je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(insthead.refpermonth) || d.lacks(insthead.refperyear); },
     "referentni period je obavezan podatak."},
};

/// What the item's rules see.
struct CheckedItem {
    // The item's rules need the header as well: its flow of goods decides whether the country of
    // origin is required.
    const Record& head;
    const Record& item;

    auto operator[](const auto& column) const { return item[column]; }
    bool lacks(const Text& column) const { return item[column].trimmed().isEmpty(); }
    QString code() const { return item[institem.cn8code].trimmed(); }
};

// Without a tariff service no code counts as unknown, so the rule falls silent instead of
// reporting every code.
bool isUnknownCode(const QString& code) {
    TaricService* taric = taricService();
    return taric && !taric->isValidCommodCode(code);
}

// Kept apart from itemRules so that these findings can be given a place of their own. An empty
// code passes both rules, while "7318159" with its seven characters gets the length warning.
const Rule<CheckedItem> commodityRules[] = {
    {"", [](auto& d) { return !d.code().isEmpty() && d.code().size() != 8 && d.code().size() != 10; },
     "Tarifni broj mora imati 8  ili 10 znamenki!", Severity::Warning},
    {"", [](auto& d) { return !d.code().isEmpty() && isUnknownCode(d.code()); }, "Tarifni broj ne postoji!",
     Severity::Warning},
};

// A mass of 0 only warns and one below 0 has a rule of its own, so a mass meets at most one of the
// two. The EU rule skips an empty country, which the rule before it reports. The two values are
// tested with `<= 0`, so a missing value and a negative one share a text.
const Rule<CheckedItem> itemRules[] = {
    {"", [](auto& d) { return d[institem.nettomass].isZero(); }, "Neto masa je 0.", Severity::Warning},
    {"", [](auto& d) { return d[institem.nettomass] < 0; }, "Neto masa mora biti veća ili jednaka 0."},
    {"", [](auto& d) { return d.lacks(institem.ctydispexpcode); }, "Država odredišta/otpreme je obavezan podatak."},
    {"", [](auto& d) { return !d.lacks(institem.ctydispexpcode) && !isEuCty(d[institem.ctydispexpcode]); },
     "Država odredišta/otpreme mora biti članica EU."},
    {"",
     [](auto& d) { return d.lacks(institem.ctyorigcode) && d.head[insthead.goodsflowdir] == IntrastatFlow::arrivals; },
     "Država podrijetla je obavezan podatak za tok robe prijem."},
    {"", [](auto& d) { return d.lacks(institem.goodsdesc); }, "Opis robe je obavezan podatak."},
    {"", [](auto& d) { return d[institem.goodsstatvalue] <= 0; },
     "Statistička vrijednost robe je obavezan podatak i mora biti veća od 0."},
    {"", [](auto& d) { return d[institem.goodsinvvalue] <= 0; },
     "Fakturna vrijednost robe je obavezan podatak i mora biti veća od 0."},
    {"", [](auto& d) { return d.lacks(institem.transactcode); }, "Vrsta posla je obavezan podatak."},
    {"", [](auto& d) { return d.lacks(institem.transmodecode); }, "Vrsta prometa je obavezan podatak."},
};

} // namespace

void checkIntrastatHeader(Findings& findings, const Record& head, const QList<Record>* items,
                          const FindingPlace& place) {
    findings.check(headerRules, CheckedHeader{head, items}, place);
}

void checkIntrastatItem(Findings& findings, const Record& head, const Record& item, const FindingPlace& place,
                        const FindingPlace& codePlace) {
    const CheckedItem checked{head, item};
    findings.check(commodityRules, checked, codePlace);
    findings.check(itemRules, checked, place);
}

Findings checkIntrastat(CheckScope scope, const Record& head, const QList<Record>& items, const QString& context) {
    Findings findings;
    switch (scope) {
    case CheckScope::Item:
        // An empty list gives no findings, and items after the first are not looked at.
        if (!items.isEmpty())
            checkIntrastatItem(findings, head, items.first(), {context}, {});
        break;
    // The items are held back even if the caller passed some, so the count is not compared in this
    // scope.
    case CheckScope::Header: checkIntrastatHeader(findings, head, nullptr, {context}); break;
    case CheckScope::All: {
        checkIntrastatHeader(findings, head, &items, {"GLAVA"});
        int number = 0;
        // Items are numbered by their place in the list, not by `itemnum`: the second is
        // "Imenovanje 2" whatever number it has stored. Here the code's findings share the item's
        // place.
        for (const Record& item : items) {
            const FindingPlace place{QString("Imenovanje %1").arg(++number)};
            checkIntrastatItem(findings, head, item, place, place);
        }
        break;
    }
    }
    return findings;
}

} // namespace vestar
