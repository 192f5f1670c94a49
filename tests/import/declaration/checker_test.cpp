/*
 * Runs checkDeclaration on records built in memory and compares its findings with the lists
 * written out here. Cases start from soundHead() and soundItem() and change a few fields, so that
 * a finding can be traced to its change. CheckScope::All gives the header's findings and then
 * those of the items, with their places, while CheckScope::Item gives those of the item alone. The
 * full wording and order are compared once; the tables of cases after that compare shorter forms.
 */
#include "import/declaration/declarations.h"

namespace vestar {
namespace {

using Checker = ImportDeclarations;
const auto& h = aisgdhead;
const auto& i = aisgditem;

// The header keeps its costs as rows inside one field, so a single record of amounts is wrapped as
// a list of one row.
QString headerCosts(const Record& amounts) {
    return ImportDeclarations::rows(aisgdheadspecmentval, {amounts});
}

TEST_F(Checker, ASoundDeclarationHasNothingToSay) {
    // The ground for the other tests: if the sound data had findings of its own, they would turn
    // up in the lists expected below.
    EXPECT_TRUE(checkDeclaration(CheckScope::All, soundHead(), soundItems()).isEmpty());
}

TEST_F(Checker, AFaultyDeclarationListsItsHeaderThenEachItemInRunOrder) {
    // RS as destination gives the error on Polje 17a, and the empty place gives the mandatory one.
    // EXW with a cv010 of 100 that no item carries gives the cost warnings, which is why those
    // come back under both items.
    const Record head = Record(soundHead())
                            .set(h.ctydestcode, "RS")
                            .set(h.declplace, "")
                            .set(h.dlvtermcode, "EXW")
                            .set(h.specmentval, headerCosts({{aisgdheadspecmentval.costs.of("cv010"), 100}}));
    // Screws from China under a preference that neither a measure nor a proof of origin backs, dispatched from
    // Croatia, under the additional code of the lower anti-dumping duty without the invoice that earns it.
    const Record screws = Record(soundItem(2))
                              .set(i.commodcode, "7318159590")
                              .set(i.euaddcode, "A924")
                              .set(i.preferential, "300")
                              .set(i.ctydispexpcode, "HR");

    const Findings findings = checkDeclaration(CheckScope::All, head, {soundItem(1), screws});
    QStringList listed;
    // Each finding becomes one line of severity, code, text and place, so that a single comparison
    // covers content and order. A missing part stays empty, as in "W||...|"; any severity but
    // Warning is written as "E".
    for (const Finding& finding : findings.entries())
        listed << QString("%1|%2|%3|%4")
                      .arg(finding.severity == Severity::Warning ? "W" : "E", finding.errorCode, finding.errorDesc,
                           finding.place.description);
    // These end at the last bar, and the item's place is added where they are used.
    const QStringList costWarnings{
        "W||Provjerite troškove prijevoza (CV010)!|",
        "W||Provjerite troškove za povećanje osnovice PDV-a (PV001)!|",
        "W||Provjerite iznos troška cv010 .|",
    };
    // The order is part of the expectation: the header first, then Imenovanje 1 with the three
    // cost warnings, then Imenovanje 2 with the same three and its own six.
    QStringList expected{
        "E|NP4013|Šifra zemlje odredišta u Polju 17a mora biti šifra zemlje članice EU.|",
        "E||Mjesto deklaracije je obavezan podatak.|GLAVA",
    };
    for (const QString& warning : costWarnings)
        expected << warning + "Imenovanje 1";
    for (const QString& warning : costWarnings)
        expected << warning + "Imenovanje 2";
    // Preference "300" gives the two warnings, A924 without D008 the next two errors, and HR as
    // country of dispatch the last two. Some of them carry no place and so end at the bar.
    expected << "W||ne postoji tarifna mjera za zahtjevani preferencijal!|Imenovanje 2"
             << "W|221-CR21|Nedostaje dokaz o podrijetlu u polju 44. Zahtijevane oznake su N864, N954, U045, U048.|"
                "Imenovanje 2"
             << "E|01|Primjenjuje se iznos Nedostaju dokumenti/oznake D008 .|"
             << "E|235-CR35| Potrebno je upisati jednu od dodatnih oznaka A999 .|"
             << "E|NP4013|Ako je u polju 15a na razini glave deklaracije upisana šifra zemlje otpreme/izvoza onda se "
                "ovaj podatak ne upisuje po stavkama deklaracije, inače mora biti upisan na razini svake stavke i "
                "barem jedna mora biti različita od drugih.|Imenovanje 2"
             << "E|NP4335|U Polju 15a ne smije biti upisana šifra: HR.|";
    EXPECT_EQ(listed, expected);

    // The item's own "Provjeri" names no place and nothing of the header.
    const Findings ofItem = checkDeclaration(CheckScope::Item, head, {screws});
    // Of the fourteen findings above, the two of the header and the three of Imenovanje 1 drop
    // out. The cost warnings stay, although the amount behind them is in the header, because they
    // are found while checking the item.
    EXPECT_EQ(ofItem.entries().size(), 9u);
    EXPECT_TRUE(std::ranges::all_of(ofItem.entries(), [](const Finding& f) { return f.place.description.isEmpty(); }));
    EXPECT_EQ(ofItem.entries().front().errorDesc, "Provjerite troškove prijevoza (CV010)!");
}

TEST_F(Checker, CostWarningsFollowTheDeliveryTermsAndTheHeadersCosts) {
    // Turns pairs of cost name and amount into the header's cost field; costs that are not named
    // stay unset.
    const auto costs = [](std::initializer_list<std::pair<const char*, int>> amounts) {
        Record row;
        for (const auto& [cost, amount] : amounts)
            row.set(aisgdheadspecmentval.costs.of(cost), amount);
        return headerCosts(row);
    };
    // EXW is satisfied once the item has cv010 and pv001. With EX the header's costs are held
    // against the item's: the zero cv002 asks for nothing, cvxt3 is 7 on both sides, and sv001 of
    // 5 is missing from the item and is reported. With DAP and place code "1", pv001 must be at
    // least cv013: 100 against 100 passes, 99 does not.
    const struct {
        Record head, item;
        QStringList found;
    } cases[] = {
        {Record().set(h.dlvtermcode, "EXW").set(h.entcustoffrefnum, "HR030007"),
         Record().set(i.costs.of("cv010"), 50).set(i.costs.of("pv001"), 50),
         {}},
        {Record().set(h.dlvtermcode, "EX").set(h.specmentval, costs({{"cv002", 0}, {"sv001", 5}, {"cvxt3", 7}})),
         Record().set(i.costs.of("cvxt3"), 7),
         {"Provjerite iznos troška sv001 ."}},
        {Record().set(h.dlvtermcode, "DAP").set(h.dlvplacecode, "1"),
         Record().set(i.costs.of("cv013"), 100).set(i.costs.of("pv001"), 100),
         {}},
        {Record().set(h.dlvtermcode, "DAP").set(h.dlvplacecode, "1"),
         Record().set(i.costs.of("cv013"), 100).set(i.costs.of("pv001"), 99),
         {"Provjerite troškove prijevoza unutar EU (CV013) i troškove za povećanje osnovice PDV-a (PV001)! PV001 treba "
          "biti veći ili jednak CV013."}},
    };
    for (const auto& fault : cases) {
        // All cases fail on the same line, so the trace has to tell which one it was.
        SCOPED_TRACE(testing::PrintToString(fault.head) + testing::PrintToString(fault.item));
        // The changed fields are laid over a copy of the sound record, and the others keep their
        // sound values.
        const Findings findings = checkDeclaration(CheckScope::Item, Record(soundHead()).merge(fault.head),
                                                   {Record(soundItem(1)).merge(fault.item)});
        // The 200 leaves room for the full text of these warnings.
        EXPECT_EQ(found(findings, 200), fault.found);
    }
}

TEST_F(Checker, TaricChecksNameTheCodeThePreferenceAndTheProofOfOrigin) {
    // One row for each document code; no codes at all give an empty text instead of rows.
    const auto withDocuments = [](const QStringList& codes) {
        QList<Record> rows;
        for (const QString& code : codes)
            rows << Record{{aisgditemproddoccert.doctype, code}};
        return rows.isEmpty() ? QString() : ImportDeclarations::rows(aisgditemproddoccert, rows);
    };
    // Setting the documents replaces the whole field, so the invoice is listed again together with
    // the documents that a case is about.
    const QStringList invoice{"N380"};
    // An eight-digit number and an unknown ten-digit one are refused with different texts. For
    // goods from RS under "300", U045 is enough as proof of origin and N862 is not; for PK under
    // "200", N865 is. Preference "400" has neither a measure nor a proof. For the screws, A999
    // needs no further document, while A924 needs D008.
    const struct {
        Record item;
        QStringList found;
    } cases[] = {
        {Record().set(i.commodcode, "84713000"), {"Tarifni broj mora "}},
        {Record().set(i.commodcode, "8471309999"), {"Tarifni broj ne po"}},
        {Record()
             .set(i.commodcode, "0702000000")
             .set(i.ctyorigcode, "RS")
             .set(i.preferential, "300")
             .set(i.proddoccert, withDocuments(invoice + QStringList{"U045", "N002"})),
         {}},
        {Record()
             .set(i.commodcode, "0702000000")
             .set(i.ctyorigcode, "RS")
             .set(i.preferential, "300")
             .set(i.proddoccert, withDocuments(invoice + QStringList{"N862", "N002"})),
         {"221-CR21"}},
        {Record()
             .set(i.commodcode, "0702000000")
             .set(i.ctyorigcode, "PK")
             .set(i.preferential, "200")
             .set(i.proddoccert, withDocuments(invoice + QStringList{"N865", "N002"})),
         {}},
        {Record().set(i.preferential, "400"), {"ne postoji tarifna", "221-CR21"}},
        {Record().set(i.commodcode, "7318159590").set(i.euaddcode, "A999"), {}},
        {Record().set(i.commodcode, "7318159590").set(i.euaddcode, "A924"), {"01", "235-CR35"}},
        {Record()
             .set(i.commodcode, "7318159590")
             .set(i.euaddcode, "A924")
             .set(i.proddoccert, withDocuments(invoice + QStringList{"D008"})),
         {}},
    };
    for (const auto& fault : cases) {
        SCOPED_TRACE(testing::PrintToString(fault.item));
        const Findings findings =
            checkDeclaration(CheckScope::Item, soundHead(), {Record(soundItem(1)).merge(fault.item)});
        // Findings with a code are compared by that code, the others by the first 18 characters of
        // their text: "Tarifni broj mora " is 18 long with its closing blank.
        EXPECT_EQ(found(findings, 18), fault.found);
    }
}

} // namespace
} // namespace vestar
