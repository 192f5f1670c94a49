/*
 * Changes a header that breaks no rule and compares the findings of checkDeclaration, in order,
 * with the expected ones. The first test merges the few changes of each table row into a fresh
 * sound header and checks it in the Header scope without items. The second starts from an empty
 * header in the All scope, where the severity and place of the findings count as well.
 */
#include "import/declaration/declarations.h"

namespace vestar {
namespace {

using HeaderRules = ImportDeclarations;
const auto& h = aisgdhead;

// The first row changes nothing and proves that the starting point has no findings. Neighbouring
// rows mark where a rule stops: an empty idtrmdest gives NP4017, but nothing with brdtransmode 5,
// and an empty methdetval gives NP4330, but nothing on a declaration dated 2014-09-30. Where a row
// changes several fields, the combination matters: an empty dlvtermcode gives NP4019 and a text
// with warehtype1 D, but only the text with C.
TEST_F(HeaderRules, EachFaultOfASoundHeaderBreaksItsOwnRules) {
    // A finding without a code is listed by its first 12 characters, such as "Polje 20 - U", so
    // rewording the start of a message changes the table too.
    const struct {
        Record changes;
        QStringList found;
    } cases[] = {
        {{}, {}},
        {Record().set(h.exporter.aeoind, "1").set(h.exporter.tin, ""), {"NP4003"}},
        {Record()
             .set(h.declarantrepcode, "1")
             .set(h.declarant.tin, "HR12345678903")
             .set(h.principal.tin, "HR12345678903"),
         {"NP4009"}},
        {Record().set(h.ctydestcode, "RS"), {"NP4013"}},
        {Record().set(h.idtrmdest, ""), {"NP4017"}},
        {Record().set(h.idtrmdest, "").set(h.brdtransmode, "5"), {}},
        {Record().set(h.dlvtermcode, "").set(h.warehtype1, "D"), {"NP4019", "Polje 20 - U"}},
        {Record().set(h.dlvtermcode, "").set(h.warehtype1, "C"), {"Polje 20 - U"}},
        {Record().set(h.nattrmcrossbrd, ""), {"NP4022"}},
        {Record().set(h.nattrmcrossbrd, "").set(h.brdtransmode, "2"), {}},
        {Record().set(h.datatrancurr, ""), {"NP4023"}},
        {Record().set(h.inltransmode, ""), {"NP4026"}},
        {Record().set(h.inltransmode, "").set(h.entcustoffrefnum, "HR030007"), {}},
        {Record().set(h.reqproc, "10"), {"NP4035"}},
        {Record().set(h.prevproc, "45").set(h.warehtype1, "C"), {"NP4036"}},
        {Record().set(h.reqproc, "45").set(h.warehtype1, "C"), {"NP4038"}},
        {Record().set(h.guacode, "J0004").set(h.gua1.refnum, "hr12345678903/x").set(h.taxmethpay, "R"), {}},
        {Record().set(h.guacode, "J0004").set(h.gua1.refnum, "x").set(h.taxmethpay, "R"), {"NP4075"}},
        {Record().set(h.guacode, "J0006").set(h.gua1.refnum, "x").set(h.taxmethpay, "R"), {"NP4076"}},
        {Record().set(h.taxmethpay, "X"), {"NP4089"}},
        {Record().set(h.guacode, "J0002").set(h.gua1.refnum, "x").set(h.taxmethpay, "R"), {"NP4091"}},
        {Record().set(h.guacode, "J0003").set(h.gua1.refnum, "x").set(h.taxmethpay, "M"), {"NP4093"}},
        {Record()
             .set(h.guacode, "J0012")
             .set(h.gua1.refnum, "HR12345678903")
             .set(h.taxmethpay, "R")
             .set(h.paydefauthref, "P0/1"),
         {"NP4094", "NP4183"}},
        {Record()
             .set(h.guacode, "J0010")
             .set(h.gua1.refnum, "00001/2026/0001/B2/HR12345678903")
             .set(h.taxmethpay, "R")
             .set(h.paydefauthref, "P07/00001/000001/2026"),
         {}},
        {Record().set(h.prevproc, "71"), {"NP4096"}},
        {Record().set(h.principal.tin, "HR1"), {"NP4103"}},
        {Record().set(h.declarant.tin, " HR2222222001").set(h.principal.tin, " HR2222222001"), {"NP4111"}},
        {Record().set(h.sealsnum, 2), {"NP4118"}},
        {Record().set(h.sealsid, "A;B"), {"NP4118"}},
        {Record().set(h.consignee.tin, "HR1111111"), {"NP4121"}},
        {Record().set(h.consignee.tin, "HR1111111").set(h.consignee.ctycode, "DE"), {}},
        {Record().set(h.taxmethpay, "A"), {"NP4125"}},
        {Record().set(h.taxmethpay, "A").set(h.guacode, ""), {"NP4115"}},
        {Record().set(h.brdtransmode, "7").set(h.inltransmode, "7").set(h.gdssbmtcode, "0"), {"NP4139"}},
        {Record().set(h.typeofdecl2, "C"), {"NP4140"}},
        {Record().set(h.gdssbmtcode, "2"), {"NP4141"}},
        {Record().set(h.typeofdecl2, "B").set(h.gdssbmtcode, "3"), {"NP4142"}},
        {Record().set(h.typeofdecl2, "Z").set(h.gdssbmtcode, "0"), {"NP4144"}},
        {Record().set(h.guacode, "J0003").set(h.taxmethpay, "R"), {"NP4115", "NP4165"}},
        {Record().set(h.guacode, "").set(h.gua1.refnum, "x").set(h.taxmethpay, "M"), {"NP4165", "NP4180"}},
        {Record().set(h.ctydispexpcode, "EU"), {"NP4169"}},
        {Record().set(h.ctyorigcode, "DE"), {"NP4170"}},
        {Record().set(h.typeofdecl1, "EU"), {"NP4174"}},
        {Record().set(h.typeofdecl1, "EU").set(h.ctydispexpcode, "TR"), {}},
        {Record().set(h.typeofdecl2, "O").set(h.comnatproc, "1UP"), {"NP4181"}},
        {Record().set(h.paydefauthref, "P07/1"), {"NP4184"}},
        {Record().set(h.prevproc, "51").set(h.comnatproc, "2PO"), {"NP4321"}},
        {Record().set(h.prevproc, "51").set(h.comnatproc, "2PO").set(h.decldate, QDate(2013, 7, 31)), {}},
        {Record().set(h.reqproc, "68").set(h.warehtype1, "C"), {"NP4328"}},
        {Record().set(h.reqproc, "53").set(h.comnatproc, "D30"), {"NP4329"}},
        {Record().set(h.reqproc, "53").set(h.comnatproc, "D07"), {}},
        {Record().set(h.methdetval, ""), {"NP4330"}},
        {Record().set(h.methdetval, "").set(h.decldate, QDate(2014, 9, 30)), {}},
        {Record().set(h.methdetval, "").set(h.reqproc, "71").set(h.warehtype1, "C"), {}},
        {Record().set(h.comnatproc, "E02"), {"NP4331"}},
        {Record().set(h.comnatproc, "E01").set(h.transactcode, "12"), {"NP4332"}},
        {Record().set(h.comnatproc, "E01").set(h.transactcode, "12").set(h.methdetval, "4"), {}},
        {Record().set(h.ctydispexpcode, "HR"), {"NP4335"}},
        {Record().set(h.reqproc, "42"), {"NP4336"}},
        {Record().set(h.ctyorigcode, "QU"), {"NP4337"}},
        {Record().set(h.entcustoffrefnum, ""), {"NP4339"}},
        {Record().set(h.reqproc, "07").set(h.warehtype1, "C"), {"NP4340"}},
        {Record().set(h.comnatproc, "1TS"), {"NP4341"}},
        {Record().set(h.comnatproc, "3PS"), {"NP4342"}},
    };
    for (const auto& fault : cases) {
        // The rows have no names, so the changes are printed to show which row failed.
        SCOPED_TRACE(testing::PrintToString(fault.changes));
        // The merge works on a new record, so no row affects the next. Whole lists are compared,
        // so an extra finding fails the row just as a missing one does.
        EXPECT_EQ(found(checkDeclaration(CheckScope::Header, Record(soundHead()).merge(fault.changes), {})),
                  fault.found);
    }
}

// The expected list is one sequence, 11 codes followed by 16 texts, so a new mandatory field or a
// rule that also fires on empty data has to be entered at its place.
TEST_F(HeaderRules, AnEmptyHeaderListsItsCodedRulesUnplacedThenEveryMandatoryFieldUnderGlava) {
    // The one filled field, declarantrepcode 1, is also the value used by the NP4009 row of the
    // table above.
    const Findings findings = checkDeclaration(CheckScope::All, Record(h.blankRow()).set(h.declarantrepcode, "1"), {});
    // Nine characters are enough to tell "Polje 1.1" from "Polje 1.2", and they leave a trailing
    // space in entries such as "Polje 14 ". The parentheses around the list keep its commas from
    // splitting the macro's arguments.
    EXPECT_EQ(found(findings, 9),
              (QStringList{"NP4009",    "NP4013",    "NP4017",    "NP4019",    "NP4022",    "NP4023",    "NP4089",
                           "NP4115",    "NP4140",    "NP4180",    "NP4339",    "Polje A -", "Polje 1.1", "Polje 1.2",
                           "Polje 5 -", "Polje 6 -", "Polje 8 -", "Polje 14 ", "Polje 20 ", "Polje 24 ", "Polje 25 ",
                           "Polje 30 ", "Podnosite", "Lokalni r", "Datum dek", "Mjesto de", "Roba podn"}));
    for (const Finding& finding : findings.entries()) {
        EXPECT_EQ(finding.severity, Severity::Error);
        // Whether a finding has a code decides its place here: a bare text is put under GLAVA, and
        // a coded one has an empty description.
        EXPECT_EQ(finding.place.description, finding.errorCode.isEmpty() ? "GLAVA" : "");
    }
    EXPECT_EQ(findings.entries().back().errorDesc, "Roba podnesena je obavezan podatak.");
    // The scope matters for the place as well: in the Header scope the last finding of an empty
    // header has no place, whereas in the All scope the last one stands under GLAVA.
    EXPECT_EQ(checkDeclaration(CheckScope::Header, h.blankRow(), {}).entries().back().place.description, "");
}

} // namespace
} // namespace vestar
