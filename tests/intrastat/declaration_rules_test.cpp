/*
 * Checks which findings checkIntrastat gives for a declaration head and its items, in which order
 * and with which severity. Heads and items are built as complete rows by rowOf, handed over in
 * memory and turned into lines of text by asText, so that a whole list of findings can be compared
 * at once. The first test takes CheckScope::All, where the head is checked with its items; the
 * second takes CheckScope::Item, where the findings concern the item alone. The office supplies
 * the sample rows and the company whose OIB the head is compared with.
 */
#include "framework/context/app.h"
#include "intrastat/declaration/rules.h"
#include "intrastat/declaration/tables.h"
#include "platform/cursor/cursor.h"
#include "platform/environment/clock.h"
#include "support/office.h"

namespace vestar {
namespace {

// Each finding becomes place|severity|code|text. A severity other than Warning is written as E,
// and a finding without a code leaves its part empty, hence the "||" in most expected lines.
QStringList asText(const Findings& findings) {
    QStringList text;
    for (const Finding& finding : findings.entries()) {
        text << QString("%1|%2|%3|%4")
                    .arg(finding.place.description, finding.severity == Severity::Warning ? "W" : "E",
                         finding.errorCode, finding.errorDesc);
    }
    return text;
}

/// A whole row of the layout, blank but for `values`.
Record rowOf(const Layout& layout, const Record& values) {
    // The blank row comes first and the values are laid over it, so a field that a test does not
    // name is present and blank, which is what the rules for mandatory data look at.
    return Record(Cursor(layout).blankRow()).merge(values);
}

struct DeclarationRules : testing::Test {
    Office office{{.rows = Rows::Sample}};

    // An item without findings: the first test passes it as item 1 and expects no line for
    // "Imenovanje 1". Its country of dispatch is in lower case, so the check for EU membership
    // must accept "si" as well as "SI".
    static Record goodItem() {
        return rowOf(institem, {{"cn8code", "73181595"},
                                {"nettomass", 5_d},
                                {"ctydispexpcode", "si"},
                                {"ctyorigcode", "DE"},
                                {"goodsdesc", "Vijci"},
                                {"goodsstatvalue", 120_d},
                                {"goodsinvvalue", 100_d},
                                {"transactcode", "11"},
                                {"transmodecode", "3"}});
    }
};

TEST_F(DeclarationRules, EveryBrokenRuleIsListedUnderItsPlace) {
    // The head breaks several rules at once: it states 3 items where 2 are passed, is dated
    // tomorrow, gives a month without a year and leaves the address incomplete. Its party is not
    // the office's own company, which brings the warning about the representative.
    const Record head = rowOf(insthead, {{"totalnumitems", 3_d},
                                         {"decldate", today().addDays(1)},
                                         {"declrefnum", "0000004"},
                                         {"typeofdecl", "I"},
                                         {"goodsflowdir", "1"},
                                         {"refpermonth", "03"},
                                         {"psipartyname", "Mirdan d.o.o."},
                                         {"psipartytin", "HR12345678903"},
                                         {"psipartystrandnum", "Ilica 1"},
                                         {"psipartycity", "Zagreb"},
                                         {"psipartyctycode", "HR"}});
    // The fields not named here are blank, and each mandatory one gives its own finding.
    // ElementsAre also fixes the order: the head's findings first, then the items', counted from
    // 1.
    const Record badItem = rowOf(institem, {{"cn8code", "7318"}, {"nettomass", -1_d}, {"ctydispexpcode", "RS"}});
    EXPECT_THAT(
        asText(checkIntrastat(CheckScope::All, head, {goodItem(), badItem})),
        testing::ElementsAre(
            "GLAVA|E||Polje 5 - Ukupan broj stavki na glavi deklaracije mora odgovarati zbroju svih stavki.",
            "GLAVA|E|NP005|Polje - Datum izrade deklaracije: Datum izrade deklaracije (Declaration Date) mora biti "
            "manji ili jednak datumu podnošenja deklaracije (datum slanja IE015).",
            "GLAVA|E||Obveznik/Izvještajna jedinica - Svi elementi adrese moraju biti popunjeni",
            "GLAVA|W||Zastupnik je obavezan podatak.", "GLAVA|E||Mjesto deklaracije je obavezan podatak.",
            "GLAVA|E||referentni period je obavezan podatak.",
            "Imenovanje 2|W||Tarifni broj mora imati 8  ili 10 znamenki!",
            "Imenovanje 2|E||Neto masa mora biti veća ili jednaka 0.",
            "Imenovanje 2|E||Država odredišta/otpreme mora biti članica EU.",
            "Imenovanje 2|E||Država podrijetla je obavezan podatak za tok robe prijem.",
            "Imenovanje 2|E||Opis robe je obavezan podatak.",
            "Imenovanje 2|E||Statistička vrijednost robe je obavezan podatak i mora biti veća od 0.",
            "Imenovanje 2|E||Fakturna vrijednost robe je obavezan podatak i mora biti veća od 0.",
            "Imenovanje 2|E||Vrsta posla je obavezan podatak.", "Imenovanje 2|E||Vrsta prometa je obavezan podatak."));

    // Reporting for itself the unit needs no representative; without items only the header counts.
    Record own = head;
    // The blank and the country prefix before the OIB must not keep the unit from being recognised
    // as the office's own company, so the representative's warning goes away.
    own.set("psipartytin", " HR" + app().company.oib);
    // A total of 0 counts as not given. It is reported as missing although it agrees with the
    // empty list of items.
    own.set("totalnumitems", 0_d);
    own.set("decldate", Value());
    EXPECT_THAT(
        asText(checkIntrastat(CheckScope::All, own, {})),
        testing::ElementsAre("GLAVA|E||Polje 5 - Ukupan broj stavki je obavezan podatak.",
                             "GLAVA|E||Obveznik/Izvještajna jedinica - Svi elementi adrese moraju biti popunjeni",
                             "GLAVA|E||Datum deklaracije je obavezan podatak.",
                             "GLAVA|E||Mjesto deklaracije je obavezan podatak.",
                             "GLAVA|E||referentni period je obavezan podatak."));
}

TEST_F(DeclarationRules, OneItemIsCheckedAgainstTheTariffAndItsFlow) {
    // With flow "2" the blank country of origin below gives no finding; with flow "1" the test
    // above lists it as mandatory.
    const Record dispatch = rowOf(insthead, {{"goodsflowdir", "2"}});
    Record item = goodItem();
    // Eight digits satisfy the rule about the length, so this code gets as far as the tariff,
    // which does not hold it. That finding carries no place, although "Stavka" is passed for the
    // item's findings.
    item.set("cn8code", "73189999");
    item.set("ctyorigcode", "");
    // A mass of exactly 0 is a warning, where the -1 of the test above is an error.
    item.set("nettomass", 0_d);
    EXPECT_THAT(asText(checkIntrastat(CheckScope::Item, dispatch, {item}, "Stavka")),
                testing::ElementsAre("|W||Tarifni broj ne postoji!", "Stavka|W||Neto masa je 0."));
    // With no code at all, neither the length nor the tariff is reported in this scope. The nearly
    // blank head gives no findings here either.
    item.set("cn8code", "");
    item.set("nettomass", 1_d);
    EXPECT_TRUE(checkIntrastat(CheckScope::Item, dispatch, {item}).isEmpty());
}

} // namespace
} // namespace vestar
