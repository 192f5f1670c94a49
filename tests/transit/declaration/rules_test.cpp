/*
 * Replaces a few values at a time in a declaration that passes its checks, gives it to
 * checkDeclaration and compares how the findings begin, in order, with what the case expects. The
 * second test reaches the same checks through the editor: it reads the findings from the dialogs,
 * first for a whole new declaration and then for one item, and saves in spite of them. Both run on
 * the Declarations fixture under another name, which supplies the sample records and the office
 * whose screens are driven.
 */
#include "transit/declaration/rules.h"

#include "platform/environment/clock.h"
#include "transit/declaration/declarations.h"

namespace vestar {
namespace {

using DeclarationRules = Declarations;

// The first case changes nothing and expects no findings, so it proves the sample sound; without
// that the other cases could not tell their own fault from one already there.
TEST_F(DeclarationRules, EachFaultOfASoundDeclarationBreaksItsOwnRules) {
    const Record head = sample("UZ-5");
    const Record item = itemsOf(head).first();
    // An itinerary with a single country row. Its case expects C570 with a different text than the
    // case that empties the itinerary, which is why those two expectations carry the beginning of
    // the text after the code.
    const QString oneCountry = rowsToXml(gdheaditinerary.columnSpecs(), {{{gdheaditinerary.ctycode, "HR"}}});

    // Both records hold just the values that differ from the sample and are merged over it. The
    // lists are compared whole, so a missing, additional or reordered finding fails the case.
    const struct {
        Record head, item;
        QStringList found; ///< how each finding begins: its code, or without one its text
    } cases[] = {
        {{}, {}, {}},
        {{{gdhead.totalnumitems, 0}}, {}, {"NP001", "Polje 5 - Ukupan"}},
        {{{gdhead.decldate, today().addDays(1)}}, {}, {"NP005"}},
        {{{gdhead.inltransmode, ""}, {gdhead.nattrmcrossbrd, ""}}, {}, {"NP010"}},
        {{{gdhead.idtrmdep, ""}}, {}, {"NP012", "TR9090Polje 18 Identitet prijevoznog sredstva pri polasku je"}},
        {{{gdhead.nattrmdep, ""}, {gdhead.containerisedind, true}}, {}, {"NP012"}},
        {{{gdhead.consignee.ctycode, "HR"}, {gdhead.consignee.tin, ""}, {gdhead.consignor.tin, ""}},
         {},
         {"NU008", "NU019"}},
        {{{gdhead.authlocgoodscode, "a"}, {gdhead.agrlocgoodscode, "b"}, {gdhead.agrlocgoods, "c"}}, {}, {}},
        {{{gdhead.authlocgoodscode, "a"},
          {gdhead.agrlocgoodscode, "b"},
          {gdhead.agrlocgoods, "c"},
          {gdhead.custsubplace, "d"}},
         {},
         {"R041"}},
        {{{gdhead.typeofdecl, "TIR"}}, {}, {"R902"}},
        {{{gdhead.nattrmcrossbrd, ""}, {gdhead.idtrmcrossbrd, ""}, {gdhead.speccircind, "D"}}, {}, {"C010", "C011"}},
        {{{gdhead.gua1.refnum, ""}}, {}, {"C085"}},
        {{{gdhead.gua1.refnum, ""}, {gdhead.gua1.type, "3"}}, {}, {}},
        {{{gdhead.security, false}, {gdhead.placeloadcode, ""}}, {}, {"C186"}},
        {{{gdhead.placeloadcode, ""}, {gdhead.itinerary, oneCountry}}, {}, {"C191", "C570Plan puta -  Potrebno"}},
        {{{gdhead.security, false}, {gdhead.speccircind, "A"}, {gdhead.itinerary, ""}},
         {{gditem.packages, ""}},
         {"C570Plan puta -  Ako", "C587"}},
        {{{gdhead.brdtransmode, ""}}, {}, {}},
        {{{gdhead.brdtransmode, ""}, {gdhead.depcustoffrefnum, "RS021091"}}, {}, {"C599"}},
        {{{gdhead.inltransmode, "2"}, {gdhead.nattrmcrossbrd, ""}}, {}, {"TR9095"}},
        {{{gdhead.inltransmode, "50"}},
         {},
         {"TR9090Polje 18 Identitet prijevoznog sredstva pri polasku se ne", "TR9095"}},
        {{{gdhead.consignor.city, ""},
          {gdhead.consignee.postcode, ""},
          {gdhead.carrier.ctycode, ""},
          {gdhead.principal.strandnum, ""}},
         {},
         {"Polje 2 ", "Polje 8 ", "Polje S07", "Polje 50"}},
        {{{gdhead.depcustoffrefnum, ""},
          {gdhead.typeofdecl, ""},
          {gdhead.principal.name, ""},
          {gdhead.principal.tin, ""},
          {gdhead.decldate, QDate()},
          {gdhead.declplace, ""}},
         {},
         {"Polje C", "Polje 1 ", "Podnositelj", "Datum", "Mjesto"}},
        {{},
         {{gditem.grossmass, 0},
          {gditem.itemnum, ""},
          {gditem.packages, ""},
          {gditem.goodsdesc, ""},
          {gditem.commodcode, ""},
          {gditem.trchgmethpay, "A"}},
         {"NP014", "R005", "C577", "Polje 33", "TR9120"}},
        {{}, {{gditem.consignee.name, "B"}}, {"NP038", "Primatelj - Svi"}},
        {{{gdhead.consignee.tin, ""}}, {{gditem.consignee.tin, "T"}}, {}},
        {{}, {{gditem.consignor.tin, "HR3333333"}}, {"NP039", "Ako je u polje"}},
        {{},
         {{gditem.consignor.name, "A"}, {gditem.consignor.ctycode, "HR"}},
         {"NU019", "Ako je u polje", "Pošiljatelj / Izvoznik"}},
        // What the message carries no more of than this
        {{{gdhead.authlocgoodscode, "HR-ACE-0417-01-ZG"}, {gdhead.representativecompany, QString(35, u'Š')}}, {}, {}},
        {{{gdhead.authlocgoodscode, "HR-ACE-0417-01-ZG2"}}, {}, {"Šifra odobrenog"}},
        {{{gdhead.representativecompany, QString(36, u'Š')}}, {}, {"Zastupan po"}},
        {{}, {{gditem.containers, "MSKU4410273\nMSKU4410273123456"}}, {}},
        {{}, {{gditem.containers, "MSKU4410273\nMSKU4410273123456X"}}, {"Kontejneri"}},
    };
    for (const auto& fault : cases) {
        // The cases have no names, so the changed values identify the one that failed.
        SCOPED_TRACE(testing::PrintToString(fault.head) + testing::PrintToString(fault.item));
        // One item is passed, so the sample's item count is first set to 1. The case is merged
        // after that, which lets the case with the count 0 keep its own value. Record(head) and
        // Record(item) are copies, so no case sees the changes of another.
        const Findings findings = checkDeclaration(Record(head).set(gdhead.totalnumitems, 1).merge(fault.head),
                                                   {Record(item).merge(fault.item)});
        QStringList found;
        // Each finding is cut to the length of the expectation at the same position, found.size()
        // being the index of the finding in hand. Where \"NP001\" is expected, five characters are
        // kept. A finding beyond the expected ones takes the length of the default text, eight
        // characters, so the failure still shows its code and the start of its wording.
        for (const Finding& finding : findings.entries())
            found << (finding.errorCode + finding.errorDesc).left(fault.found.value(found.size(), "12345678").size());
        EXPECT_EQ(found, fault.found);
    }
}

// The handler for a dialog is registered before the press that opens it.
TEST_F(DeclarationRules, TheEditorChecksWhatIsOnTheScreenAndStillSaves) {
    const Screen editor = office.open("NCTS").press("cmdnew");
    office.onDialog([](Screen result) {
        // Without a code: no destination and no LRN; no goods, no consignee and no consignor.
        EXPECT_EQ(result.column("Kod").join(','), "NP001,NP012,C010,C570,TR9090,TR9095,,,,NP014,C577,,,");
        // The place tells findings of the head from those of an item: counted from 0, NP014 stands
        // in row 9, which belongs to the first item.
        EXPECT_EQ(result.cell(0, "Mjesto greške"), "GLAVA");
        EXPECT_EQ(result.cell(9, "Mjesto greške"), "Imenovanje 1");
        result.press("Zatvori");
    });
    editor.press("cmdvalidateall");

    // A description and a kind of package remove some of the item's findings; three remain, one of
    // them with a code. The check of a single item leaves the place empty.
    editor.page("pgitem").press("cmditemedit").fill({{gditem.goodsdesc, "Vijci"}});
    editor.within("ctlitempackagesgrid").select(0).fillCell("Šifra", "CT");
    office.onDialog([](Screen result) {
        EXPECT_EQ(result.column("Kod").join(','), "NP014,,");
        EXPECT_EQ(result.cell(0, "Mjesto greške"), "");
        result.press("Zatvori");
    });
    // Findings are still open at this point, and the save goes through all the same: the stored
    // item has the new description.
    editor.press("cmdvalidateitem").press("cmdsave");
    EXPECT_EQ(valuesOf(itemsOf(newest()), gditem.goodsdesc), QStringList{"Vijci"});
}

} // namespace
} // namespace vestar
